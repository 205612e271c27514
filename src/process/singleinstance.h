#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class Doorbell;
class QWidget;

// One game per user and display. A second start brings the running game's
// window to the front and ends without touching the display.
class SingleInstance {
  public:
    // Null when the game must not go on: a game already runs on this display
    // (status 0; it has been asked to come to the front, or, when it does
    // not answer, the player has been told on standard error that a game
    // runs), or no lock could be had in a folder only the player owns
    // (status 1; noLockMessage() has gone to standard error).
    static std::unique_ptr<SingleInstance> claim(int* status = nullptr);
    // The same with the lock and the socket named name, in the first of
    // folders that is the player's alone and where the lock can be had; the
    // last of them is made when missing.
    static std::unique_ptr<SingleInstance> claimIn(const QStringList& folders, const QString& name,
                                                   int* status = nullptr);
    static std::unique_ptr<SingleInstance> claimIn(const QString& folder, const QString& name,
                                                   int* status = nullptr);

    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Later starts bring this window, or the message box over it, to the
    // front once it is shown.
    void answerWith(QWidget& window);

  private:
    SingleInstance() = default;

    int lock_ = -1;
    std::unique_ptr<Doorbell> bell_;
    QString serverPath_;
};

// The name of the lock and the socket for a platform and the display it is
// connected to (connectedDisplay()): one per display, whatever screen of it
// the display name picks; a file name of at most 74 bytes, however long the
// display's name.
QString instanceName(const QString& platform, const QString& display);

// The folders a lock may lie in, in the order they are tried: the session's
// runtime folder, the system's runtime folder for the player, and the
// fallback Qt itself uses without XDG_RUNTIME_DIR.
QStringList lockFolders();

// Why the game ends when no lock can be had.
QString noLockMessage();

#pragma once

#include <QString>
#include <memory>

class Doorbell;
class QWidget;

// One game per user and display. A second start brings the running game's
// window to the front and ends without touching the display.
class SingleInstance {
  public:
    // Null when a game already runs on this display; it has been asked to
    // come to the front, or, when it does not answer, the player has been
    // told on standard error that a game runs.
    static std::unique_ptr<SingleInstance> claim();
    // The same with the lock and the socket named name in folder, which only
    // the user may enter; an empty folder runs without the check.
    static std::unique_ptr<SingleInstance> claimIn(const QString& folder, const QString& name);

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

// The name of the lock and the socket for a platform and its display: one
// per display, whatever screen of it the display name picks.
QString instanceName(const QString& platform, const QString& display);

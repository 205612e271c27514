#pragma once

#include <QString>
#include <memory>

class Doorbell;
class QLockFile;
class QWidget;

// One game per user and display. A second start brings the running game's
// window to the front and ends without touching the display.
class SingleInstance {
  public:
    // Null when a game already runs on this display; it has been asked to
    // come to the front.
    static std::unique_ptr<SingleInstance> claim();

    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Later starts bring this window to the front.
    void answerWith(QWidget& window);

  private:
    SingleInstance() = default;

    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<Doorbell> bell_;
    QString serverPath_;
};

// The name of the lock and the socket for a platform and its display: one
// per display, whatever screen of it the display name picks.
QString instanceName(const QString& platform, const QString& display);

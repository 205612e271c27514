#pragma once

#include <QAbstractNativeEventFilter>
#include <functional>

class QWidget;

// Runs the handler when the window is destroyed from outside (a tool that
// destroys windows, not the close button): the game must not run on without
// one. X11 only; elsewhere it never fires.
class WindowLossWatch : public QAbstractNativeEventFilter {
  public:
    WindowLossWatch(const QWidget& window, std::function<void()> handler);
    ~WindowLossWatch() override;
    WindowLossWatch(const WindowLossWatch&) = delete;
    WindowLossWatch& operator=(const WindowLossWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    const QWidget& window_;
    std::function<void()> handler_;
};

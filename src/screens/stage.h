#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

class Screen;

// The game window. It shows one screen at a time and runs a screen's
// activation work when the screen becomes the active one: after the handler
// that showed it has returned, never inside show().
class Stage : public QWidget {
    Q_OBJECT
  public:
    explicit Stage(QWidget* parent = nullptr);

    void addScreen(Screen* screen, std::function<void()> activation = {});

    // The background picture of every screen: those on the stage now, in the
    // order they were added, and those added later.
    void setBackgroundPicture(const QPixmap& picture);

    // Work for the first idle moment after the active screen has painted its
    // first frame, so that it does not hold up what the player sees first.
    void afterFirstFrame(std::function<void()> work);

    void showScreen(Screen* screen);
    void hideScreen(Screen* screen);
    Screen* activeScreen() const { return active_; }

    // Runs an event handler, then whatever activation it made due.
    void dispatch(const std::function<void()>& handler);

    // Connects a signal to a handler that runs through dispatch().
    template <typename Sender, typename Signal>
    void on(Sender* sender, Signal signal, std::function<void()> handler)
    {
        connect(sender, signal, this, [this, handler] { dispatch(handler); });
    }

  signals:
    void closeRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void runDueActivation();

    std::map<Screen*, std::function<void()>> activations_;
    std::vector<Screen*> screens_;
    QPixmap background_;
    std::function<void()> afterFirstFrame_;
    Screen* active_ = nullptr;
    Screen* due_ = nullptr;
    int dispatchDepth_ = 0;
};

#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

class Page;
class FocusRing;

// The page area of the game window. It shows one screen at a time and runs a screen's
// activation work when the screen becomes the active one: after the handler
// that showed it has returned, never inside show().
//
// Keys and focus belong to it too: keys reach only the active screen's
// shown controls; a screen gets back the control that had the focus when it
// was left (or the next one in its tab order that can take it), after the
// handler and the activation, so that what they disabled is passed over.
// The keyboard's focus is ringed once a key has been pressed, until the
// mouse is pressed.
class Stage : public QWidget {
    Q_OBJECT
  public:
    explicit Stage(QWidget* parent = nullptr);
    ~Stage() override;

    void addScreen(Page* screen, std::function<void()> activation = {});

    // The background picture of every screen: those on the stage now, in the
    // order they were added, and those added later.
    void setBackgroundPicture(const QPixmap& picture);

    // Work for the first idle moment after the active screen has painted its
    // first frame, so that it does not hold up what the player sees first.
    void afterFirstFrame(std::function<void()> work);

    void showScreen(Page* screen);
    void hideScreen(Page* screen);
    Page* activeScreen() const { return active_; }

    // The control that the keyboard's focus is shown on; none while the
    // mouse is in use.
    QWidget* keyFocus() const { return keyFocus_; }

    // Runs an event handler, then whatever activation it made due.
    void dispatch(const std::function<void()>& handler);

    // Connects a signal to a handler that runs through dispatch().
    template <typename Sender, typename Signal>
    void on(Sender* sender, Signal signal, std::function<void()> handler)
    {
        connect(sender, signal, this, [this, handler] { dispatch(handler); });
    }

  protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void keepDesktopPalette();
    void runDueActivation();
    void dropFocusPassedOn(const QWidget* before);
    void giveFocusTo(Page* screen);
    bool takesKeysNow(QObject* receiver) const;
    void noteFocus(QWidget* now);
    void rememberFocus();
    void setKeyboardInUse(bool inUse);
    void showKeyFocus();

    std::map<Page*, std::function<void()>> activations_;
    std::map<Page*, QPointer<QWidget>> lastFocus_;
    FocusRing* ring_;
    QPointer<QWidget> keyFocus_;
    Page* focusDue_ = nullptr;
    bool keyboardInUse_ = false;
    std::vector<Page*> screens_;
    QPixmap background_;
    std::function<void()> afterFirstFrame_;
    Page* active_ = nullptr;
    Page* due_ = nullptr;
    int dispatchDepth_ = 0;
};

#pragma once

#include <QWidget>
#include <memory>

class ScreenScale;
class Stage;

// The top-level window around the stage. Where the display was switched to
// 800 x 600, or where the player asked for a window, it is the stage's own
// size. Elsewhere it fills the output: the stage drawn as large as it fits,
// centred on black, while it keeps its 800 x 580 page pixels. F11 and
// Alt+Enter switch between the two, except in the switched display mode.
class GameWindow : public QWidget {
    Q_OBJECT
  public:
    enum class Showing { Switched, Window, Filled };

    explicit GameWindow(Stage& stage);
    ~GameWindow() override;

    void showAs(Showing showing);
    Showing showing() const { return showing_; }
    // Between the filled screen and the window; nothing in the switched mode.
    void toggle();

  signals:
    // The window manager's close button, or a close from outside: the window
    // stays until the game has done what "Konec" does.
    void closeRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void fill();
    void window();

    Stage& stage_;
    std::unique_ptr<ScreenScale> scale_;
    Showing showing_ = Showing::Switched;
};

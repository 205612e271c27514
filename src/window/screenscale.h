#pragma once

#include <QSize>

#include <QPointer>
#include <QScreen>

// How large the 800 x 580 page can be drawn on an output of the given size
// with its aspect kept: the smaller of the two ratios.
double fillScale(QSize output);

// Qt's scale of one screen, changed while the game runs. The game's window,
// its lists and its message boxes are then laid out in page pixels and drawn
// at the device's own, and the pointer is mapped back by Qt.
class ScreenScale {
  public:
    // Remembers the desktop's own scale of the screen, and gives it back at
    // the end.
    explicit ScreenScale(QScreen* screen);
    ~ScreenScale();
    ScreenScale(const ScreenScale&) = delete;
    ScreenScale& operator=(const ScreenScale&) = delete;

    QScreen* screen() const { return screen_; }

    // The output's size in the platform's own units: pixels on X11, the
    // compositor's logical units on Wayland (which scales them further).
    QSize outputSize() const;

    // The whole of Qt's scale for this screen.
    void set(double factor);
    void setDesktops() { set(desktop_); }
    double factor() const;

  private:
    // A screen can go while the game runs (a monitor unplugged).
    QPointer<QScreen> screen_;
    double desktop_;
    double global_ = 1.0;
};

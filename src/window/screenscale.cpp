#include "screenscale.h"

#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <QtGui/qpa/qplatformscreen.h>
#include <algorithm>

double fillScale(QSize output) { return std::min(output.width() / 800.0, output.height() / 580.0); }

ScreenScale::ScreenScale(QScreen* screen) : screen_(screen), desktop_(factor())
{
    // Qt multiplies a screen's own factor by the desktop's QT_SCALE_FACTOR;
    // one factor set and read back tells that part. From then on Qt takes the
    // screen's factor as given, 1 included, instead of the desktop's dpi.
    constexpr double probe = 2.0;
    QHighDpiScaling::setScreenFactor(screen_.data(), probe);
    global_ = factor() / probe;
    set(desktop_);
}

ScreenScale::~ScreenScale()
{
    if (screen_) {
        set(desktop_);
    }
}

QSize ScreenScale::outputSize() const { return screen_->handle()->geometry().size(); }

double ScreenScale::factor() const { return QHighDpiScaling::factor(screen_.data()); }

void ScreenScale::set(double wanted)
{
    QHighDpiScaling::setScreenFactor(screen_.data(), wanted / global_);
}

#include "vbcolor.h"

#include <QApplication>
#include <QPalette>

namespace vbcolor {
namespace {

// The desktop scheme's roles that the screens use; the rest fall back to
// the classic values, as Qt's palette has no role for them.
QColor systemColor(int index)
{
    const QPalette palette = QApplication::palette();
    switch (index) {
    case 4: return palette.color(QPalette::Window);
    case 6: return Qt::black;
    case 8: return palette.color(QPalette::WindowText);
    case 9: return Qt::white;
    case 11: return QColor(192, 192, 192);
    case 14: return palette.color(QPalette::HighlightedText);
    case 15: return palette.color(QPalette::Button);
    case 18: return palette.color(QPalette::ButtonText);
    default: return Qt::black;
    }
}

} // namespace

QColor toQColor(VbColor color)
{
    if (color & 0x80000000u) {
        return systemColor(static_cast<int>(color & 0xFF));
    }
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

} // namespace vbcolor

#pragma once

#include <QColor>
#include <cstdint>

// Colours are numbers of the form 0x00BBGGRR; with the high byte 0x80 the low
// byte names a colour of the desktop's scheme instead.
using VbColor = std::uint32_t;

namespace vbcolor {

constexpr VbColor black = 0x000000;
constexpr VbColor white = 0xFFFFFF;
constexpr VbColor green = 0x00FF00;
constexpr VbColor red = 0x0000FF;
constexpr VbColor grey = 0x808080;
constexpr VbColor silver = 0xC0C0C0;

constexpr VbColor menuBar = 0x80000004;
constexpr VbColor windowFrame = 0x80000006;
constexpr VbColor windowText = 0x80000008;
constexpr VbColor captionText = 0x80000009;
constexpr VbColor inactiveBorder = 0x8000000B;
constexpr VbColor highlightText = 0x8000000E;
constexpr VbColor buttonFace = 0x8000000F;
constexpr VbColor buttonText = 0x80000012;

constexpr VbColor rgb(int r, int g, int b)
{
    return static_cast<VbColor>(r) | static_cast<VbColor>(g) << 8 | static_cast<VbColor>(b) << 16;
}

QColor toQColor(VbColor color);

} // namespace vbcolor

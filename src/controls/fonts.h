#pragma once

#include <QFont>

// Fonts are sized in pixels at 96 dpi, so the layout does not move with the
// desktop's dpi setting.
namespace fonts {

enum class Family { Arial, CourierNew, MsSansSerif };
enum Style { Regular = 0, Bold = 1, Italic = 2, Underline = 4 };

QFont make(Family family, double points, int style = Regular);
// The labels' default: MS Sans Serif 8.25 pt.
QFont standard();

inline QFont arial(double points, int style = Regular)
{
    return make(Family::Arial, points, style);
}
inline QFont courier(double points, int style = Regular)
{
    return make(Family::CourierNew, points, style);
}
inline QFont sansSerif(double points, int style = Regular)
{
    return make(Family::MsSansSerif, points, style);
}

} // namespace fonts

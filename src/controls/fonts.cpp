/*
 * Builds fonts from a family, a size in points and style bits. Each family has a fallback list,
 * and sizes are set in pixels.
 */
#include "fonts.h"

#include <QStringList>
#include <cmath>

namespace fonts {
namespace {

// The metric twins from fonts-liberation2 stand in where the originals are missing.
QStringList families(Family family)
{
    switch (family) {
    case Family::Arial: return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
    case Family::CourierNew:
        return {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")};
    case Family::MsSansSerif: return {QStringLiteral("Liberation Sans")};
    }
    return {};
}

} // namespace

QFont make(Family family, double points, int style)
{
    QFont font;
    font.setFamilies(families(family));
    // Points become pixels at 96 per inch: 8.25 points gives 8.25 × 96 / 72 = 11 pixels.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    font.setUnderline(style & Underline);
    return font;
}

QFont standard() { return sansSerif(8.25); }

} // namespace fonts

/*
 * Maps team numbers to their logo on the friendly screen and their stadium picture on the ticket
 * match screen, and parses team numbers kept as text.
 */
#include "teampictures.h"

#include "controls/picture.h"
#include "rules/numbertext.h"
#include "screens/tzapasscreen.h"
#include "screens/zapasscreen.h"

#include <algorithm>

namespace roster {
namespace {

// Numbers out of range are clamped rather than indexing past the arrays: with a count of 16, team
// 0 uses element 0 and team 20 uses element 15.
int element(int team, int count) { return std::clamp(team - 1, 0, count - 1); }

} // namespace

QPixmap logo(const ZapasScreen& zapas, int team)
{
    return zapas.logo[element(team, ZapasScreen::teamCount)]->picture();
}

QPixmap stadium(const TzapasScreen& tzapas, int team)
{
    return tzapas.stadion[element(team, TzapasScreen::stadiumCount)]->picture();
}

// The parsed value is truncated toward zero, so "7" gives 7 and 7.9 would give 7.
int teamNumber(const QString& text) { return static_cast<int>(numbertext::value(text)); }

} // namespace roster

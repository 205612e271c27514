#pragma once

#include "league.h"
#include "match.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <cstdint>

namespace lab {

// The league as a picture for people: a grid of home (rows) by away (columns)
// clubs in roster order, each cell coloured by the best return per Kč of the
// five bets, with that return and the bet's code written in it. Numbers carry
// the Czech decimal comma. Needs a QGuiApplication for its fonts.
namespace leagueplot {

constexpr QSize size{1280, 880};

// Diverging around 1,0: white there, ever deeper blue the more the bet loses,
// ever deeper red the more it wins; full depth at 0,5 and 2,0.
QColor returnColour(double expectedReturn);

// Where the cell of home club h and away club a lies, for clubs of a roster
// of `count`.
QRect cell(int home, int away, int count);

QImage draw(const QVector<Club>& clubs, const QVector<Fixture>& fixtures, Mode mode,
            std::uint64_t matchesPerPair);

} // namespace leagueplot
} // namespace lab

#pragma once

#include "league.h"
#include "options.h"
#include "tally.h"

#include <QString>

namespace lab {

// The texts the lab prints; each ends with a newline.

// An aligned table, one row per bet, then the mean goals.
QString matchTable(const Options& options, const Summary& summary);

// One line of JSON with the keys in a fixed order.
QString matchJson(const Options& options, const Summary& summary);

QString leagueTable(const QVector<Fixture>& fixtures);
QString leagueCsv(const QVector<Fixture>& fixtures);

} // namespace lab

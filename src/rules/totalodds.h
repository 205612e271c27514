#pragma once

#include <QString>
#include <QStringList>

// The ticket's total odds: the product of the rows' tip odds, carried as
// text from row to row, shown with two decimals ("3,00").
QString totalOdds(const QStringList& tipOdds);

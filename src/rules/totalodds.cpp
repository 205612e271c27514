/*
 * Multiplies the tip odds, passing the running product through format's text after each row, and
 * shows the result with two decimals.
 */
#include "totalodds.h"

#include "numbertext.h"

QString totalOdds(const QStringList& tipOdds)
{
    // With no rows the product stays 1 and shows as "1,00".
    QString product = QStringLiteral("1");
    for (const QString& odds : tipOdds) {
        product = numbertext::format(numbertext::value(product) * numbertext::value(odds));
    }
    return numbertext::formatTwoDecimals(numbertext::value(product));
}

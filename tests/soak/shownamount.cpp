/*
 * Converts between text a player reads or types and exact integer amounts in ten-thousandths, and
 * does the settlement arithmetic on the same units. read accepts what text produces, and product
 * and roundHalfEven keep expected accounts free of floating point.
 */
#include "shownamount.h"

#include <cstdlib>

namespace shownamount {

std::optional<Amount> read(const QString& text, int decimals)
{
    const bool negative = text.startsWith(u'-');
    Amount units = 0;
    int decimalsRead = -1; // none until a separator
    int digits = 0;
    for (qsizetype i = negative ? 1 : 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if ((c == u',' || c == u'.') && decimalsRead < 0) {
            decimalsRead = 0;
            continue;
        }
        // Fifteen digits at most in all; a digit past the allowed decimals, or a second separator,
        // refuses the text.
        if (c < u'0' || c > u'9' || ++digits > 15 || decimalsRead >= decimals) {
            return std::nullopt;
        }
        units = units * 10 + (c.unicode() - u'0');
        decimalsRead += decimalsRead >= 0 ? 1 : 0;
    }
    if (digits == 0) {
        return std::nullopt;
    }
    // Scales to four decimals: "12,5" reads as 125 with one decimal, and three more tens give
    // 125000.
    for (int d = std::max(decimalsRead, 0); d < 4; ++d) {
        units *= 10;
    }
    return negative ? -units : units;
}

QString text(Amount amount)
{
    const Amount magnitude = std::llabs(amount);
    QString shown = QString::number(magnitude / perUnit);
    QString fraction = QStringLiteral("%1").arg(magnitude % perUnit, 4, 10, QLatin1Char('0'));
    while (fraction.endsWith(u'0')) {
        fraction.chop(1);
    }
    if (!fraction.isEmpty()) {
        shown += u',' + fraction;
    }
    return amount < 0 ? u'-' + shown : shown;
}

QString typed(Amount amount, QChar separator) { return text(amount).replace(u',', separator); }

Amount product(Amount stake, Amount odds)
{
    // The 128-bit product cannot overflow: 500000 (50) times 21500 (2,15) is 10750000000, over
    // 10000 gives 1075000.
    return static_cast<Amount>(static_cast<__int128>(stake) * odds / perUnit);
}

Amount roundHalfEven(Amount amount)
{
    Amount units = amount / perUnit;
    Amount rest = amount % perUnit;
    // Division truncates toward zero, so the rest is moved into 0..9999: -25000 gives units -3 and
    // rest 5000, then odd -3 rounds up to -2.
    if (rest < 0) {
        rest += perUnit;
        --units;
    }
    if (rest > perUnit / 2 || (rest == perUnit / 2 && units % 2 != 0)) {
        ++units;
    }
    return whole(units);
}

} // namespace shownamount

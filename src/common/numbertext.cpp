/*
 * Converts numbers to and from text with a decimal comma. Whole values up to 2^53 print without
 * decimals, and others print with up to 15 significant digits. Parsing accepts only a short, plain
 * decimal with a point or a comma.
 */
#include "numbertext.h"

#include <QRegularExpression>
#include <cmath>
#include <cstdio>

namespace numbertext {
namespace {

constexpr double largestExactWhole = 9007199254740992.0; // 2^53
constexpr int longestNumberText = 40;

QString withComma(const char* text) { return QString::fromLatin1(text).replace('.', ','); }

} // namespace

QString format(double value)
{
    char buffer[64];
    if (value == 0) {
        return QStringLiteral("0"); // also for -0
    }
    // Past 2^53 a double no longer holds every whole number, so such values go to %.15g instead:
    // 1e20 prints as 1e+20.
    if (std::nearbyint(value) == value && std::fabs(value) <= largestExactWhole) {
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
    } else {
        std::snprintf(buffer, sizeof buffer, "%.15g", value);
    }
    return withComma(buffer);
}

std::optional<double> parse(const QString& text)
{
    static const QRegularExpression plainDecimal(
        QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    const QString trimmed = text.trimmed();
    // At most forty characters. The pattern takes "5", "5," and ",5", but no exponent, no spaces
    // inside and no thousands separators.
    if (trimmed.size() > longestNumberText || !plainDecimal.match(trimmed).hasMatch()) {
        return std::nullopt;
    }
    QByteArray latin = trimmed.toLatin1();
    latin.replace(',', '.');
    const double result = std::strtod(latin.constData(), nullptr);
    if (!std::isfinite(result)) {
        return std::nullopt;
    }
    return result;
}

// Text that does not parse counts as 0.
double value(const QString& text) { return parse(text).value_or(0.0); }

QString formatTwoDecimals(double value)
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return withComma(buffer);
}

} // namespace numbertext

double roundHalfEven(double value) { return std::nearbyint(value); }

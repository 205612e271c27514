#include "numbertext.h"

#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace numbertext {
namespace {

constexpr double largestExactWhole = 9007199254740992.0; // 2^53
constexpr int longestNumberText = 40;
constexpr int significantDigits = 15;
// The largest 15-digit number a double holds. The 15 digits of a double above
// it round past the largest double, and such a text would read back as 0.
constexpr double largestWritten = 1.79769313486231e308;

QString withComma(std::string text) { return QString::fromLatin1(text).replace('.', ','); }

std::string toChars(double value, std::chars_format form, int precision)
{
    char buffer[400]; // fixed form of the largest double needs 309 digits and the decimals
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, form, precision);
    return std::string(buffer, written.ptr);
}

std::optional<double> read(const QString& text, const QRegularExpression& shape)
{
    const QString trimmed = text.trimmed();
    if (trimmed.size() > longestNumberText || !shape.match(trimmed).hasMatch()) {
        return std::nullopt;
    }
    std::string latin = trimmed.toStdString();
    std::replace(latin.begin(), latin.end(), ',', '.');
    // from_chars takes neither a plus sign nor a bare ".5" in every library.
    const bool negative = latin.front() == '-';
    if (latin.front() == '-' || latin.front() == '+') {
        latin.erase(0, 1);
    }
    if (latin.front() == '.') {
        latin.insert(0, 1, '0');
    }
    double result = 0;
    const char* end = latin.data() + latin.size();
    const auto [stop, error] = std::from_chars(latin.data(), end, result);
    if (error != std::errc() || stop != end || !std::isfinite(result)) {
        return std::nullopt;
    }
    return negative ? -result : result;
}

// |value| to 15 significant digits: the digits and the power of ten of the
// first one (8.18 -> "818000000000000", 0).
struct Digits {
    std::string digits;
    int exponent = 0;
};

Digits significant(double magnitude)
{
    const std::string scientific =
        toChars(magnitude, std::chars_format::scientific, significantDigits - 1);
    const auto e = scientific.find('e');
    Digits result{scientific.substr(0, 1) + scientific.substr(2, e - 2)};
    const char* sign = scientific.data() + e + 1;
    std::from_chars(sign + (*sign == '+'), scientific.data() + scientific.size(), result.exponent);
    return result;
}

// The digits of |value| to 15 significant digits as a plain decimal with at
// least three decimals, e.g. 1.785 -> "1.785", 0.0001 -> "0.000100000000000000".
std::string plainDecimal(double magnitude)
{
    auto [digits, exponent] = significant(magnitude);
    const int integerDigits = exponent + 1;
    if (integerDigits <= 0) {
        digits.insert(0, std::string(1 - integerDigits, '0'));
    } else if (integerDigits > int(digits.size())) {
        digits.append(std::string(integerDigits - digits.size(), '0'));
    }
    const int point = std::max(integerDigits, 1);
    if (int(digits.size()) < point + 3) {
        digits.append(std::string(point + 3 - digits.size(), '0'));
    }
    return digits.insert(point, 1, '.');
}

// Cuts a plain decimal to two decimals, rounding the cut half away from zero.
std::string roundedToTwoDecimals(std::string decimal)
{
    const auto point = decimal.find('.');
    const bool up = decimal[point + 3] >= '5';
    decimal.resize(point + 3);
    for (auto i = decimal.size(); up && i-- > 0;) {
        if (decimal[i] == '.') {
            continue;
        }
        if (decimal[i] != '9') {
            ++decimal[i];
            return decimal;
        }
        decimal[i] = '0';
    }
    return up ? "1" + decimal : decimal;
}

} // namespace

QString format(double value)
{
    if (value == 0) {
        return QStringLiteral("0"); // also for -0
    }
    if (std::nearbyint(value) == value && std::fabs(value) <= largestExactWhole) {
        return withComma(toChars(value, std::chars_format::fixed, 0));
    }
    const double written =
        std::isfinite(value) ? std::clamp(value, -largestWritten, largestWritten) : value;
    return withComma(toChars(written, std::chars_format::general, significantDigits));
}

std::optional<double> parse(const QString& text)
{
    static const QRegularExpression plain(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    return read(text, plain);
}

double value(const QString& text)
{
    static const QRegularExpression written(
        QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d+)?$"));
    return read(text, written).value_or(0.0);
}

double difference(double a, double b)
{
    const double result = a - b;
    const double scale = std::max(std::fabs(a), std::fabs(b));
    if (!std::isfinite(result) || scale == 0) {
        return result;
    }
    const int decimals = significantDigits - 1 - significant(scale).exponent;
    if (decimals <= 0 || decimals > 340) {
        return result;
    }
    const std::string cut = toChars(result, std::chars_format::fixed, decimals);
    double kept = result;
    std::from_chars(cut.data(), cut.data() + cut.size(), kept);
    return kept;
}

QString formatTwoDecimals(double value)
{
    if (!std::isfinite(value)) {
        return QStringLiteral("0,00");
    }
    const std::string rounded = roundedToTwoDecimals(plainDecimal(std::fabs(value)));
    const bool negative = value < 0 && rounded.find_first_not_of("0.") != std::string::npos;
    return withComma((negative ? "-" : "") + rounded);
}

} // namespace numbertext

double roundHalfEven(double value)
{
    // From 2^52 up every double is whole. Below it, adding 2^52 leaves no
    // bits after the point and rounds half to even, exactly as
    // std::nearbyint does; the baseline x86-64 has no rounding instruction,
    // and the odds lab rounds five times a match.
    constexpr double firstAllWhole = 4503599627370496.0;
    const double magnitude = std::fabs(value);
    if (!(magnitude < firstAllWhole)) {
        return value; // whole already, or not a number
    }
    return std::copysign((magnitude + firstAllWhole) - firstAllWhole, value);
}

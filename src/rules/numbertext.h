#pragma once

#include <QString>
#include <optional>

// Numbers live as text in captions and text boxes. Output uses the Czech
// decimal comma; input takes a comma or a point. Nothing here depends on the
// process locale, which a Czech session sets to a decimal comma.
namespace numbertext {

// Shortest general form, at most 15 significant digits ("3,85", "87,5", "-2").
// Whole numbers up to 2^53 are written exactly, so money never loses a koruna;
// very small and very large values take the exponent form ("1e-05").
QString format(double value);

// A plain decimal number: optional sign, digits, at most one separator.
// Anything else (empty, letters, exponents, "inf", "nan", absurd lengths)
// gives nothing.
std::optional<double> parse(const QString& text);

// Reads text that the game wrote itself, the exponent form included, so that
// value(format(x)) keeps the 15 digits that the text holds; a non-number
// reads as 0.
double value(const QString& text);

// a - b to the digits the two hold: the result is cut at the 15th significant
// digit of the larger, so that binary noise, which a small difference of large
// numbers lifts into its own 15 digits, stays out of the text
// (262 - 253.82 gives 8.18, not 8.18000000000001).
double difference(double a, double b);

// Fixed two decimals, as the ticket's total odds are shown ("3,00"). The
// rounding runs on the decimal digits of format(value), halves away from
// zero, so a product that lands on a half rounds the way a player rounds it.
QString formatTwoDecimals(double value);

} // namespace numbertext

// Rounds to the nearest whole number, a value exactly halfway going to the
// even neighbour (138.5 -> 138, 139.5 -> 140).
double roundHalfEven(double value);

// The number text: what a player types (numbertext::parse), what the game
// reads back (numbertext::value), what it writes (numbertext::format and the
// two-decimal total) and an account less a stake (numbertext::difference).

#include "fuzzsupport.h"
#include "rules/numbertext.h"

#include <QLocale>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

QString shown(double x) { return QString::number(x, 'g', 17); }

// What a player may type, read without the code under test: blanks around,
// an optional sign, at least one digit, at most one separator (a comma or a
// point), at most 40 characters.
bool isPlainDecimal(const QString& typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty() || text.size() > 40) {
        return false;
    }
    int digits = 0;
    int separators = 0;
    for (qsizetype i = (text[0] == u'+' || text[0] == u'-') ? 1 : 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            ++digits;
        } else if (c == u',' || c == u'.') {
            ++separators;
        } else {
            return false;
        }
    }
    return digits > 0 && separators <= 1;
}

// The same text read by Qt's C locale, as a second opinion on the value.
double readByQt(const QString& typed)
{
    QString text = typed.trimmed().replace(u',', u'.');
    const qsizetype start = (text[0] == u'+' || text[0] == u'-') ? 1 : 0;
    if (text.endsWith(u'.')) {
        text.append(u'0');
    }
    if (text[start] == u'.') {
        text.insert(start, u'0');
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    promise(ok, "Qt reads a plain decimal", typed);
    return value;
}

void checkTyped(const QString& typed)
{
    const std::optional<double> parsed = numbertext::parse(typed);
    promise(parsed.has_value() == isPlainDecimal(typed), "parse takes exactly the plain decimals",
            typed);
    const std::optional<double> swapped = numbertext::parse(withSeparatorsSwapped(typed));
    promise(swapped == parsed, "a comma and a point mean the same", typed);
    if (!parsed) {
        return;
    }
    promise(std::isfinite(*parsed), "a typed number is finite", typed);
    promise(*parsed == readByQt(typed), "parse reads the number Qt reads",
            typed + " -> " + shown(*parsed));
    // The stake is checked with parse and then deducted with value.
    promise(numbertext::value(typed) == *parsed, "value reads a typed number as parse does", typed);
}

bool isWholeAndExact(double x)
{
    return std::nearbyint(x) == x && std::fabs(x) <= 9007199254740992.0;
}

int significantDigits(const QString& mantissa)
{
    QString digits = mantissa;
    digits.remove(u'-').remove(u',');
    while (digits.startsWith(u'0')) {
        digits.remove(0, 1);
    }
    while (digits.endsWith(u'0')) {
        digits.chop(1);
    }
    return int(digits.size());
}

// Shortest general form: digits, at most one comma that neither ends the
// mantissa nor follows it with a zero, an exponent only as "e+NN" or "e-NN".
bool isWrittenForm(const QString& text, double x)
{
    const qsizetype e = text.indexOf(u'e');
    const QString mantissa = e < 0 ? text : text.left(e);
    const QString exponent = e < 0 ? QString() : text.mid(e + 1);
    if (mantissa.isEmpty() || mantissa.startsWith(u'+') || mantissa.contains(u'.') ||
        mantissa == u"-" || mantissa.count(u',') > 1 || mantissa.endsWith(u',') ||
        (mantissa.contains(u',') && mantissa.endsWith(u'0')) || (x < 0) != text.startsWith(u'-')) {
        return false;
    }
    for (QChar c : mantissa.mid(x < 0 ? 1 : 0)) {
        if ((c < u'0' || c > u'9') && c != u',') {
            return false;
        }
    }
    if (e >= 0) {
        if (exponent.size() < 3 || (exponent[0] != u'+' && exponent[0] != u'-')) {
            return false;
        }
        for (QChar c : exponent.mid(1)) {
            if (c < u'0' || c > u'9') {
                return false;
            }
        }
    }
    return true;
}

void checkWritten(double x)
{
    // The game holds no values below the smallest normal double.
    if (!std::isfinite(x) || (x != 0 && std::fabs(x) < DBL_MIN)) {
        return;
    }
    const QString text = numbertext::format(x);
    const QString detail = shown(x) + " -> " + text;
    promise(isWrittenForm(text, x), "format writes the shortest general form", detail);
    const bool wholeAndExact = isWholeAndExact(x);
    const QString mantissa = text.left(text.indexOf(u'e'));
    promise(significantDigits(mantissa) <= (wholeAndExact ? 16 : 15),
            "format writes at most 15 significant digits", detail);
    const double back = numbertext::value(text);
    if (wholeAndExact) {
        // A settled account: exact, and never in exponent form.
        promise(back == x && !text.contains(u'e'), "a whole number up to 2^53 is written exactly",
                detail);
    } else {
        // Half a unit in the 15th digit, and the last bit of the reading.
        const double bound =
            std::fabs(x) * 5e-15 + 2 * (std::nextafter(std::fabs(x), HUGE_VAL) - std::fabs(x));
        promise(std::fabs(back - x) <= bound, "the text reads back to its 15 digits",
                detail + " -> " + shown(back));
    }
    // A text that reads as a whole number up to 2^53 is written again in full
    // ("9,00719925474099e+15" as "9007199254740990"); any other keeps its text.
    const QString again = numbertext::format(back);
    promise(isWholeAndExact(back) ? numbertext::value(again) == back : again == text,
            "reading and writing again keeps the number", detail + " -> " + again);

    const QString total = numbertext::formatTwoDecimals(x);
    const qsizetype comma = total.indexOf(u',');
    promise(comma > 0 && comma == total.size() - 3 && total.count(u',') == 1,
            "the total shows two decimals", shown(x) + " -> " + total);
    if (std::fabs(x) < 1e12) {
        const double rounded = numbertext::value(total);
        promise(std::fabs(rounded - x) <= 0.005 + std::fabs(x) * 1e-14,
                "the total is the value to the nearest hundredth", shown(x) + " -> " + total);
    }
}

// An account less a stake: a − b, off by no more than the 15th digit of the
// larger of the two.
void checkDifference(double a, double b)
{
    const double scale = std::max(std::fabs(a), std::fabs(b));
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(a - b) || scale < DBL_MIN) {
        return;
    }
    const double kept = numbertext::difference(a, b);
    promise(std::fabs(kept - (a - b)) <= scale * 5e-15 + std::fabs(a - b) * 1e-15,
            "the difference keeps the digits of the two",
            shown(a) + " - " + shown(b) + " = " + shown(kept));
    checkWritten(kept);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return takeSessionLocale(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto* bytes = reinterpret_cast<const char*>(data);
    const QString text = QString::fromUtf8(bytes, qsizetype(size));
    checkTyped(text);
    const double read = numbertext::value(text);
    promise(std::isfinite(read), "value never reads a non-finite number", text);
    checkWritten(read);
    if (const auto parsed = numbertext::parse(text)) {
        checkWritten(*parsed);
    }
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        checkWritten(raw);
    }
    if (size >= 2 * sizeof(double)) {
        double pair[2];
        std::memcpy(pair, data, sizeof pair);
        checkDifference(pair[0], pair[1]);
    }
    return 0;
}

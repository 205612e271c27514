// The stake check of "Hrát" and "OK". The input's first line is the account
// as the game holds it (read with numbertext::value), the rest is the stake
// as typed.

#include "fuzzsupport.h"
#include "rules/numbertext.h"
#include "rules/stake.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// A plain number with at most two decimals, as money is typed and shown.
bool hasHalere(const QString& text)
{
    // A text counts when parse accepts it and its separator, if any, has at most two characters
    // after it. For example, "12,50" has size 5 and its comma at 2, and 2 ≥ 5 − 3 passes, while
    // "1,505" has its comma at 1 and fails.
    const QString trimmed = text.trimmed();
    // indexOf gives -1 for a sign that is absent, so the maximum is the position of whichever
    // separator is present, and -1 only when there is none.
    const qsizetype separator = std::max(trimmed.indexOf(u','), trimmed.indexOf(u'.'));
    return numbertext::parse(trimmed) && (separator < 0 || separator >= trimmed.size() - 3);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return takeSessionLocale(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype lineEnd = input.indexOf(u'\n');
    // An input with no line end is all stake, and the account is then 100.
    const QString accountText = lineEnd < 0 ? QStringLiteral("100") : input.left(lineEnd);
    const QString typed = lineEnd < 0 ? input : input.mid(lineEnd + 1);
    const double account = numbertext::value(accountText);
    const QString detail = QStringLiteral("account %1, stake %2").arg(accountText, typed);

    const stake::Verdict verdict = stake::check(typed, account);
    const std::optional<double> amount = numbertext::parse(typed);
    // Swapping the separators changes which of the two signs a player typed, so the verdict must
    // not depend on it.
    promise(stake::check(withSeparatorsSwapped(typed), account) == verdict,
            "a comma and a point get the same verdict", detail);
    switch (verdict) {
    case stake::Verdict::Accepted: {
        promise(amount && *amount >= stake::minimum && *amount <= account,
                "an accepted stake lies between 10 and the account", detail);
        // The handlers deduct what numbertext::value reads from the same text.
        const double deducted = numbertext::value(typed);
        // Checked and deducted are both the parse of one text, so any gap between value and parse
        // would deduct a different sum than the one allowed.
        promise(deducted == *amount, "the stake deducted is the stake checked", detail);
        // The remaining account is written and read back the way the game shows it. This catches a
        // negative or non-finite text, not only a negative number.
        const QString left = numbertext::format(numbertext::difference(account, deducted));
        const double leftValue = numbertext::value(left);
        promise(std::isfinite(leftValue) && leftValue >= 0 && !left.startsWith(u'-'),
                "an accepted stake leaves a finite account of at least 0", detail + " -> " + left);
        // The two-decimal form of the remainder is only demanded when both texts carry at most two
        // decimals and the account is below 1e12.
        if (hasHalere(accountText) && hasHalere(typed) && account < 1e12) {
            const qsizetype comma = left.indexOf(u',');
            promise(!left.contains(u'e') && (comma < 0 || comma >= left.size() - 3),
                    "amounts in haléře leave an amount in haléře", detail + " -> " + left);
        }
        promise(stake::message(verdict).isEmpty(), "an accepted stake shows no message", detail);
        break;
    }
    case stake::Verdict::BelowMinimum:
        // No verdict exists for text that is not a number, so text that parse rejects must land
        // here together with numbers under 10.
        promise(!amount || !(*amount >= stake::minimum),
                "only a stake that is not a number of at least 10 is below the minimum", detail);
        promise(stake::message(verdict) == QStringLiteral("Minimální vklad je 10 Kč"),
                "below the minimum says so", detail);
        break;
    case stake::Verdict::NotEnoughMoney:
        // The minimum is tested before the account. An account of 5 with a stake of 8 is therefore
        // below the minimum, not too much.
        promise(amount && *amount >= stake::minimum && *amount > account,
                "only a stake of at least 10 above the account is too much", detail);
        promise(stake::message(verdict) == QStringLiteral("Nemáš tolik peněz"), "too much says so",
                detail);
        break;
    }
    return 0;
}

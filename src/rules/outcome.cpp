/*
 * Maps the five betting outcomes to their screen texts, stored codes and list positions, and
 * judges whether a score wins an outcome.
 */
#include "outcome.h"

namespace outcome {

bool wins(Outcome outcome, int homeGoals, int awayGoals)
{
    switch (outcome) {
    case Outcome::Home: return homeGoals > awayGoals;
    case Outcome::Draw: return homeGoals == awayGoals;
    case Outcome::Away: return homeGoals < awayGoals;
    case Outcome::HomeOrDraw: return homeGoals >= awayGoals;
    case Outcome::DrawOrAway: return homeGoals <= awayGoals;
    }
    // Reached only for a value outside the five enumerators.
    return false;
}

QString text(Outcome outcome)
{
    static const std::array<QString, 5> texts{QStringLiteral("1"), QStringLiteral("0"),
                                              QStringLiteral("2"), QStringLiteral("10"),
                                              QStringLiteral("02")};
    return texts[position(outcome)];
}

int code(Outcome outcome) { return static_cast<int>(outcome); }

std::size_t position(Outcome outcome)
{
    // Linear search over the five; a value not in the list gives position 0, the "1" outcome.
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] == outcome) {
            return i;
        }
    }
    return 0;
}

std::optional<Outcome> fromText(const QString& text)
{
    for (Outcome o : all) {
        // The match is exact, so "2" finds Away and never the "02" outcome.
        if (outcome::text(o) == text) {
            return o;
        }
    }
    return std::nullopt;
}

std::optional<Outcome> fromCode(double code)
{
    for (Outcome o : all) {
        // The int code is compared with the double, so 1.0 gives Home while 1.5 gives none.
        if (outcome::code(o) == code) {
            return o;
        }
    }
    return std::nullopt;
}

} // namespace outcome

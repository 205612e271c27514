#pragma once

#include <QString>
#include <array>
#include <optional>

// The five betting outcomes. The value is the code the friendly match keeps;
// "02" has 12 so that it never reads as "2".
enum class Outcome { Home = 1, Draw = 0, Away = 2, HomeOrDraw = 10, DrawOrAway = 12 };

namespace outcome {

// In the order the screens list them: "1", "0", "2", "10", "02".
constexpr std::array<Outcome, 5> all{Outcome::Home, Outcome::Draw, Outcome::Away,
                                     Outcome::HomeOrDraw, Outcome::DrawOrAway};

// Goals are compared as whole numbers, so 10:9 is a home win.
bool wins(Outcome outcome, int homeGoals, int awayGoals);

QString text(Outcome outcome);
int code(Outcome outcome);
std::size_t position(Outcome outcome);
std::optional<Outcome> fromText(const QString& text);
std::optional<Outcome> fromCode(double code);

} // namespace outcome

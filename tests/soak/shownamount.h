#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// Amounts as the player reads them off the screen, held exactly in
// ten-thousandths: a stake in hundredths times odds in hundredths needs no
// more. The soak computes what an account must show with these, apart from
// the game's own number text.
namespace shownamount {

using Amount = std::int64_t;
constexpr Amount perUnit = 10000;

constexpr Amount whole(std::int64_t units) { return units * perUnit; }

// A plain amount as shown or typed: an optional minus, digits, and at most
// `decimals` decimals after one comma or point. Anything else (an exponent
// form, "nan", blanks) is not an amount the player can read.
std::optional<Amount> read(const QString& text, int decimals = 4);

// The shortest text of an amount with a decimal comma, as the game shows it.
QString text(Amount amount);

// As typed by a player: hundredths written out, with a comma or a point.
QString typed(Amount amount, QChar separator);

Amount product(Amount stake, Amount odds);

// To whole units, a value exactly halfway going to the even neighbour.
Amount roundHalfEven(Amount amount);

} // namespace shownamount

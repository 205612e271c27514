#pragma once

#include "rules/outcome.h"

#include <QString>
#include <optional>

class MatchScreen;
class ZapasScreen;
class TiketyScreen;
namespace matchminute {
struct Events;
}

// What a screen-reader player is told as a match goes on, with the figures
// the screen shows at that moment.

// The texts, from those figures alone.
namespace news {

enum class Side { Home, Away };

// "Gól! 23. minuta, domácí Slavia Praha, 1:0."
QString goal(int minute, Side side, const QString& team, const QString& homeGoals,
             const QString& awayGoals);
// "Poločas 1:0."
QString halfTime(const QString& homeGoals, const QString& awayGoals);
// "Konec zápasu, Slavia Praha 2:1 Baník Ostrava."
QString fullTime(const QString& home, const QString& homeGoals, const QString& awayGoals,
                 const QString& away);
// "Tip 1 vyšel, výhra 38,5 Kč, konto 128 Kč." / "Tip 1 nevyšel, konto 90 Kč."
QString friendlyResult(const QString& tip, bool won, const QString& payout, const QString& account);
// "Zápas 3 tiketu: tip 10 vyšel." / "... nevyšel." / "... bez tipu."
QString ticketRow(int row, const QString& tip, bool right);
// "Tiket vyhrál! Výhra 40 Kč, konto 130 Kč." /
// "Tiket prohrál, správně 5 z 8 zápasů. Konto 90 Kč."
QString ticketSettled(bool paid, int rightRows, const QString& payout, const QString& account);

} // namespace news

// Announced from the screens, each in one line of its handler.
void announceMinute(MatchScreen& screen, const matchminute::Events& events);
// With what the settlement found: the tip, whether it won and its shown odds.
void announceFriendlyResult(ZapasScreen& zapas, Outcome chosen, bool won, const QString& odds);
// With what the row's mark found: whether its tip came out, nothing without one.
void announceTicketRow(TiketyScreen& tikety, int row, std::optional<bool> right);
// With whether the ticket was paid out.
void announceTicketSettlement(TiketyScreen& tikety, bool paid);

/*
 * Judges a stake text against the minimum and the balance, and gives the message for each refusal.
 */
#include "stake.h"

#include "numbertext.h"

namespace stake {

Verdict check(const QString& stakeText, double balance)
{
    const std::optional<double> amount = numbertext::parse(stakeText);
    if (!amount || !(*amount >= minimum)) {
        return Verdict::BelowMinimum;
    }
    // A stake of 20 on a balance of 15 is refused; one of exactly 15 is accepted.
    if (balance - *amount < 0) {
        return Verdict::NotEnoughMoney;
    }
    return Verdict::Accepted;
}

QString message(Verdict verdict)
{
    switch (verdict) {
    case Verdict::BelowMinimum: return belowMinimumMessage;
    case Verdict::NotEnoughMoney: return notEnoughMoneyMessage;
    case Verdict::Accepted: break;
    }
    // Accepted has no message, so an empty string comes back.
    return {};
}

} // namespace stake

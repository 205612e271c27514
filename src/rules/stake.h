#pragma once

#include <QString>

// The checks that a stake passes before a friendly bet or a ticket is placed.
namespace stake {

constexpr double minimum = 10;

inline const QString noTipMessage = QStringLiteral("zapomněl si zadat tvůj tip");
inline const QString belowMinimumMessage = QStringLiteral("Minimální vklad je 10 Kč");
inline const QString notEnoughMoneyMessage = QStringLiteral("Nemáš tolik peněz");

enum class Verdict { Accepted, BelowMinimum, NotEnoughMoney };

// A stake text that is not a plain number is refused like one below 10.
Verdict check(const QString& stakeText, double balance);

QString message(Verdict verdict);

} // namespace stake

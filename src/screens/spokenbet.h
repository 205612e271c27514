#pragma once

#include <QString>

class Label;
class TextBox;

// What the friendly match and the ticket read alike: the account, the stake
// box and a tip with its odds.

// "10, kurz 1,4"; the tip alone while it has no odds.
QString withOdds(const QString& tip, const QString& odds);

// "Konto 100 Kč", following the figure.
void speakAccount(Label* account);

// "Sázka", tied to its caption on the screen, with what it takes.
void speakStake(TextBox* stake, Label* caption);

#include "settlement.h"

#include "numbertext.h"

double settledBalance(double balance, double stake, double odds, bool won)
{
    // The balance is held as text between the payout and the rounding.
    const double paid =
        won ? numbertext::value(numbertext::format(balance + stake * odds)) : balance;
    return roundHalfEven(paid);
}

#pragma once

// The balance after a settled bet or ticket: a win adds stake x odds, and the
// whole balance is then rounded to whole Kč, halves to the even neighbour.
double settledBalance(double balance, double stake, double odds, bool won);

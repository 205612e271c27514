#pragma once

class MatchScreen;
class Random;

// The match panel's work that the friendly match and the ticket match share.

// The first next-goal minutes from the two qualities on the screen.
void drawGoalMinutes(MatchScreen& screen, Random& random);

// One tick: the clock, goals and scorer lines, the half-time copy. At the
// final whistle it stops the timer, enables "<- zpět" and returns true.
bool playMatchMinute(MatchScreen& screen, Random& random);

int homeGoals(const MatchScreen& screen);
int awayGoals(const MatchScreen& screen);

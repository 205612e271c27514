#pragma once

#include "roster/rosterfiles.h"

#include <QString>

class MenuScreen;

// The four hidden, parallel lists on the menu that the ticket draws from.
namespace roster {

struct Team {
    QString name;
    QString quality;
    QString stadium;
    QString number;
};

// Appends teams 1 to 16, one line fetch per item.
void load(MenuScreen& menu, const Files& files);

// The team at a position of the lists, removed from all four.
Team take(MenuScreen& menu, int position);

} // namespace roster

/*
 * Fills the menu's four hidden combo lists in step from the roster files, and takes teams out of
 * them again. The four lists stay aligned position by position.
 */
#include "rosterlists.h"

#include "controls/combobox.h"
#include "screens/menuscreen.h"

namespace roster {

void load(MenuScreen& menu, const Files& files)
{
    // Team n lands at position n - 1 of every list. A missing line adds an empty item, so the
    // lists never fall out of step.
    for (int n = 1; n <= teamCount; ++n) {
        menu.tymy->addItem(fetchLine(files.names, n).value_or(QString()));
        menu.kvality->addItem(fetchLine(files.qualities, n).value_or(QString()));
        menu.stadiony->addItem(fetchLine(files.stadiums, n).value_or(QString()));
        menu.cisla->addItem(QString::number(n));
    }
}

Team take(MenuScreen& menu, int position)
{
    Team team{menu.tymy->list(position), menu.kvality->list(position),
              menu.stadiony->list(position), menu.cisla->list(position)};
    // All four lists lose the same position, so the same team cannot be taken twice.
    for (ComboBox* list : {menu.tymy, menu.kvality, menu.stadiony, menu.cisla}) {
        list->removeItem(position);
    }
    return team;
}

} // namespace roster

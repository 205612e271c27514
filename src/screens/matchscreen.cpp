#include "matchscreen.h"

#include "controls/label.h"

void MatchScreen::finishMatchPanel()
{
    for (Label* list : {strelci_d, strelci_h}) {
        list->setBackColor(vbcolor::white);
        // Keeps the first digit of a minute clear of the frame line.
        list->setPadding(QMargins(3, 2, 2, 2));
    }
}

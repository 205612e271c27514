/*
 * Writes the five odds into their labels in order, element i into label i. With no odds, every
 * label keeps its text.
 */
#include "oddslabels.h"

#include "controls/label.h"
#include "rules/numbertext.h"

void writeOdds(const std::array<Label*, 5>& labels, const std::optional<oddsbands::Odds>& odds)
{
    if (!odds) {
        return;
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i]->setCaption(numbertext::format((*odds)[i]));
    }
}

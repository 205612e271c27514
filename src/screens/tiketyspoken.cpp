#include "controls/button.h"
#include "controls/combobox.h"
#include "controls/label.h"
#include "controls/spoken.h"
#include "controls/textbox.h"
#include "spokenbet.h"
#include "spokennames.h"
#include "tiketyscreen.h"

namespace {

// "Zápas 3: Slavia – Sparta, tip 10, kurz 1,4"
QString rowName(const TiketyScreen& t, int row)
{
    const QString match = QStringLiteral("Zápas %1: %2 – %3")
                              .arg(row + 1)
                              .arg(t.tym_d[row]->caption(), t.tym_h[row]->caption());
    const ComboBox* list = t.tip[row];
    const int chosen = list->listIndex();
    const auto odds = t.oddsLabels(row);
    if (chosen < 0 || chosen >= static_cast<int>(odds.size())) {
        return match + QStringLiteral(", bez tipu");
    }
    return match + QStringLiteral(", tip ") +
           withOdds(list->itemText(chosen), odds[static_cast<std::size_t>(chosen)]->caption());
}

// The five items of a row's list read with their odds; what they show stays.
void nameItems(const TiketyScreen& t, int row)
{
    ComboBox* list = t.tip[row];
    const auto odds = t.oddsLabels(row);
    for (int i = 0; i < list->count() && i < static_cast<int>(odds.size()); ++i) {
        list->setItemData(i,
                          withOdds(list->itemText(i), odds[static_cast<std::size_t>(i)]->caption()),
                          Qt::AccessibleTextRole);
    }
}

} // namespace

void speakTikety(TiketyScreen& t)
{
    using spoken::name;
    t.setAccessibleName(QStringLiteral("Ventolo – tiket"));
    for (int r = 0; r < TiketyScreen::rowCount; ++r) {
        const auto odds = t.oddsLabels(r);
        ComboBox* list = t.tip[r];
        // On Linux Qt names a list by its value: the row is read from the
        // label that the list is tied to, the home side's name.
        t.tym_d[r]->setBuddy(list);
        name(t.tym_d[r], [&t, r] { return rowName(t, r); },
             {t.tym_d[r], t.tym_h[r], list, odds[0], odds[1], odds[2], odds[3], odds[4]});
        // Qt reads a list by its choice; with none it reads this.
        list->setAccessibleName(QStringLiteral("Tip nezvolen"));
        list->setAccessibleDescription(QStringLiteral("Tip zápasu %1").arg(r + 1));
        spoken::chooseBySelection(list);
        for (std::size_t i = 0; i < odds.size(); ++i) {
            Label* price = odds[i];
            name(price,
                 [r, list, i, price] {
                     return QStringLiteral("Zápas %1, kurz na %2: %3")
                         .arg(r + 1)
                         .arg(list->itemText(static_cast<int>(i)), price->caption());
                 },
                 {price});
            QObject::connect(price, &Label::captionChanged, list, [&t, r] { nameItems(t, r); });
            // The row's odds label its list too: focused, the list reads them, and
            // the page does not read all forty on its own.
            price->setBuddy(list);
        }
        nameItems(t, r);
    }
    // clang-format off
    name(t.mvyhra, [&t] { return QStringLiteral("celkový kurz %1").arg(t.mvyhra->caption()); }, {t.mvyhra});
    name(t.countv, QStringLiteral("Spočítat celkový kurz"));
    // clang-format on
    speakAccount(t.konto);
    speakStake(t.sazka, t.Label2);
    t.Label3->setBuddy(t.mvyhra);
    t.OK->setAccessibleDescription(QStringLiteral("Potvrdit tipy a sázku"));
    t.hrat->setAccessibleDescription(QStringLiteral("Hrát další zápas tiketu"));
    t.cmdDalsi->setAccessibleDescription(QStringLiteral("Nový tiket"));
    t.cmdZpet->setAccessibleDescription(QStringLiteral("Zpět do hlavního menu"));
}

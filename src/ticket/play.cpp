/*
 * Starts the match for the ticket's next row. It clears the match screen's clock, score, half-time
 * and scorer labels, starts its timer and disables its back button. It then copies the row's
 * teams, qualities, logos and stadium before the screens swap.
 */
#include "controls/button.h"
#include "controls/combobox.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "controls/textbox.h"
#include "controls/timer.h"
#include "game/game.h"
#include "game/teampictures.h"
#include "handlers.h"
#include "rules/numbertext.h"
#include "screens/stage.h"
#include "screens/tiketyscreen.h"
#include "screens/tzapasscreen.h"

void tikety_hrat_Click(Game& game)
{
    TiketyScreen& t = game.tikety;
    TzapasScreen& tz = game.tzapas;
    tz.cas->setText(QStringLiteral("0"));
    tz.Timer1->setEnabled(true);
    tz.goly_d->setCaption(QStringLiteral("0"));
    tz.goly_h->setCaption(QStringLiteral("0"));
    tz.polocas_d->setCaption(QStringLiteral("-"));
    tz.polocas_h->setCaption(QStringLiteral("-"));
    tz.strelci_d->setCaption(QString());
    tz.strelci_h->setCaption(QString());
    tz.cmdZpet->setEnabled(false);
    // The row index is read from the ticket's counter text, then advanced by one below.
    const int k = static_cast<int>(numbertext::value(t.m->caption()));
    // A row's tip is locked once its match starts.
    t.tip[k]->setEnabled(false);
    tz.tym_d->setCaption(t.tym_d[k]->caption());
    tz.tym_h->setCaption(t.tym_h[k]->caption());
    tz.kval_d->setCaption(t.kval_d[k]->caption());
    tz.kval_h->setCaption(t.kval_h[k]->caption());
    // The stadium picture follows the home team's number.
    const int home = roster::teamNumber(t.clogo[k]->caption());
    tz.logo_d->setPicture(roster::logo(game.zapas, home));
    tz.logo_h->setPicture(roster::logo(game.zapas, roster::teamNumber(t.vlogo[k]->caption())));
    tz.stadiont->setPicture(roster::stadium(tz, home));
    tz.lblstadion->setCaption(t.stadionl[k]->caption());
    t.m->setCaption(numbertext::format(k + 1));
    // After the eighth match, play is disabled so no row past the last is started. The test
    // compares the formatted text.
    if (t.m->caption() == QLatin1String("8")) {
        t.hrat->setEnabled(false);
    }
    game.stage.hideScreen(&t);
    game.stage.showScreen(&tz);
}

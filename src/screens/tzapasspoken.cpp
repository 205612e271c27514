/*
 * Gives the ticket-match screen its spoken names: the screen title, the shared panel's names, and
 * a stadium picture spoken as a graphic.
 */
#include "controls/button.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "controls/spoken.h"
#include "spokennames.h"
#include "tzapasscreen.h"

void speakTzapas(TzapasScreen& tz)
{
    tz.setAccessibleName(QStringLiteral("Ventolo – zápas tiketu"));
    speakMatchPanel(tz);
    spoken::role(tz.stadiont, QAccessible::Graphic);
    // The name is built by a function from lblstadion's caption, and lblstadion is listed as the
    // label it reads.
    spoken::name(tz.stadiont,
                 [&tz] { return QStringLiteral("Stadion %1").arg(tz.lblstadion->caption()); },
                 {tz.lblstadion});
    tz.cmdZpet->setAccessibleDescription(QStringLiteral("Zpět na tiket"));
}

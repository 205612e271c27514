/*
 * Gives the shared match panel its screen-reader names. Each spoken::name call pairs a control
 * with a lambda that builds its Czech name from the panel's current captions, and with the list of
 * controls that lambda reads. The lambdas hold a reference to the screen, so the screen must
 * outlive them. The two helpers turn the scorer lists and the half-time labels into speakable
 * text.
 */
#include "controls/label.h"
#include "controls/picture.h"
#include "controls/spoken.h"
#include "controls/textbox.h"
#include "matchscreen.h"
#include "spokennames.h"

namespace {

// "12. domácí vstřelili gól!!" lines, read as minutes.
QString goalMinutes(const QString& list)
{
    QStringList minutes;
    // Takes the text before the first dot of each line. "12. domácí…\r\n40. domácí…" becomes "12.,
    // 40. minuta", and an empty list reads "žádné".
    for (const QString& line : list.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        minutes.append(line.section(QLatin1Char('.'), 0, 0) + QLatin1Char('.'));
    }
    return minutes.isEmpty() ? QStringLiteral("žádné")
                             : minutes.join(QStringLiteral(", ")) + QStringLiteral(" minuta");
}

QString halfTimeScore(const Label* home, const Label* away)
{
    // A home caption of "-" means the half has not been played yet, so no score is read.
    if (home->caption() == QLatin1String("-")) {
        return QStringLiteral("Poločas, zatím nehrán");
    }
    return QStringLiteral("Poločas %1:%2").arg(home->caption(), away->caption());
}

} // namespace

void speakMatchPanel(MatchScreen& s)
{
    using spoken::name;
    const auto caption = [](const Label* l) { return l->caption(); };
    // clang-format off
    spoken::role(s.logo_d, QAccessible::Graphic);
    spoken::role(s.logo_h, QAccessible::Graphic);
    // The emblems take their names from the club labels, so the list holds the label, not the
    // emblem.
    name(s.logo_d,    [&s, caption] { return QStringLiteral("Znak klubu %1").arg(caption(s.tym_d)); }, {s.tym_d});
    name(s.logo_h,    [&s, caption] { return QStringLiteral("Znak klubu %1").arg(caption(s.tym_h)); }, {s.tym_h});
    name(s.tym_d,     [&s, caption] { return QStringLiteral("Domácí: %1").arg(caption(s.tym_d)); }, {s.tym_d});
    name(s.tym_h,     [&s, caption] { return QStringLiteral("Hosté: %1").arg(caption(s.tym_h)); }, {s.tym_h});
    name(s.goly_d,    [&s, caption] { return QStringLiteral("Góly domácích %1").arg(caption(s.goly_d)); }, {s.goly_d});
    name(s.goly_h,    [&s, caption] { return QStringLiteral("Góly hostů %1").arg(caption(s.goly_h)); }, {s.goly_h});
    // A label to the reader: its minute-by-minute text is not read out, and
    // a name change of a label is not spoken; the focus reads the minute.
    spoken::role(s.cas, QAccessible::StaticText);
    name(s.cas,       [&s] { return QStringLiteral("Minuta %1").arg(s.cas->text()); }, {s.cas});
    // Its name is built from the two half-time labels, so both are listed.
    name(s.polocas,   [&s] { return halfTimeScore(s.polocas_d, s.polocas_h); }, {s.polocas_d, s.polocas_h});
    name(s.polocas_d, [&s, caption] { return QStringLiteral("Domácí v poločase %1").arg(caption(s.polocas_d)); }, {s.polocas_d});
    name(s.polocas_h, [&s, caption] { return QStringLiteral("Hosté v poločase %1").arg(caption(s.polocas_h)); }, {s.polocas_h});
    // The scorer list's caption is turned into minutes before it is read.
    name(s.strelci_d, [&s, caption] { return QStringLiteral("Góly domácích: %1").arg(goalMinutes(caption(s.strelci_d))); }, {s.strelci_d});
    name(s.strelci_h, [&s, caption] { return QStringLiteral("Góly hostů: %1").arg(goalMinutes(caption(s.strelci_h))); }, {s.strelci_h});
    // clang-format on
    s.cas->setAccessibleDescription(QStringLiteral("Hodiny zápasu, jen ke čtení"));
}

/*
 * Builds a palette's Disabled group from its Active group. Surface roles are copied unchanged, and
 * each of three text roles becomes the midpoint of its active colour and that of the surface it is
 * drawn on.
 */
#include "ownpalette.h"

#include <QWidget>

namespace ownpalette {

QColor greyed(const QColor& text, const QColor& background)
{
    // Rounds halves up: a text of 0 on a surface of 255 gives (0+255+1)/2 = 128. The resulting
    // colour is fully opaque.
    const auto halfway = [](int a, int b) { return (a + b + 1) / 2; };
    return QColor(halfway(text.red(), background.red()), halfway(text.green(), background.green()),
                  halfway(text.blue(), background.blue()));
}

QPalette withOwnDisabledColours(QPalette palette)
{
    using P = QPalette;
    for (const P::ColorRole surface : {P::Window, P::Base, P::Button, P::AlternateBase, P::Light,
                                       P::Midlight, P::Mid, P::Dark, P::Shadow}) {
        palette.setBrush(P::Disabled, surface, palette.brush(P::Active, surface));
    }
    const struct {
        P::ColorRole text;
        P::ColorRole on;
    } texts[] = {{P::WindowText, P::Window}, {P::Text, P::Base}, {P::ButtonText, P::Button}};
    for (const auto& t : texts) {
        palette.setColor(P::Disabled, t.text,
                         greyed(palette.color(P::Active, t.text), palette.color(P::Active, t.on)));
    }
    return palette;
}

void set(QWidget* control, const QPalette& palette)
{
    control->setPalette(withOwnDisabledColours(palette));
}

} // namespace ownpalette

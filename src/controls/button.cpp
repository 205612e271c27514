/*
 * Sets up a push button with its name, place, caption and font. It recolours the face through
 * ownpalette and lets Enter click it.
 */
#include "button.h"

#include "ownpalette.h"
#include "presskeys.h"

Button::Button(QWidget* parent, const char* name, const QRect& place, const QString& caption,
               const QFont& font)
    : QPushButton(caption, parent)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(place);
    setFont(font);
    setAutoDefault(false);
    ownpalette::set(this, palette());
}

void Button::setBackColor(VbColor color)
{
    QPalette p = palette();
    p.setColor(QPalette::Button, vbcolor::toQColor(color));
    ownpalette::set(this, p);
}

// Enter presses the focused button as Space does; no button is the default.
void Button::keyPressEvent(QKeyEvent* event)
{
    if (isEnterKey(event)) {
        // A disabled button still swallows Enter without clicking, so the key reaches no other
        // control.
        if (isEnabled()) {
            click();
        }
        return;
    }
    QPushButton::keyPressEvent(event);
}

#include "textbox.h"

#include "ownpalette.h"

#include <QFocusEvent>

TextBox::TextBox(QWidget* parent, const char* name, const QRect& place, const QString& text,
                 const QFont& font, int looks)
    : QLineEdit(text, parent)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(place);
    setFont(font);
    setFrame(!(looks & Borderless));
    if (looks & Centred) {
        setAlignment(Qt::AlignCenter);
    }
    if (looks & ReadOnly) {
        setReadOnly(true);
        setCursor(Qt::ArrowCursor);
    }
    if (looks & Borderless) {
        setTextMargins(0, 0, 0, 0);
        setStyleSheet(QStringLiteral("QLineEdit { background: white; border: none; padding: 0; }"));
    }
    setAccessibleName(QString::fromLatin1(name));
    ownpalette::set(this, palette());
    connect(this, &QLineEdit::textChanged, this, &TextBox::showStartUnlessFocused);
    showStartUnlessFocused();
}

void TextBox::showStartUnlessFocused()
{
    // The window's focus, not the application's: typing goes on in a box
    // whose window is not the active one for a moment.
    if (window()->focusWidget() != this || !isEnabled()) {
        setCursorPosition(0);
    }
}

void TextBox::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        showStartUnlessFocused();
    }
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A context menu over the box or another window in front leaves the
    // typing where it was.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
        showStartUnlessFocused();
    }
}

#include "textbox.h"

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
}

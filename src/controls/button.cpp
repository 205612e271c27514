#include "button.h"

Button::Button(QWidget* parent, const char* name, const QRect& place, const QString& caption,
               const QFont& font)
    : QPushButton(caption, parent)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(place);
    setFont(font);
    setAutoDefault(false);
}

void Button::setBackColor(VbColor color)
{
    QPalette p = palette();
    p.setColor(QPalette::Button, vbcolor::toQColor(color));
    setPalette(p);
}

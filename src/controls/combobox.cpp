#include "combobox.h"

#include <QLineEdit>

ComboBox::ComboBox(QWidget* parent, const char* name, const QRect& place, Kind kind)
    : QComboBox(parent)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(place);
    setEditable(kind == WithEditField);
    // Items keep the order they are added in.
    setInsertPolicy(QComboBox::InsertAtBottom);
    setCurrentIndex(-1);
}

void ComboBox::setText(const QString& text)
{
    if (QLineEdit* edit = lineEdit()) {
        edit->setText(text);
    }
}

/*
 * Wraps QComboBox with the handlers' list operations and a PickList view. On Xwayland the list
 * opens as an InWindowList inside the game's window instead of Qt's popup, and hidePopup closes
 * whichever is open.
 */
#include "combobox.h"

#include "inwindowlist.h"
#include "ownpalette.h"
#include "picklist.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

ComboBox::ComboBox(QWidget* parent, const char* name, const QRect& place, Kind kind)
    : QComboBox(parent)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(place);
    setEditable(kind == WithEditField);
    // The style's item look belongs to the list Qt made; it moves to ours.
    QAbstractItemDelegate* look = itemDelegate();
    look->setParent(this);
    setView(new PickList);
    setItemDelegate(look);
    // Items keep the order they are added in.
    setInsertPolicy(QComboBox::InsertAtBottom);
    // Starts with no item chosen, so the current text stays empty until an item is picked.
    setCurrentIndex(-1);
    ownpalette::set(this, palette());
}

void ComboBox::setText(const QString& text)
{
    if (QLineEdit* edit = lineEdit()) {
        edit->setText(text);
    }
}

void ComboBox::setColours(const QColor& back, const QColor& text)
{
    QPalette p = palette();
    p.setColor(QPalette::Button, back);
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::ButtonText, text);
    ownpalette::set(this, p);
}

bool ComboBox::listsInWindow()
{
    // -1 means no test override; 0 or 1 forces the answer.
    if (inWindowOverride_ >= 0) {
        return inWindowOverride_ == 1;
    }
    // Xwayland names its outputs so.
    static const bool xwayland =
        QGuiApplication::platformName() == QLatin1String("xcb") &&
        QGuiApplication::primaryScreen() &&
        QGuiApplication::primaryScreen()->name().startsWith(QLatin1String("XWAYLAND"));
    // Decided once per process, on the first call, and kept in a static.
    return xwayland;
}

void ComboBox::showPopup()
{
    if (!listsInWindow()) {
        QComboBox::showPopup();
        return;
    }
    // The in-window list is made on the first open and reused after that. If it is deleted, the
    // QPointer turns null and a new one is made.
    if (!inWindowList_) {
        inWindowList_ = new InWindowList(this);
    }
    inWindowList_->open();
}

void ComboBox::hidePopup()
{
    if (inWindowList_ && inWindowList_->isVisible()) {
        inWindowList_->close();
    }
    QComboBox::hidePopup();
}

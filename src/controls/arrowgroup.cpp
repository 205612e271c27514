/*
 * Watches its members' key presses and turns bare arrow keys into focus moves round the list.
 * Members are held as QPointer, so deleted ones read as null and are skipped.
 */
#include "arrowgroup.h"

#include <QKeyEvent>

ArrowGroup::ArrowGroup(QObject* owner, std::initializer_list<QWidget*> members)
    : QObject(owner), members_(members.begin(), members.end())
{
    for (QWidget* member : members) {
        member->installEventFilter(this);
    }
}

bool ArrowGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Keypad arrows count as bare. Any other modifier leaves the key to the control itself.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: moveFrom(static_cast<QWidget*>(watched), -1); return true;
    case Qt::Key_Down:
    case Qt::Key_Right: moveFrom(static_cast<QWidget*>(watched), +1); return true;
    default: return false;
    }
}

void ArrowGroup::moveFrom(QWidget* member, int step)
{
    const int count = static_cast<int>(members_.size());
    int at = 0;
    while (at < count && members_[at] != member) {
        ++at;
    }
    for (int i = 1; i < count; ++i) {
        // The double modulo keeps the index in range when going backwards. With four members, at 0
        // and step -1 gives (-1 % 4 + 4) % 4 = 3.
        QWidget* next = members_[((at + step * i) % count + count) % count];
        if (next && next->isEnabled() && next->isVisible()) {
            next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

#include "inwindowlist.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>

InWindowList::InWindowList(QComboBox* box) : box_(box)
{
    setObjectName(QStringLiteral("inWindowList"));
    setModel(box->model());
    setModelColumn(box->modelColumn());
    setItemDelegate(box->itemDelegate());
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QListView::clicked, this, &InWindowList::choose);
    hide();
}

void InWindowList::open()
{
    setParent(box_->window());
    // In the box's colours as they are now: placed in the window, outside
    // the stage, it would otherwise take the window's.
    setFont(box_->font());
    setPalette(box_->palette());
    place();
    const QModelIndex current = model()->index(box_->currentIndex(), modelColumn());
    setCurrentIndex(current);
    if (!current.isValid() && selectionModel()) {
        selectionModel()->clearCurrentIndex();
    }
    show();
    raise();
    setFocus(Qt::PopupFocusReason);
    qApp->installEventFilter(this);
}

void InWindowList::close()
{
    qApp->removeEventFilter(this);
    const bool hadFocus = hasFocus();
    hide();
    if (hadFocus && box_) {
        box_->setFocus(Qt::PopupFocusReason);
    }
}

void InWindowList::place()
{
    const int rows = model()->rowCount();
    const int frame = 2 * frameWidth();
    const int height = frame + (rows > 0 ? rows * sizeHintForRow(0) : 0);
    int widest = 0;
    for (int row = 0; row < rows; ++row) {
        widest = std::max(widest, fontMetrics().horizontalAdvance(
                                      model()->index(row, modelColumn()).data().toString()));
    }
    // As wide as the box, or as its widest item with a margin each side.
    const int width =
        std::max(box_->width(), widest + frame + 2 * fontMetrics().averageCharWidth());
    QWidget* host = parentWidget();
    const QPoint at = box_->mapTo(host, QPoint(0, 0));
    int top = at.y() + box_->height();
    if (top + height > host->height()) {
        top = std::max(0, at.y() - height);
    }
    setGeometry(at.x(), top, width, height);
}

void InWindowList::choose(const QModelIndex& index)
{
    close();
    if (box_ && index.isValid()) {
        box_->setCurrentIndex(index.row());
        emit box_->activated(index.row());
    }
}

void InWindowList::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: choose(currentIndex()); return;
    case Qt::Key_Escape: close(); return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return;
    default: PickList::keyPressEvent(event);
    }
}

void InWindowList::focusOutEvent(QFocusEvent* event)
{
    PickList::focusOutEvent(event);
    if (isVisible()) {
        close();
    }
}

bool InWindowList::eventFilter(QObject* watched, QEvent* event)
{
    // A press anywhere but on the list closes it, as a popup closes.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() && watched != this &&
        !isAncestorOf(static_cast<QWidget*>(watched))) {
        close();
        // The press that closes the list does not open it again.
        return watched == box_;
    }
    return false;
}

#include "combobox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>

namespace {

// The list a drop-down opens. Typed keys pick an item as lists do everywhere:
// a quick run of keys spells the start of an item, and the same key again
// moves on to the next item that starts with it.
class PickList : public QListView {
  public:
    void keyboardSearch(const QString& search) override
    {
        const bool goesOn = !search.isEmpty() && sinceLastKey_.isValid() &&
                            !sinceLastKey_.hasExpired(QApplication::keyboardInputInterval());
        sinceLastKey_.start();
        typed_ = goesOn ? typed_ + search : search;
        if (typed_.isEmpty() || !model() || model()->rowCount(rootIndex()) == 0) {
            return;
        }
        const bool sameKey = typed_.size() > 1 && typed_.count(typed_.front()) == typed_.size();
        // A new search and a repeated key look past the current item; a run
        // that goes on may still end on it ("1", then "10").
        const QModelIndex current = currentIndex();
        const bool skipCurrent = current.isValid() && (!goesOn || sameKey);
        const int rows = model()->rowCount(rootIndex());
        const int first = current.isValid() ? (current.row() + (skipCurrent ? 1 : 0)) % rows : 0;
        const QModelIndexList found = model()->match(
            model()->index(first, modelColumn(), rootIndex()), Qt::DisplayRole,
            sameKey ? typed_.left(1) : typed_, 1, Qt::MatchStartsWith | Qt::MatchWrap);
        if (!found.isEmpty()) {
            setCurrentIndex(found.front());
        }
    }

  protected:
    void focusInEvent(QFocusEvent* event) override
    {
        const bool noneCurrent = !currentIndex().isValid();
        QListView::focusInEvent(event);
        // A view that gains the focus makes its first item current. In an
        // open list with nothing chosen that item would then count as the
        // one typing starts after, and "1" would land on "10".
        if (noneCurrent && currentIndex().isValid()) {
            selectionModel()->clearCurrentIndex();
        }
    }

  private:
    QString typed_;
    QElapsedTimer sinceLastKey_;
};

} // namespace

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
    setCurrentIndex(-1);
}

void ComboBox::setText(const QString& text)
{
    if (QLineEdit* edit = lineEdit()) {
        edit->setText(text);
    }
}

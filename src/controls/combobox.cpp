#include "combobox.h"

#include "ownpalette.h"
#include "typeahead.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>

namespace {

// The list a drop-down opens, open or closed: typed keys pick the item whose
// text they spell.
class PickList : public QListView {
  public:
    void keyboardSearch(const QString& search) override
    {
        if (search.isEmpty() || !model()) {
            return;
        }
        QStringList items;
        for (int row = 0; row < model()->rowCount(rootIndex()); ++row) {
            items.append(model()->index(row, modelColumn(), rootIndex()).data().toString());
        }
        const bool inTime = sinceLastKey_.isValid() &&
                            !sinceLastKey_.hasExpired(QApplication::keyboardInputInterval());
        sinceLastKey_.start();
        run_ = typeahead::extend(items, run_, search, inTime);
        const int row = typeahead::pick(items, run_);
        if (row < 0) {
            // A key that starts no item changes nothing.
            run_.clear();
            return;
        }
        setCurrentIndex(model()->index(row, modelColumn(), rootIndex()));
    }

  protected:
    void focusInEvent(QFocusEvent* event) override
    {
        const bool noneCurrent = !currentIndex().isValid();
        QListView::focusInEvent(event);
        // A view that gains the focus makes its first item current: an open
        // list with nothing chosen would then take "1" on Enter alone.
        if (noneCurrent && currentIndex().isValid()) {
            selectionModel()->clearCurrentIndex();
        }
    }

  private:
    QString run_;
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

#include "picklist.h"

#include "typeahead.h"

#include <QApplication>

void PickList::keyboardSearch(const QString& search)
{
    if (search.isEmpty() || !model()) {
        return;
    }
    QStringList items;
    for (int row = 0; row < model()->rowCount(rootIndex()); ++row) {
        items.append(model()->index(row, modelColumn(), rootIndex()).data().toString());
    }
    const bool inTime =
        sinceLastKey_.isValid() && !sinceLastKey_.hasExpired(QApplication::keyboardInputInterval());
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

void PickList::focusInEvent(QFocusEvent* event)
{
    const bool noneCurrent = !currentIndex().isValid();
    QListView::focusInEvent(event);
    // A view that gains the focus makes its first item current: an open
    // list with nothing chosen would then take "1" on Enter alone.
    if (noneCurrent && currentIndex().isValid()) {
        selectionModel()->clearCurrentIndex();
    }
}

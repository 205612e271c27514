#pragma once

#include <QElapsedTimer>
#include <QListView>

// The list a drop-down opens, open or closed: typed keys pick the item whose
// text they spell.
class PickList : public QListView {
  public:
    void keyboardSearch(const QString& search) override;

  protected:
    void focusInEvent(QFocusEvent* event) override;

  private:
    QString run_;
    QElapsedTimer sinceLastKey_;
};

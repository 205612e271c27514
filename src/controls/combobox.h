#pragma once

#include <QComboBox>
#include <QPointer>

class InWindowList;

// A drop-down list with the list operations the handlers use.
class ComboBox : public QComboBox {
    Q_OBJECT
  public:
    enum Kind { WithEditField, ListOnly };

    ComboBox(QWidget* parent, const char* name, const QRect& place, Kind kind);

    void addItem(const QString& text) { QComboBox::addItem(text); }
    void removeItem(int position) { QComboBox::removeItem(position); }
    QString list(int position) const { return itemText(position); }
    int listIndex() const { return currentIndex(); }
    void setListIndex(int position) { setCurrentIndex(position); }
    int listCount() const { return count(); }
    QString text() const { return currentText(); }
    void setText(const QString& text);
    // The face and list in one colour, the text in another.
    void setColours(const QColor& back, const QColor& text);

    void showPopup() override;
    void hidePopup() override;

    // Lists open inside the game's window rather than as windows of their
    // own: through Xwayland, where those are misplaced or hidden. Tests
    // switch it on elsewhere.
    static bool listsInWindow();
    static void setListsInWindow(bool inWindow) { inWindowOverride_ = inWindow ? 1 : 0; }

  private:
    QPointer<InWindowList> inWindowList_;
    static inline int inWindowOverride_ = -1;
};

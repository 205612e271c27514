#pragma once

#include "picklist.h"

#include <QPointer>

class QComboBox;

// A drop-down's list opened inside its own window, under the box (above it
// where the window ends first). Through Xwayland a list opened as a window
// of its own is placed where the X server believes the game's window to be,
// which the compositor does not tell it, and under weston a full-screen
// window covers it altogether; a bare Qt window with one combo box shows
// both. A list inside the window is drawn with the window.
class InWindowList : public PickList {
    Q_OBJECT
  public:
    explicit InWindowList(QComboBox* box);

    void open();
    void close();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void choose(const QModelIndex& index);
    void place();

    QPointer<QComboBox> box_;
};

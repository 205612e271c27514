#pragma once

#include <QLineEdit>

// A one-line text box; the clock is one the player can focus but not edit.
// Without the focus it shows the start of its text, so that a number too
// long for it reads from its first digit, not from where typing stopped.
class TextBox : public QLineEdit {
    Q_OBJECT
  public:
    enum Look { Standard = 0, Borderless = 1, Centred = 2, ReadOnly = 4 };

    TextBox(QWidget* parent, const char* name, const QRect& place, const QString& text,
            const QFont& font, int looks = Standard);

  protected:
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void showStartUnlessFocused();
};

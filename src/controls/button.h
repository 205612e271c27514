#pragma once

#include "common/vbcolor.h"

#include <QPushButton>

class Button : public QPushButton {
    Q_OBJECT
  public:
    Button(QWidget* parent, const char* name, const QRect& place, const QString& caption,
           const QFont& font);

    QString caption() const { return text(); }
    // The graphical style: a plain face in the given colour.
    void setBackColor(VbColor color);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

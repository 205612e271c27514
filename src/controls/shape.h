#pragma once

#include "common/vbcolor.h"

#include <QWidget>
#include <optional>

// A rectangle beneath the other controls: an optional solid fill and a border
// of the given width drawn inside the rectangle.
class Shape : public QWidget {
    Q_OBJECT
  public:
    Shape(QWidget* parent, const char* name, const QRect& place, std::optional<VbColor> fill,
          int borderWidth, VbColor borderColor, int cornerRadius = 0);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::optional<VbColor> fill_;
    int borderWidth_;
    VbColor borderColor_;
    int cornerRadius_;
};

// A one-pixel line from one point to another (horizontal or vertical).
class Line : public QWidget {
    Q_OBJECT
  public:
    Line(QWidget* parent, const char* name, QPoint from, QPoint to, VbColor color);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    VbColor color_;
};

// A container with a plain background colour. While the keyboard's focus is
// inside it, Tab goes round its own controls only, as the panel covers what
// lies beneath it, and Esc asks for it to be closed.
class Panel : public QWidget {
    Q_OBJECT
  public:
    Panel(QWidget* parent, const char* name, const QRect& place, VbColor background);

  signals:
    void escapePressed();

  protected:
    // The panel is a control of its own: the mouse over it is not over the screen.
    void mouseMoveEvent(QMouseEvent*) override {}
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
};

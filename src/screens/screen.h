#pragma once

#include <QPixmap>
#include <QWidget>
#include <initializer_list>

// One page of the game window, 800 x 580: background colour, the background
// picture chosen at start-up, and the screen's controls as named members.
class Screen : public QWidget {
    Q_OBJECT
  public:
    Screen(QWidget* parent, const char* name);

    void setBackgroundPicture(const QPixmap& picture);
    QPixmap backgroundPicture() const { return background_; }

    // The control that takes the focus when the screen is shown.
    QWidget* firstFocus() const { return firstFocus_; }

  signals:
    // The mouse moved over the screen's own surface, not over a control.
    void mouseMoved();

  protected:
    // Windowed controls above labels, pictures and lines; shapes beneath all.
    void arrangeDepth();
    void setTabOrder(std::initializer_list<QWidget*> order);

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    QPixmap background_;
    QWidget* firstFocus_ = nullptr;
};

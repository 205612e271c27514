#pragma once

#include <QPixmap>
#include <QWidget>
#include <initializer_list>
#include <vector>

// One page of the game window, 800 x 580: background colour, the background
// picture chosen at start-up, and the screen's controls as named members.
class Page : public QWidget {
    Q_OBJECT
  public:
    Page(QWidget* parent, const char* name);

    void setBackgroundPicture(const QPixmap& picture);
    QPixmap backgroundPicture() const { return background_; }

    // The controls that can take the focus, in the order Tab visits them;
    // the first has it when the screen is first shown.
    const std::vector<QWidget*>& tabOrder() const { return tabOrder_; }

  signals:
    // The mouse moved over the screen's own surface, not over a control.
    void mouseMoved();

  protected:
    // Windowed controls above labels, pictures and lines; shapes beneath all.
    void arrangeDepth();
    void setTabOrder(std::initializer_list<QWidget*> order);

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    QPixmap background_;
    std::vector<QWidget*> tabOrder_;
};

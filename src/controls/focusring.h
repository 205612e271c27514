#pragma once

#include <QPointer>
#include <QWidget>

// The keyboard's focus drawn as a ring round the focused control, above
// every control of its screen, so that no frame or picture can hide it.
class FocusRing : public QWidget {
    Q_OBJECT
  public:
    static constexpr int width = 2;
    // The game's own green, the colour of a menu item under the pointer.
    static const QColor colour;

    FocusRing();

    // Rings the control, drawn on the given page; nothing hides the ring.
    void ring(QWidget* control, QWidget* page);
    void clear();
    QWidget* ringed() const { return control_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPointer<QWidget> control_;
};

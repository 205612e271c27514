#pragma once

#include <QStringList>
#include <QWidget>

// Tells a screen-reader player what happens (a goal, the final whistle, a
// payout) without moving the focus. It is a notification on the
// accessibility bus that appears anew with each text: Qt 6.4 has no
// announcement event, and Orca reads a notification as soon as it shows.
// It draws nothing and takes neither the mouse nor the keys.
class Announcer : public QWidget {
    Q_OBJECT
  public:
    // The one announcer of the widget's window, made on first use.
    static Announcer& of(QWidget* widget);

    // Texts given in the same turn of the event loop are read as one, in
    // order, so that none is cut off by the next.
    void announce(const QString& text);

    // Everything announced so far, at once, in order.
    const QStringList& history() const { return history_; }

  signals:
    // The text went out on the bus.
    void announced(const QString& text);

  private:
    explicit Announcer(QWidget* window);
    void flush();

    QStringList pending_;
    QStringList history_;
};

#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <initializer_list>
#include <vector>

// Controls among which the arrow keys move the focus, round the group:
// Up and Left to the one before, Down and Right to the one after, skipping
// those that cannot take the focus now.
class ArrowGroup : public QObject {
    Q_OBJECT
  public:
    ArrowGroup(QObject* owner, std::initializer_list<QWidget*> members);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void moveFrom(QWidget* member, int step);

    std::vector<QPointer<QWidget>> members_;
};

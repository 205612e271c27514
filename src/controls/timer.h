#pragma once

#include <QObject>
#include <QTimer>

// A match timer: 100 ms, precise, switched by Enabled. Tests switch real
// ticks off and call the tick handler themselves.
class Timer : public QObject {
    Q_OBJECT
  public:
    Timer(QObject* parent, const char* name, int intervalMs);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    static void setRealTicks(bool on) { realTicks_ = on; }

  signals:
    void timeout();

  private:
    QTimer timer_;
    bool enabled_ = false;
    static inline bool realTicks_ = true;
};

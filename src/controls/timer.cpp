/*
 * Forwards a precise QTimer's timeout as this object's signal; setEnabled records the switch
 * separately from whether the timer runs.
 */
#include "timer.h"

Timer::Timer(QObject* parent, const char* name, int intervalMs) : QObject(parent)
{
    setObjectName(QString::fromLatin1(name));
    timer_.setInterval(intervalMs);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::timeout);
}

void Timer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    // With real ticks off, isEnabled still reports true, but nothing fires until a caller invokes
    // the tick handler.
    if (enabled && realTicks_) {
        timer_.start();
    } else {
        timer_.stop();
    }
}

/*
 * Keeps one hidden, one-pixel notification widget per window, found among the window's direct
 * children or made on first use. announce() queues texts, and a zero-time timer sends them out
 * together as the widget's accessible name.
 */
#include "announcer.h"

#include "spoken.h"

#include <QTimer>

Announcer::Announcer(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("announcer"));
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    spoken::role(this, QAccessible::Notification);
    hide();
}

Announcer& Announcer::of(QWidget* widget)
{
    QWidget* window = widget->window();
    if (auto* found = window->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly)) {
        return *found;
    }
    return *new Announcer(window);
}

void Announcer::announce(const QString& text)
{
    if (text.isEmpty()) {
        return;
    }
    history_.append(text);
    // Only the first text of a turn starts the timer. Later ones join pending_ and go out in the
    // same flush, joined by spaces.
    if (pending_.isEmpty()) {
        QTimer::singleShot(0, this, &Announcer::flush);
    }
    pending_.append(text);
}

void Announcer::flush()
{
    const QString text = pending_.join(QLatin1Char(' '));
    pending_.clear();
    // Hidden, renamed, shown: the reader hears the new name as it appears.
    hide();
    setAccessibleName(text);
    show();
    emit announced(text);
}

/*
 * Watches the raw X events Qt reads and queues the handler when a DestroyNotify names the watched
 * window. The filter is installed for the object's whole lifetime and never consumes an event, so
 * Qt still sees every one.
 */
#include "windowlosswatch.h"

#include <QCoreApplication>
#include <QWidget>

#include <xcb/xproto.h>

WindowLossWatch::WindowLossWatch(const QWidget& window, std::function<void()> handler)
    : window_(window), handler_(std::move(handler))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowLossWatch::~WindowLossWatch() { QCoreApplication::instance()->removeNativeEventFilter(this); }

bool WindowLossWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit of response_type marks an event sent by another client; masking it lets a sent
    // DestroyNotify count too.
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) {
        return false;
    }
    const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
    if (window_.internalWinId() && destroyed->window == window_.internalWinId()) {
        // Not inside the toolkit's own event reading: after it, on the loop.
        QMetaObject::invokeMethod(QCoreApplication::instance(), handler_, Qt::QueuedConnection);
    }
    return false;
}

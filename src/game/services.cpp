/*
 * Builds the real desktop services: a detached start for programs, the desktop's URL handler for
 * addresses, and an exit of the event loop with status 0.
 */
#include "detachedstart.h"
#include "game.h"

#include <QCoreApplication>
#include <QDesktopServices>

Services Services::desktop()
{
    Services services;
    services.startProgram = &startDetached;
    services.openUrl = [](const QUrl& address) { return QDesktopServices::openUrl(address); };
    services.quit = [] { QCoreApplication::exit(0); };
    return services;
}

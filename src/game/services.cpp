#include "game.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>

Services Services::desktop()
{
    Services services;
    services.startProgram = [](const QString& program) {
        return QProcess::startDetached(program, {});
    };
    services.openUrl = [](const QUrl& address) { QDesktopServices::openUrl(address); };
    services.quit = [] { QCoreApplication::exit(0); };
    return services;
}

#include "app.h"
#include "commandline.h"
#include "datafolder.h"
#include "display/nulldisplaymodes.h"
#include "display/x11displaymodes.h"
#include "menu/handlers.h"
#include "process/displaycheck.h"
#include "process/filelimit.h"
#include "process/ownedpath.h"
#include "process/runtimewarning.h"
#include "process/singleinstance.h"
#include "process/standardstreams.h"
#include "process/terminationsignals.h"
#include "process/windowlosswatch.h"
#include "screens/stage.h"
#include "window/gamewindow.h"
#include "window/scaling.h"

#include <QApplication>
#include <QFile>
#include <algorithm>
#include <cstdio>

namespace {

std::unique_ptr<DisplayModes> displayModes(const CommandLine& commandLine)
{
    if (!commandLine.windowed && QGuiApplication::platformName() == QLatin1String("xcb")) {
        // Another user's program would run as the player: without the guard
        // the display is not switched.
        const OwnedPath guard = checkOwnership(programFolder() + QStringLiteral("/ventolo-guard"));
        if (!guard.owned()) {
            std::fprintf(stderr,
                         "Ventolo: %s Hlídače displeje %s proto hra nespustí a displej "
                         "nepřepne.\n",
                         guard.whyForeign().toUtf8().constData(), guard.path.toUtf8().constData());
        } else if (auto x11 =
                       X11DisplayModes::create(QFile::encodeName(guard.path).toStdString())) {
            return x11;
        }
    }
    return std::make_unique<NullDisplayModes>();
}

} // namespace

int main(int argc, char* argv[])
{
    openClosedStandardStreams();
    rememberProgramFolder();
    const CommandLine commandLine =
        parseCommandLine(std::vector<std::string_view>(argv + std::min(argc, 1), argv + argc));
    if (const auto status = answerWithoutPlaying(commandLine)) {
        return *status;
    }
    if (programFolder().isEmpty()) {
        std::fputs("Ventolo: nelze zjistit, ve které složce hra leží (/proc není k dispozici), "
                   "hra proto končí.\n",
                   stderr);
        return 1;
    }
    if (!enoughOpenFiles()) {
        return 1;
    }
    catchTerminationSignals();
    warnOnceOfNoRuntimeFolder();
    dropUnsoundScaleFactor();
    chooseScaling(commandLine.windowed);
    NoDisplayWatch noDisplay;
    QApplication application(argc, argv);
    noDisplay.started();
    // A steady caret: a blinking one would wake the game twice a second
    // while the player only looks at the screen.
    QApplication::setCursorFlashTime(0);
    int refused = 0;
    const auto instance = SingleInstance::claim(&refused);
    if (!instance) {
        if (refused) {
            MessageBoxSink().show(noLockMessage());
        }
        return refused;
    }
    auto messages = std::make_unique<MessageBoxSink>();
    MessageBoxSink& boxes = *messages;
    const QString data = dataFolder();
    App app({Services::desktop(),
             displayModes(commandLine),
             std::move(messages),
             {},
             roster::Files::in(data),
             data + QStringLiteral("/res.exe"),
             commandLine.windowed});
    boxes.setParent(&app.stage());
    const auto konec = [&app] { app.stage().dispatch([&app] { menu_konec_Click(app.shell()); }); };
    const TerminationNotifier caught(konec);
    const WindowLossWatch windowLoss(app.window(), konec);
    instance->answerWith(app.window());
    // A signal that came while the game was being built ends it before it
    // touches the display.
    if (terminationPending()) {
        return 0;
    }
    // Scaled to nothing or past what the display takes, the window would
    // never be shown while the game held the display's lock.
    if (!pageFitsAWindow(app.window().devicePixelRatioF())) {
        std::fputs("Ventolo: okno hry nelze při tomto měřítku vytvořit (QT_SCALE_FACTOR, "
                   "QT_SCREEN_SCALE_FACTORS), hra proto končí.\n",
                   stderr);
        return 1;
    }
    if (!app.start()) {
        return 1;
    }
    return application.exec();
}

/*
 * Starts the game. Before Qt starts it handles the command line, signals and scaling. It then
 * makes sure only one instance runs and builds the App with desktop services. A termination signal
 * or the loss of the window ends the game through the menu's exit handler. Finally it runs the
 * start-up and the event loop.
 */
#include "app.h"
#include "commandline.h"
#include "datafolder.h"
#include "display/nulldisplaymodes.h"
#include "display/x11displaymodes.h"
#include "displaycheck.h"
#include "menuhandlers.h"
#include "runtimewarning.h"
#include "scaling.h"
#include "screens/gamewindow.h"
#include "screens/stage.h"
#include "singleinstance.h"
#include "standardstreams.h"
#include "terminationsignals.h"
#include "windowlosswatch.h"

#include <QApplication>
#include <QFile>
#include <algorithm>

namespace {

// Real display-mode switching is used only when the game is not windowed, runs on xcb and the X11
// backend can be created with the guard beside the binary. In every other case, the null backend
// is used.
std::unique_ptr<DisplayModes> displayModes(const CommandLine& commandLine)
{
    if (!commandLine.windowed && QGuiApplication::platformName() == QLatin1String("xcb")) {
        const QString guard =
            QCoreApplication::applicationDirPath() + QStringLiteral("/ventolo-guard");
        if (auto x11 = X11DisplayModes::create(QFile::encodeName(guard).toStdString())) {
            return x11;
        }
    }
    return std::make_unique<NullDisplayModes>();
}

} // namespace

int main(int argc, char* argv[])
{
    openClosedStandardStreams();
    const CommandLine commandLine =
        parseCommandLine(std::vector<std::string_view>(argv + std::min(argc, 1), argv + argc));
    // Some options are answered without playing; their exit status is returned here.
    if (const auto status = answerWithoutPlaying(commandLine)) {
        return *status;
    }
    catchTerminationSignals();
    warnOnceOfNoRuntimeFolder();
    chooseScaling(commandLine.windowed);
    NoDisplayWatch noDisplay;
    QApplication application(argc, argv);
    noDisplay.started();
    // A steady caret: a blinking one would wake the game twice a second
    // while the player only looks at the screen.
    QApplication::setCursorFlashTime(0);
    const auto instance = SingleInstance::claim();
    // No claim means another instance already runs, and this start ends quietly with status 0.
    if (!instance) {
        return 0;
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
    // The message boxes get the stage as parent. boxes is a plain reference that stays valid
    // because the App now owns the sink.
    boxes.setParent(&app.stage());
    // Both signals and window loss end through the same menu exit handler, which restores the
    // recorded display size before quitting. It goes through dispatch to run on the stage's queue.
    const auto konec = [&app] { app.stage().dispatch([&app] { menu_konec_Click(app.shell()); }); };
    const TerminationNotifier caught(konec);
    const WindowLossWatch windowLoss(app.window(), konec);
    instance->answerWith(app.window());
    // A signal that came while the game was being built ends it before it
    // touches the display.
    if (terminationPending()) {
        // Ends quietly with status 0, the same as a second instance.
        return 0;
    }
    if (!app.start()) {
        // Status 1 means the start-up refused to go on after showing its message.
        return 1;
    }
    return application.exec();
}

#include "app.h"
#include "commandline.h"
#include "displaycheck.h"
#include "menuhandlers.h"
#include "nulldisplaymodes.h"
#include "screens/stage.h"
#include "terminationsignals.h"
#include "x11displaymodes.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>

namespace {

std::unique_ptr<DisplayModes> displayModes(const CommandLine& commandLine)
{
    if (!commandLine.windowed && QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (auto x11 = X11DisplayModes::create()) {
            return x11;
        }
    }
    return std::make_unique<NullDisplayModes>();
}

} // namespace

int main(int argc, char* argv[])
{
    const CommandLine commandLine =
        parseCommandLine(std::vector<std::string_view>(argv + std::min(argc, 1), argv + argc));
    if (const auto status = answerWithoutPlaying(commandLine)) {
        return *status;
    }
    if (!displayReachable()) {
        std::fputs("Ventolo: není k dispozici žádný displej (nastavte DISPLAY nebo hru spusťte "
                   "pod Xvfb).\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    // A steady caret: a blinking one would wake the game twice a second
    // while the player only looks at the screen.
    QApplication::setCursorFlashTime(0);
    auto messages = std::make_unique<MessageBoxSink>();
    MessageBoxSink& boxes = *messages;
    App app({Services::desktop(), displayModes(commandLine), std::move(messages), {}, {}});
    boxes.setParent(&app.stage());
    onTerminationSignals(
        [&app] { app.stage().dispatch([&app] { menu_konec_Click(app.game()); }); });
    if (!app.start()) {
        return 1;
    }
    return application.exec();
}

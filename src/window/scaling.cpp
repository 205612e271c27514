#include "scaling.h"

#include "display/desktopprobe.h"

#include <QByteArray>
#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

struct Setting {
    const char* name;
    bool wasSet;
    QByteArray value;
};

std::vector<Setting>& desktopSettings()
{
    static std::vector<Setting> settings;
    return settings;
}

// Sets the variable, or removes it when value is null, keeping the desktop's.
void override(const char* name, const char* value)
{
    desktopSettings().push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    if (value) {
        qputenv(name, value);
    } else {
        qunsetenv(name);
    }
}

void restoreDesktopSettings()
{
    auto& settings = desktopSettings();
    for (auto it = settings.rbegin(); it != settings.rend(); ++it) {
        if (it->wasSet) {
            qputenv(it->name, it->value);
        } else {
            qunsetenv(it->name);
        }
    }
    settings.clear();
}

} // namespace

void chooseScaling(bool windowed)
{
    // A player who asks for a window on the desktop keeps the desktop's scale.
    if (!windowed && x11Desktop() && gameOutputLists(800, 600)) {
        useDesignPixels();
    }
}

void dropUnsoundScaleFactor()
{
    const QByteArray given = qgetenv("QT_SCALE_FACTOR");
    if (given.isNull()) {
        return;
    }
    // Read as Qt reads it.
    bool number = false;
    const double factor = given.toDouble(&number);
    if (number && std::isfinite(factor) && factor >= 0.25 && factor <= 8.0) {
        return;
    }
    QByteArray shown = given.left(40);
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            c = '?';
        }
    }
    std::fprintf(stderr,
                 "Ventolo: QT_SCALE_FACTOR=%s nedává smysl (čeká se číslo od 0.25 do 8), hra "
                 "ho nepoužije.\n",
                 shown.constData());
    qunsetenv("QT_SCALE_FACTOR");
}

bool pageFitsAWindow(double devicePixelRatio)
{
    constexpr double widest = 32767;
    const double width = 800 * devicePixelRatio;
    const double height = 600 * devicePixelRatio;
    return std::isfinite(devicePixelRatio) && width >= 1 && width <= widest && height >= 1 &&
           height <= widest;
}

void useDesignPixels()
{
    // Xft.dpi and the desktop's scale factors would enlarge the window.
    override("QT_ENABLE_HIGHDPI_SCALING", "0");
    override("QT_SCALE_FACTOR", nullptr);
    override("QT_SCREEN_SCALE_FACTORS", nullptr);
    // Unscaled, the fonts given in points (message boxes) would still grow
    // with Xft.dpi; Qt reads this as it creates the screens.
    override("QT_FONT_DPI", "96");
    qAddPreRoutine(restoreDesktopSettings);
}

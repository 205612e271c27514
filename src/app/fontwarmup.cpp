#include "fontwarmup.h"

#include "controls/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <system_error>

namespace {

void warmUp()
{
    QFontDatabase::families();
    // Fallback lists are kept per family and script: the menu's items are
    // Czech text, that is Latin script, in Courier New.
    QFontMetrics(fonts::courier(26.25)).horizontalAdvance(QStringLiteral("Přátelák"));
}

} // namespace

FontWarmUp::FontWarmUp()
{
    if (!qGuiApp) {
        return;
    }
    try {
        thread_ = std::jthread(warmUp);
    } catch (const std::system_error&) {
        // No thread to be had (the player's process limit): the first frame
        // would read the fonts anyway, so they are read here.
        warmUp();
    }
}

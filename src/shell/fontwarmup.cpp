#include "fontwarmup.h"

#include "controls/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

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
    if (qGuiApp) {
        thread_ = std::jthread(warmUp);
    }
}

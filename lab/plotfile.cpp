/*
 * Writes the league picture through a QSaveFile that is opened when the object is built, so
 * problem() can report an unwritable path before any play. save() later draws the picture and
 * commits it, so an older file at the path gives way only to a complete PNG.
 */
#include "plotfile.h"

#include "leagueplot.h"

#include <QGuiApplication>

namespace lab {

PlotFile::PlotFile(const QString& path) : file_(path) { file_.open(QIODevice::WriteOnly); }

std::optional<QString> PlotFile::problem() const
{
    if (file_.isOpen()) {
        return std::nullopt;
    }
    return QStringLiteral("cannot write %1: %2").arg(file_.fileName(), file_.errorString());
}

std::optional<QString> PlotFile::save(const QVector<Club>& clubs, const QVector<Fixture>& fixtures,
                                      Mode mode, std::uint64_t matchesPerPair)
{
    // Fonts need a QGuiApplication; -platform wins over QT_QPA_PLATFORM, so
    // the picture never looks for a display.
    std::optional<QGuiApplication> application;
    int argc = 3;
    char program[] = "ventolo-sim";
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    char* argv[] = {program, platformOption, offscreen, nullptr};
    // Qt allows one application object, so one is made here only when none exists yet, and the one
    // made here is destroyed when save returns.
    if (!QGuiApplication::instance()) {
        application.emplace(argc, argv);
    }
    const QImage picture = leagueplot::draw(clubs, fixtures, mode, matchesPerPair);
    // A failed save skips the commit, so the QSaveFile discards its partial output and any older
    // file at the path stays as it was.
    if (!picture.save(&file_, "PNG") || !file_.commit()) {
        return QStringLiteral("cannot write %1: %2").arg(file_.fileName(), file_.errorString());
    }
    return std::nullopt;
}

} // namespace lab

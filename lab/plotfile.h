#pragma once

#include "league.h"
#include "match.h"

#include <QSaveFile>
#include <optional>

namespace lab {

// The file of the league picture. It is opened before the league is played,
// so a path that cannot be written is refused at once rather than after the
// run, and it takes the place of an older file only once the picture is
// complete.
class PlotFile {
  public:
    explicit PlotFile(const QString& path);

    // Why the file cannot be written; none when it can.
    std::optional<QString> problem() const;

    // Draws the league on the offscreen platform, which needs no display, and
    // writes it as PNG; why that failed, if it did.
    std::optional<QString> save(const QVector<Club>& clubs, const QVector<Fixture>& fixtures,
                                Mode mode, std::uint64_t matchesPerPair);

  private:
    QSaveFile file_;
};

} // namespace lab

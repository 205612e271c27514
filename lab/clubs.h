#pragma once

#include <QString>
#include <QVector>
#include <variant>

namespace lab {

struct Club {
    QString name;
    int quality = 0;
};

struct RosterError {
    QString message;
};

// The sixteen clubs of data/tvh.tip and data/ktvh.tip under the working
// directory, read with the game's own line reader.
std::variant<QVector<Club>, RosterError> readClubs();

} // namespace lab

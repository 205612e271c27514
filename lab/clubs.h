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

// The sixteen clubs of tvh.tip and ktvh.tip in the roster folder, read with
// the game's own line reader.
std::variant<QVector<Club>, RosterError> readClubs(const QString& folder);

// The roster folder: data/ in the working directory when it holds the names,
// else the roster installed with the game beside this program, else data/
// again, so that the message names the folder the player meant.
QString rosterFolder();

} // namespace lab

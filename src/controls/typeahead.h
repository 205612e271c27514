#pragma once

#include <QString>
#include <QStringList>

// Keys typed into a list pick the item whose text they spell: "1" is "1",
// "1" then "0" in one quick run is "10", whatever the list showed before.
namespace typeahead {

// The item the run of typed keys picks: the one whose text it is, else the
// first that starts with it; -1 when no item starts with it.
int pick(const QStringList& items, const QString& typed);

// The run once the next key has come: it goes on when the key came soon
// enough and the longer run still starts an item, else the key starts anew.
QString extend(const QStringList& items, const QString& run, const QString& key, bool inTime);

} // namespace typeahead

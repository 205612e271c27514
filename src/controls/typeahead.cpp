/*
 * Matches typed keys against item texts, with an exact match first and then the first
 * case-insensitive prefix match.
 */
#include "typeahead.h"

namespace typeahead {

int pick(const QStringList& items, const QString& typed)
{
    if (typed.isEmpty()) {
        return -1;
    }
    // An exact match beats an earlier prefix match: with items "10" and "1", typing "1" picks
    // index 1, not 0.
    const int same = items.indexOf(typed);
    if (same >= 0) {
        return same;
    }
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].startsWith(typed, Qt::CaseInsensitive)) {
            return i;
        }
    }
    return -1;
}

QString extend(const QStringList& items, const QString& run, const QString& key, bool inTime)
{
    // Otherwise the key alone starts a new run, even if it picks nothing.
    if (inTime && !run.isEmpty() && pick(items, run + key) >= 0) {
        return run + key;
    }
    return key;
}

} // namespace typeahead

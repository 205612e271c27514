#pragma once

#include "display/crtcdisplaymodes.h"

#include <QList>
#include <QTest>
#include <optional>
#include <utility>

// A monitor as RandR lists it: modes in the orientation its output drives
// them, turned a quarter on the way to the screen when sideways.
class FakeCrtc : public Crtc {
  public:
    std::vector<Mode> offered;
    unsigned long shownMode = 0;
    bool turned = false;
    QList<unsigned long> switches;
    // The display guard the game started: the mode to put back, and the
    // game's mode that it replaces.
    std::optional<std::pair<unsigned long, unsigned long>> guarded;

    State read() override
    {
        State state{offered, std::nullopt, turned};
        for (const Mode& mode : offered) {
            if (mode.id == shownMode) {
                state.current = mode;
            }
        }
        return state;
    }
    void setMode(const Mode& mode) override
    {
        switches << mode.id;
        shownMode = mode.id;
    }
    void guard(const Mode& gameMode) override
    {
        QVERIFY2(!guarded, "a second guard");
        guarded = {shownMode, gameMode.id};
    }

    // The game has ended, however it ended: its guard puts the mode it saw
    // back if the game's mode is still shown.
    void gameEnds()
    {
        if (guarded && shownMode == guarded->second) {
            shownMode = guarded->first;
        }
    }
};

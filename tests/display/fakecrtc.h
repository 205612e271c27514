#pragma once

#include "display/crtcdisplaymodes.h"

#include <QList>

// A monitor as RandR lists it: modes in the orientation its output drives
// them, turned a quarter on the way to the screen when sideways.
class FakeCrtc : public Crtc {
  public:
    std::vector<Mode> offered;
    unsigned long shownMode = 0;
    bool turned = false;
    QList<unsigned long> switches;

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
};

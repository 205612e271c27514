#pragma once

#include "display/displaymodes.h"

#include <optional>
#include <stdexcept>
#include <vector>

// A display with a fixed list of modes that records every switch asked of it.
class FakeDisplayModes : public DisplayModes {
  public:
    std::vector<Mode> modes;
    std::vector<Mode> requests;
    QSize size{1024, 768};
    int throwAtIndex = -1;
    int listed = 0;

    bool listMode(std::int32_t index, Mode& mode) override
    {
        ++listed;
        if (index == throwAtIndex) {
            throw std::runtime_error("display went away");
        }
        if (index < 0 || static_cast<std::size_t>(index) >= modes.size()) {
            return false;
        }
        mode = modes[static_cast<std::size_t>(index)];
        return true;
    }
    void change(const Mode& mode) override { requests.push_back(mode); }
    // How many switches came before the game announced the way back.
    std::optional<std::size_t> backAfter;
    void switchingBack() override { backAfter = requests.size(); }
    QSize currentSize() override { return size; }
};

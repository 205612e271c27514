#pragma once

#include <QSize>
#include <cstdint>

// What the display offers and how to switch it, for the running session only.
class DisplayModes {
  public:
    struct Mode {
        std::int32_t width = 0;
        std::int32_t height = 0;
    };

    virtual ~DisplayModes() = default;

    // Mode number `index` of the current display; false after the last one.
    virtual bool listMode(std::int32_t index, Mode& mode) = 0;
    virtual void change(const Mode& mode) = 0;
    virtual QSize currentSize() = 0;
    // The game is about to put back the size it found. Only its own switch
    // is guarded: the mode shown before the way back may be one the player
    // set, and must never be put back over the size the game restores.
    virtual void switchingBack() {}
};

// Whether the current display lists a mode of exactly width x height. The
// whole list is read; a list that never ends counts as not listing it.
bool listsMode(DisplayModes& display, std::int16_t width, std::int16_t height);

// Switches the current display to exactly width x height if it lists such a
// mode, whatever its depth or refresh rate. It reports nothing: a missing
// mode or any failure inside leaves the display as it is.
void SetDisplayMode(DisplayModes& display, std::int16_t width, std::int16_t height);

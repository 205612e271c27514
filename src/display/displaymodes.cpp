#include "displaymodes.h"

#include <limits>

bool listsMode(DisplayModes& display, std::int16_t width, std::int16_t height)
{
    DisplayModes::Mode mode;
    bool found = false;
    std::int32_t counter = 0;
    bool more = true;
    // The whole list is scanned; any entry of the right size will do.
    while (more) {
        more = display.listMode(counter, mode);
        if (mode.width == width && mode.height == height) {
            found = true;
        }
        if (counter == std::numeric_limits<std::int32_t>::max()) {
            return false;
        }
        ++counter;
    }
    return found;
}

void SetDisplayMode(DisplayModes& display, std::int16_t width, std::int16_t height)
{
    try {
        if (listsMode(display, width, height)) {
            display.change({width, height});
        }
    } catch (...) {
        // Switching the display is a nicety; the game goes on without it.
    }
}

#include "displaymodes.h"

#include <limits>

void SetDisplayMode(DisplayModes& display, std::int16_t width, std::int16_t height)
{
    try {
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
                return;
            }
            ++counter;
        }
        if (found) {
            display.change({width, height});
        }
    } catch (...) {
        // Switching the display is a nicety; the game goes on without it.
    }
}

#pragma once

#include "crtcconfig.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace randr {

// What the game tells its display guard on the command line: the X display,
// the CRTC as it was before the game changed it, and the mode the game sets.
struct GuardArgs {
    std::string display;
    CrtcConfig saved;
    RRMode gameMode = 0;

    bool operator==(const GuardArgs&) const = default;
};

// DISPLAY CRTC MODE X Y ROTATION GAME-MODE OUTPUT..., numbers in decimal.
std::vector<std::string> toArguments(const GuardArgs& args);

// Empty when anything is missing, extra or not a number.
std::optional<GuardArgs> fromArguments(const std::vector<std::string_view>& arguments);

} // namespace randr

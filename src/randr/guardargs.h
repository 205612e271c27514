#pragma once

#include "crtcconfig.h"

#include <array>
#include <csignal>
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

// What a terminal sends its whole process group: Ctrl+C, Ctrl+\ and the
// hang-up. The game ends on them by itself; the guard ignores them, and the
// game starts it with them blocked until it does.
inline constexpr std::array<int, 3> terminalSignals{SIGINT, SIGQUIT, SIGHUP};

// DISPLAY CRTC MODE X Y ROTATION GAME-MODE OUTPUT..., numbers in decimal.
std::vector<std::string> toArguments(const GuardArgs& args);

// Empty when anything is missing, extra, not a number or out of its range.
std::optional<GuardArgs> fromArguments(const std::vector<std::string_view>& arguments);

} // namespace randr

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the player asked for on the command line. It is read before anything
// touches the display, so that --help and --version work without one and the
// start-up can decide the window and the scaling before the toolkit starts.
struct CommandLine {
    enum class Action { Play, ShowHelp, ShowVersion, Refuse };

    Action action = Action::Play;
    // Play in a window at the desktop's own resolution: the display mode is
    // left alone.
    bool windowed = false;
    // Why the command line was refused: one line, without the newline.
    std::string problem;
};

// The arguments after the program name.
CommandLine parseCommandLine(const std::vector<std::string_view>& arguments);

std::string helpText();
std::string versionText();

// Prints the help, the version or the problem; the exit status when the
// program ends here, none when the game is to be played.
std::optional<int> answerWithoutPlaying(const CommandLine& commandLine);

/*
 * Converts GuardArgs to command-line strings and back. fromArguments reads each field into its own
 * type, so a value out of that type's range fails instead of wrapping, and it refuses any set of
 * values that names nothing for the guard to set.
 */
#include "guardargs.h"

#include <charconv>
#include <cstdint>

namespace randr {

namespace {

template <typename Number> std::string text(Number value)
{
    // 24 characters hold any 64-bit integer in decimal with its sign, so to_chars cannot run out
    // of room.
    char buffer[24];
    const auto end = std::to_chars(std::begin(buffer), std::end(buffer), value).ptr;
    return std::string(buffer, end);
}

template <typename Number> bool read(std::string_view text, Number& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: for "12x" from_chars stops before the x, and an empty
    // text fails outright.
    return error == std::errc() && end == text.data() + text.size();
}

// A CRTC's place on the screen is 16 bits wide in the X protocol.
bool readPosition(std::string_view text, int& value)
{
    std::int16_t position = 0;
    if (!read(text, position)) {
        return false;
    }
    value = position;
    return true;
}

constexpr std::size_t fixedCount = 7;

} // namespace

std::vector<std::string> toArguments(const GuardArgs& args)
{
    const CrtcConfig& saved = args.saved;
    std::vector<std::string> out{args.display,       text(saved.crtc), text(saved.mode),
                                 text(saved.x),      text(saved.y),    text(saved.rotation),
                                 text(args.gameMode)};
    for (const RROutput output : saved.outputs) {
        out.push_back(text(output));
    }
    return out;
}

std::optional<GuardArgs> fromArguments(const std::vector<std::string_view>& arguments)
{
    // Seven fixed fields plus at least one output are needed: a CRTC with no outputs is refused,
    // as is an empty display name.
    if (arguments.size() <= fixedCount || arguments[0].empty()) {
        return std::nullopt;
    }
    GuardArgs args;
    args.display = arguments[0];
    CrtcConfig& saved = args.saved;
    if (!read(arguments[1], saved.crtc) || !read(arguments[2], saved.mode) ||
        !readPosition(arguments[3], saved.x) || !readPosition(arguments[4], saved.y) ||
        !read(arguments[5], saved.rotation) || !read(arguments[6], args.gameMode)) {
        return std::nullopt;
    }
    for (std::size_t i = fixedCount; i < arguments.size(); ++i) {
        if (!read(arguments[i], saved.outputs.emplace_back())) {
            return std::nullopt;
        }
    }
    // A zero CRTC, mode or game mode reads as a number but names nothing to set, so it is refused.
    if (!saved.crtc || !saved.mode || !args.gameMode) {
        return std::nullopt;
    }
    return args;
}

} // namespace randr

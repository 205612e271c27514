#pragma once

#include "match.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <variant>

namespace lab {

constexpr std::uint64_t defaultMatches = 1'000'000;
constexpr std::uint64_t mostMatches = 10'000'000'000;
constexpr std::uint64_t defaultSeed = 20250101;
constexpr unsigned mostThreads = 1024;
constexpr int largestQuality = 999999; // the roster allows up to six digits

struct Options {
    enum class Command { Match, League, Help };
    Command command = Command::Match;
    int homeQuality = 0;
    int awayQuality = 0;
    std::uint64_t matches = defaultMatches;
    std::uint64_t seed = defaultSeed;
    Mode mode = Mode::Friendly;
    unsigned threads = 1;
    bool json = false;
    bool csv = false;
    // Where --league draws its picture; empty for none.
    QString plot;
};

// The problem with the command line, worded for one line on stderr.
struct UsageError {
    QString message;
};

// The arguments after the program name.
std::variant<Options, UsageError> parseArguments(const QStringList& arguments);

QString helpText();

QString modeName(Mode mode);

} // namespace lab

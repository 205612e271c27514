/*
 * Command-line entry of the headless simulator: parses the arguments, then prints help, plays one
 * pair or plays the league. A run copies the options into RunSettings and attaches a progress line
 * only for terminal use. It then plays, ends the progress line and writes a table, JSON or CSV to
 * stdout. Problems go to stderr with the program name in front and end with status 2. The
 * exception is a picture that fails to save after the league was played, which ends with status 1.
 */
#include "clubs.h"
#include "league.h"
#include "options.h"
#include "plotfile.h"
#include "progress.h"
#include "report.h"
#include "runner.h"

#include <cstdio>
#include <memory>

namespace {

constexpr int failureStatus = 1;
constexpr int usageStatus = 2;

void write(std::FILE* stream, const QString& text)
{
    // Output is always UTF-8, whatever the locale, so Czech club names and arrows pass through
    // unchanged.
    std::fputs(text.toUtf8().constData(), stream);
}

int complain(const QString& problem, int status = usageStatus)
{
    write(stderr, QStringLiteral("ventolo-sim: %1\n").arg(problem));
    return status;
}

// The arguments after the program name, decoded as Qt decodes them.
QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

lab::RunSettings settingsOf(const lab::Options& options)
{
    lab::RunSettings settings;
    settings.homeQuality = options.homeQuality;
    settings.awayQuality = options.awayQuality;
    settings.mode = options.mode;
    settings.matches = options.matches;
    settings.seed = options.seed;
    settings.threads = options.threads;
    return settings;
}

// A progress line for people watching a terminal; none for programs that
// read --json or --csv, nor where stderr goes to a file or a pipe.
std::unique_ptr<lab::ProgressLine>
progressFor(const lab::Options& options, lab::RunSettings& settings, std::uint64_t totalMatches)
{
    // Machine-readable output and a redirected stderr both get no progress line, leaving stderr
    // free of progress text.
    if (options.json || options.csv || !lab::isTerminal(stderr)) {
        return nullptr;
    }
    auto line =
        std::make_unique<lab::ProgressLine>(totalMatches, stderr, lab::ProgressLine::Timing{});
    // The runner counts played matches through this pointer into the progress line, so the line
    // must outlive the run; the caller holds it until run returns.
    settings.played = &line->played();
    return line;
}

int playPair(const lab::Options& options)
{
    lab::RunSettings settings = settingsOf(options);
    auto progress = progressFor(options, settings, settings.matches);
    const lab::Summary summary = lab::summarise(lab::run(settings));
    // Destroying the line ends progress output before the result is printed.
    progress.reset();
    write(stdout,
          options.json ? lab::matchJson(options, summary) : lab::matchTable(options, summary));
    return 0;
}

int playLeague(const lab::Options& options)
{
    const auto read = lab::readClubs(lab::rosterFolder());
    if (const auto* error = std::get_if<lab::RosterError>(&read)) {
        return complain(error->message);
    }
    const auto& clubs = std::get<QVector<lab::Club>>(read);
    std::optional<lab::PlotFile> plot;
    if (!options.plot.isEmpty()) {
        // The picture file is checked before any match is played, so a path that cannot be created
        // fails at once with status 2 instead of after the whole league.
        if (const auto problem = plot.emplace(options.plot).problem()) {
            return complain(*problem);
        }
    }
    lab::RunSettings settings = settingsOf(options);
    // 16 clubs give 16 × 15 = 240 ordered pairs; the progress total is that times the matches per
    // pair.
    const auto pairs = static_cast<std::uint64_t>(clubs.size() * (clubs.size() - 1));
    auto progress = progressFor(options, settings, settings.matches * pairs);
    const auto fixtures = lab::playLeague(clubs, settings);
    progress.reset();
    if (plot) {
        if (const auto problem = plot->save(clubs, fixtures, options.mode, options.matches)) {
            return complain(*problem, failureStatus);
        }
    }
    write(stdout, options.csv ? lab::leagueCsv(fixtures) : lab::leagueTable(fixtures));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const auto parsed = lab::parseArguments(argumentsOf(argc, argv));
    if (const auto* error = std::get_if<lab::UsageError>(&parsed)) {
        return complain(error->message);
    }
    const lab::Options& options = std::get<lab::Options>(parsed);
    switch (options.command) {
    case lab::Options::Command::Help: write(stdout, lab::helpText()); return 0;
    case lab::Options::Command::League: return playLeague(options);
    case lab::Options::Command::Match: return playPair(options);
    }
    // Reached only if the command holds a value outside the three enumerators.
    return 0;
}

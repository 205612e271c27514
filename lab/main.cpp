#include "clubs.h"
#include "league.h"
#include "options.h"
#include "report.h"
#include "runner.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

constexpr int usageStatus = 2;

void write(std::FILE* stream, const QString& text)
{
    std::fputs(text.toUtf8().constData(), stream);
}

int complain(const QString& problem)
{
    write(stderr, QStringLiteral("ventolo-sim: %1\n").arg(problem));
    return usageStatus;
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

int playPair(const lab::Options& options)
{
    const lab::Summary summary = lab::summarise(lab::run(settingsOf(options)));
    write(stdout,
          options.json ? lab::matchJson(options, summary) : lab::matchTable(options, summary));
    return 0;
}

int playLeague(const lab::Options& options)
{
    const auto clubs = lab::readClubs();
    if (const auto* error = std::get_if<lab::RosterError>(&clubs)) {
        return complain(error->message);
    }
    const auto fixtures = lab::playLeague(std::get<QVector<lab::Club>>(clubs), settingsOf(options));
    write(stdout, options.csv ? lab::leagueCsv(fixtures) : lab::leagueTable(fixtures));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Only for the decoding of the arguments; the lab has no event loop.
    QCoreApplication app(argc, argv);
    const auto parsed = lab::parseArguments(QCoreApplication::arguments().mid(1));
    if (const auto* error = std::get_if<lab::UsageError>(&parsed)) {
        return complain(error->message);
    }
    const lab::Options& options = std::get<lab::Options>(parsed);
    switch (options.command) {
    case lab::Options::Command::Help: write(stdout, lab::helpText()); return 0;
    case lab::Options::Command::League: return playLeague(options);
    case lab::Options::Command::Match: return playPair(options);
    }
    return 0;
}

/*
 * Turns the summaries of one pair, or the fixtures of a league, into printed text. Tables use four
 * fixed decimals and mark each bet whose return is above 1. JSON and CSV use the shortest text
 * that reads back as the same double, so a reader gets the exact sums. The league texts keep the
 * fixtures in the order they are given.
 */
#include "report.h"

#include <charconv>

namespace lab {
namespace {

// Tests find a profitable row by this ending, so its text and place at the end of the row both
// matter.
const QString profitMark = QStringLiteral(" *");

// The shortest text that reads back as the same double: valid JSON and CSV.
QString exact(double value)
{
    // 32 bytes is more than the longest shortest form of a double needs, and to_chars writes no
    // terminator, so the length comes from result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

// Strictly above 1: a return of exactly 1.0000 gets no mark.
QString marked(double expectedReturn) { return expectedReturn > 1 ? profitMark : QString(); }

QString jsonOutcome(Outcome o, const OutcomeSummary& s)
{
    return QStringLiteral("\"%1\": {\"probability\": %2, \"odds_mean\": %3, \"return\": %4}")
        .arg(outcome::text(o), exact(s.probability), exact(s.oddsMean), exact(s.expectedReturn));
}

// Every name is quoted and inner quotes are doubled, so a name with a comma stays one cell: Club
// "A" becomes "Club ""A""".
QString csvText(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The width starts at 4 so that the headers home and away fit even when every name is shorter.
int widestName(const QVector<Fixture>& fixtures)
{
    qsizetype widest = 4;
    for (const Fixture& f : fixtures) {
        widest = std::max({widest, f.home.name.size(), f.away.name.size()});
    }
    return static_cast<int>(widest);
}

} // namespace

QString matchTable(const Options& options, const Summary& summary)
{
    QString text = QStringLiteral("%1 match, home quality %2 v away quality %3, %4 matches\n\n")
                       .arg(modeName(options.mode))
                       .arg(options.homeQuality)
                       .arg(options.awayQuality)
                       .arg(summary.matches);
    text += QStringLiteral("bet  probability  mean odds  return/Kč\n");
    for (std::size_t i = 0; i < outcomeCount; ++i) {
        const OutcomeSummary& s = summary.outcomes[i];
        // A negative width pads on the right and a positive one on the left, so widths 11, 9 and 9
        // line the numbers up under the header words probability, mean odds and return/Kč.
        text += QStringLiteral("%1  %2  %3  %4%5\n")
                    .arg(outcome::text(outcome::all[i]), -3)
                    .arg(fixed(s.probability, 4), 11)
                    .arg(fixed(s.oddsMean, 4), 9)
                    .arg(fixed(s.expectedReturn, 4), 9)
                    .arg(marked(s.expectedReturn));
    }
    text += QStringLiteral("\nmean goals: home %1, away %2\n")
                .arg(fixed(summary.homeGoalsMean, 4), fixed(summary.awayGoalsMean, 4));
    return text;
}

QString matchJson(const Options& options, const Summary& summary)
{
    QStringList outcomes;
    for (std::size_t i = 0; i < outcomeCount; ++i) {
        outcomes.append(jsonOutcome(outcome::all[i], summary.outcomes[i]));
    }
    // The key order here is the one the command-line test checks against the raw text.
    return QStringLiteral(
               "{\"home\": %1, \"away\": %2, \"mode\": \"%3\", \"matches\": %4, "
               "\"outcomes\": {%5}, \"goals\": {\"home_mean\": %6, \"away_mean\": %7}}\n")
        .arg(options.homeQuality)
        .arg(options.awayQuality)
        .arg(modeName(options.mode))
        .arg(summary.matches)
        .arg(outcomes.join(QStringLiteral(", ")), exact(summary.homeGoalsMean),
             exact(summary.awayGoalsMean));
}

QString leagueTable(const QVector<Fixture>& fixtures)
{
    const int name = widestName(fixtures);
    // Each outcome column is 10 characters wide: the header's two spaces on each side of a width-6
    // name match a row's two spaces, a width-6 return and a width-2 mark.
    QString text = QStringLiteral("%1  %2  %3  %4")
                       .arg(QStringLiteral("home"), -name)
                       .arg(QStringLiteral("away"), -name)
                       .arg(QStringLiteral("QD"), 6)
                       .arg(QStringLiteral("QH"), 6);
    for (Outcome o : outcome::all) {
        text += QStringLiteral("  %1  ").arg(outcome::text(o), 6);
    }
    text += QLatin1Char('\n');
    for (const Fixture& f : fixtures) {
        text += QStringLiteral("%1  %2  %3  %4")
                    .arg(f.home.name, -name)
                    .arg(f.away.name, -name)
                    .arg(f.home.quality, 6)
                    .arg(f.away.quality, 6);
        for (const OutcomeSummary& s : f.summary.outcomes) {
            text += QStringLiteral("  %1%2")
                        .arg(fixed(s.expectedReturn, 4), 6)
                        .arg(marked(s.expectedReturn), -2);
        }
        text += QLatin1Char('\n');
    }
    return text;
}

// Each row has 4 + outcomeCount cells in the header's order, with the returns written in full
// precision.
QString leagueCsv(const QVector<Fixture>& fixtures)
{
    QString text = QStringLiteral("home,away,home_quality,away_quality");
    for (Outcome o : outcome::all) {
        text += QStringLiteral(",return_%1").arg(outcome::text(o));
    }
    text += QLatin1Char('\n');
    for (const Fixture& f : fixtures) {
        text += QStringLiteral("%1,%2,%3,%4")
                    .arg(csvText(f.home.name), csvText(f.away.name))
                    .arg(f.home.quality)
                    .arg(f.away.quality);
        for (const OutcomeSummary& s : f.summary.outcomes) {
            text += QLatin1Char(',') + exact(s.expectedReturn);
        }
        text += QLatin1Char('\n');
    }
    return text;
}

} // namespace lab

/*
 * Turns the command line into Options or the first UsageError. parseArguments walks the arguments
 * left to right, and readItem classifies each one. Unknown words and repeated options stop the
 * walk. A value option takes its value after "=" or from the next argument. Reader stores each
 * value, range-checked by wholeNumber, and keeps only the first failure. checkCombination then
 * settles the command and rejects options that do not fit it. helpText fills the usage text with
 * the limits and this machine's core count.
 */
#include "options.h"

#include <QCommandLineParser>
#include <QSet>
#include <charconv>
#include <thread>

namespace lab {
namespace {

// Options that need a value; readItem marks an item takesValue by membership here.
const QStringList valueOptions{QStringLiteral("home"),    QStringLiteral("away"),
                               QStringLiteral("matches"), QStringLiteral("seed"),
                               QStringLiteral("mode"),    QStringLiteral("threads"),
                               QStringLiteral("plot")};
// Options that take no value; a value given to one of these with "=" is reported as an error.
const QStringList flagOptions{QStringLiteral("json"), QStringLiteral("csv"),
                              QStringLiteral("league"), QStringLiteral("help")};

// One option of the command line as Qt's parser reads it from the argument
// that names it. An unknown option or a word keeps its name as written, up to
// any "="; a value comes with "=" (for a flag, one it must not have).
struct Item {
    QString name;
    bool known = false;
    bool takesValue = false;
    std::optional<QString> value;
};

// The parser sees one argument at a time, so that the first fault decides
// and its message names that argument; a value that follows its option as
// the next argument is taken by the caller.
Item readItem(const QString& argument)
{
    // A fresh parser for each argument, so nothing read earlier can affect how this one is
    // classified.
    QCommandLineParser parser;
    for (const QString& name : valueOptions) {
        parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("value")));
    }
    for (const QString& name : flagOptions) {
        parser.addOption(QCommandLineOption(name));
    }
    const bool read = parser.parse({QStringLiteral("ventolo-sim"), argument});
    const QStringList names = parser.optionNames();
    Item item;
    item.name = argument;
    // Anything other than exactly one known option, such as an unknown name or a bare word, is
    // returned with known left false.
    if (names.size() != 1 || !parser.unknownOptionNames().isEmpty() ||
        !parser.positionalArguments().isEmpty()) {
        // "--foo=1" is reported as "--foo", so the message names the option and not its value.
        if (const qsizetype eq = argument.indexOf('='); argument.startsWith("--") && eq > 0) {
            item.name.truncate(eq);
        }
        return item;
    }
    // The name is rebuilt from the parser's reading, so duplicates are compared by option name and
    // not by the text as typed.
    item.name = QStringLiteral("--") + names.front();
    item.known = true;
    item.takesValue = valueOptions.contains(names.front());
    // A value option read cleanly carries its "=" value. Without one, parsing fails, value stays
    // empty and the caller takes the next argument. A flag that fails to parse has the text after
    // "=" kept, so the caller can reject it.
    if (read && item.takesValue) {
        item.value = parser.value(names.front());
    } else if (!read && !item.takesValue) {
        item.value = argument.mid(argument.indexOf('=') + 1);
    }
    return item;
}

// Plain digits with an optional leading minus; no spaces, signs or exponents.
template <typename Number>
std::optional<Number> wholeNumber(const QString& text, Number low, Number high)
{
    const QByteArray bytes = text.toLatin1();
    // Empty text and a leading "+" are refused before conversion.
    if (text.isEmpty() || bytes.size() != text.size() || bytes.startsWith('+')) {
        return std::nullopt;
    }
    Number value{};
    const char* end = bytes.constData() + bytes.size();
    const auto [stop, error] = std::from_chars(bytes.constData(), end, value);
    // from_chars must consume all of the text, so "12x" fails. For --home, "-5" passes only if 5 ≤
    // largestQuality.
    if (error != std::errc() || stop != end || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// hardware_concurrency may report 0 when unknown, so at least one thread is always used.
unsigned allCores() { return std::max(std::thread::hardware_concurrency(), 1u); }

struct Reader {
    Options options;
    std::optional<UsageError> error;
    bool homeGiven = false;
    bool awayGiven = false;
    bool helpAsked = false;

    void fail(const QString& message)
    {
        // Only the first failure is kept, so the message names the earliest bad argument.
        if (!error) {
            error = UsageError{message};
        }
    }

    void quality(const QString& name, const QString& value, int& into, bool& given)
    {
        const auto number = wholeNumber<int>(value, -largestQuality, largestQuality);
        if (!number) {
            fail(QStringLiteral("%1 must be a whole number from %2 to %3")
                     .arg(name)
                     .arg(-largestQuality)
                     .arg(largestQuality));
            return;
        }
        into = *number;
        // given is set only on success; checkCombination reads it to tell whether a side was
        // supplied.
        given = true;
    }

    void take(const QString& name, const QString& value)
    {
        if (name == QLatin1String("--home")) {
            quality(name, value, options.homeQuality, homeGiven);
        } else if (name == QLatin1String("--away")) {
            quality(name, value, options.awayQuality, awayGiven);
        } else if (name == QLatin1String("--matches")) {
            const auto n = wholeNumber<std::uint64_t>(value, 1, mostMatches);
            // Both arms are void so the conditional can choose between storing the value and
            // recording the failure.
            n ? void(options.matches = *n)
              : fail(QStringLiteral("--matches must be a whole number from 1 to %1")
                         .arg(mostMatches));
        } else if (name == QLatin1String("--seed")) {
            const auto s = wholeNumber<std::uint64_t>(value, 0, UINT64_MAX);
            s ? void(options.seed = *s)
              : fail(QStringLiteral("--seed must be a whole number from 0 to %1").arg(UINT64_MAX));
        } else if (name == QLatin1String("--threads")) {
            const auto t = wholeNumber<unsigned>(value, 1, mostThreads);
            t ? void(options.threads = *t)
              : fail(QStringLiteral("--threads must be a whole number from 1 to %1")
                         .arg(mostThreads));
        } else if (name == QLatin1String("--plot")) {
            // An empty file name is refused here, so a non-empty options.plot always means a
            // picture was asked for.
            value.isEmpty() ? fail(QStringLiteral("--plot needs a file name"))
                            : void(options.plot = value);
        } else if (value == QLatin1String("friendly") || value == QLatin1String("ticket")) {
            options.mode = value == QLatin1String("friendly") ? Mode::Friendly : Mode::Ticket;
        } else {
            fail(QStringLiteral("--mode must be friendly or ticket, not \"%1\"").arg(value));
        }
    }

    void flag(const QString& name)
    {
        if (name == QLatin1String("--json")) {
            options.json = true;
        } else if (name == QLatin1String("--csv")) {
            options.csv = true;
        } else if (name == QLatin1String("--league")) {
            options.command = Options::Command::League;
        } else {
            helpAsked = true;
        }
    }

    void checkCombination()
    {
        // --help wins over every other option and skips the combination checks.
        if (helpAsked) {
            options.command = Options::Command::Help;
            return;
        }
        if (options.command == Options::Command::League) {
            // A league plays every pair, so one side's quality or single-pair JSON cannot apply.
            if (homeGiven || awayGiven) {
                fail(QStringLiteral("--league plays every pair; drop --home and --away"));
            } else if (options.json) {
                fail(QStringLiteral("--json is for a single pair; --league writes text or --csv"));
            }
            return;
        }
        // Outside --league the picture is refused first, then a missing side, then --csv; the
        // first of these to apply is reported.
        if (!options.plot.isEmpty()) {
            fail(QStringLiteral("--plot draws the league; add --league"));
        } else if (!homeGiven || !awayGiven) {
            fail(QStringLiteral("%1 is missing (or use --league)")
                     .arg(homeGiven ? QStringLiteral("--away") : QStringLiteral("--home")));
        } else if (options.csv) {
            fail(QStringLiteral("--csv is for --league; a single pair takes --json"));
        }
    }
};

} // namespace

std::variant<Options, UsageError> parseArguments(const QStringList& arguments)
{
    Reader reader;
    // Set before the walk, so an explicit --threads replaces the core count.
    reader.options.threads = allCores();
    QSet<QString> seen;
    // The walk stops at the first failure; a value option that fails inside take also ends it
    // here.
    for (qsizetype i = 0; i < arguments.size() && !reader.error; ++i) {
        const Item item = readItem(arguments[i]);
        const QString& name = item.name;
        if (!item.known) {
            reader.fail(name.startsWith('-')
                            ? QStringLiteral("unknown option %1 (see --help)").arg(name)
                            : QStringLiteral("unexpected argument \"%1\" (see --help)").arg(name));
            break;
        }
        if (seen.contains(name)) {
            reader.fail(QStringLiteral("%1 is given twice").arg(name));
            break;
        }
        seen.insert(name);
        if (!item.takesValue) {
            item.value ? reader.fail(QStringLiteral("%1 takes no value").arg(name))
                       : reader.flag(name);
            continue;
        }
        std::optional<QString> value = item.value;
        if (!value) {
            // A following option is not a value; a negative quality is.
            if (i + 1 >= arguments.size() || arguments[i + 1].startsWith(QLatin1String("--"))) {
                reader.fail(QStringLiteral("%1 needs a value").arg(name));
                break;
            }
            // The index moves past the consumed value, so it is not read again as an argument.
            value = arguments[++i];
        }
        reader.take(name, *value);
    }
    // Runs even after a failure; fail keeps the earlier message, so a parse error is never
    // replaced by a combination error.
    reader.checkCombination();
    if (reader.error) {
        return *reader.error;
    }
    return reader.options;
}

QString modeName(Mode mode)
{
    return mode == Mode::Friendly ? QStringLiteral("friendly") : QStringLiteral("ticket");
}

QString helpText()
{
    // The placeholders, in order, are the match limit, the default matches, the seed limit, the
    // default seed, the thread limit and this machine's core count.
    return QStringLiteral(
               R"(Usage: ventolo-sim --home QD --away QH [options]
       ventolo-sim --league [options]

Plays matches headless with the game's own rules and reports, for each bet
(1, 0, 2, 10, 02), how often it wins, the mean odds offered and the expected
return per Kč staked (mean of odds x win; marked * where it is above 1), then
the mean goals of each side.

  --home QD        quality of the home side, a whole number (higher plays worse)
  --away QH        quality of the away side, a whole number
  --league         every ordered pair of the 16 clubs in data/tvh.tip (names) and
                   data/ktvh.tip (qualities), read from the working directory;
                   one row per pair with its five returns, best return first
  --matches N      matches per pair, 1 to %1 (default %2)
  --mode MODE      friendly: as the friendly match is set up (the odds maker may
                   re-draw the first goal minutes); ticket: as a ticket row (odds
                   only, then the match) (default friendly)
  --seed S         a whole number from 0 to %3 (default %4); the same seed
                   gives the same figures whatever the thread count, and every
                   pair of --league uses it
  --threads T      worker threads, 1 to %5 (default: all cores, here %6)
  --json           one line of JSON instead of the table (single pair only)
  --csv            comma-separated rows with a header (--league only)
  --plot FILE      also draw the league as a PNG picture (--league only): a
                   16 x 16 grid of home x away clubs, each cell coloured by the
                   best return per Kč of the five bets
  --help           this text

On a terminal a run longer than a second shows its progress on stderr; --json
and --csv runs show none.

--league reads data/ in the working directory; where that has no data/tvh.tip,
it reads the roster installed with the game.

Exit status: 0 on success, 1 when the picture cannot be written at the end,
2 on a bad command line, an unreadable roster or a picture file that cannot be
created.
)")
        .arg(mostMatches)
        .arg(defaultMatches)
        .arg(UINT64_MAX)
        .arg(defaultSeed)
        .arg(mostThreads)
        .arg(allCores());
}

} // namespace lab

/*
 * Runs the built simulator as a separate process, with its path taken from VENTOLO_SIM, and checks
 * what it prints and its exit code. Each run sees only its arguments and, for league runs, a
 * temporary working folder holding a roster cut from VENTOLO_DATA. The checks cover the output's
 * shape and determinism, the rejection of bad arguments with exit code 2 and one stderr line, the
 * league's CSV, table and picture, and a quiet stderr when output is not a terminal.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "leagueplot.h"

namespace {

// A status of -1 means the process did not end normally, so it matches neither 0 nor 2.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

Run sim(const QStringList& arguments, const QString& folder = QString())
{
    QProcess process;
    if (!folder.isEmpty()) {
        process.setWorkingDirectory(folder);
    }
    process.start(QStringLiteral(VENTOLO_SIM), arguments);
    // Each run gets up to two minutes.
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QStringList keysInOrder(const QString& json)
{
    // Any quoted word followed by a colon is a key, nested keys included, so the keys come out in
    // text order. String values such as "friendly" have no colon after them and are skipped. The
    // order is read from the raw text because QJsonObject does not keep it.
    static const QRegularExpression key(QStringLiteral("\"([^\"]+)\"\\s*:"));
    QStringList keys;
    for (auto it = key.globalMatch(json); it.hasNext();) {
        keys.append(it.next().captured(1));
    }
    return keys;
}

QStringList expectedKeys()
{
    // The flat order expected from the text: the top keys, then each bet's name and its three
    // fields in the program's outcome order, then goals and its two means.
    QStringList keys{"home", "away", "mode", "matches", "outcomes"};
    for (const char* o : {"1", "0", "2", "10", "02"}) {
        keys << o << "probability"
             << "odds_mean"
             << "return";
    }
    return keys << "goals"
                << "home_mean"
                << "away_mean";
}

// A data/ folder with the game's roster, cut to the given number of lines.
void writeRoster(const QString& folder, int lines)
{
    // Both roster files are cut to the same number of lines. A QVERIFY failing here leaves only
    // this helper, so the calling test goes on with a roster that is missing or short.
    QDir(folder).mkpath(QStringLiteral("data"));
    for (const char* name : {"tvh.tip", "ktvh.tip"}) {
        QFile source(QStringLiteral(VENTOLO_DATA "/") + name);
        QVERIFY(source.open(QIODevice::ReadOnly));
        QFile copy(folder + QStringLiteral("/data/") + name);
        QVERIFY(copy.open(QIODevice::WriteOnly));
        // Past the end of the source, readLine returns nothing, so a large line count copies the
        // whole file.
        for (int n = 0; n < lines; ++n) {
            copy.write(source.readLine());
        }
    }
}

// 20 000 matches keeps each run short.
const QStringList pair{"--home", "21", "--away", "12", "--matches", "20000"};

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    void jsonHasTheFixedShape_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("friendly") << QStringLiteral("friendly");
        QTest::newRow("ticket") << QStringLiteral("ticket");
    }

    void jsonHasTheFixedShape()
    {
        QFETCH(QString, mode);
        const Run run = sim(pair + QStringList{"--mode", mode, "--json"});
        QCOMPARE(run.status, 0);
        // One newline means the JSON is a single line.
        QCOMPARE(run.out.count('\n'), 1);
        QJsonParseError error;
        const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(keysInOrder(run.out), expectedKeys());
        QCOMPARE(json["home"].toInt(), 21);
        QCOMPARE(json["away"].toInt(), 12);
        QCOMPARE(json["mode"].toString(), mode);
        QCOMPARE(json["matches"].toInt(), 20000);
        const QJsonObject outcomes = json["outcomes"].toObject();
        auto p = [&](const char* o) { return outcomes[o]["probability"].toDouble(); };
        // Exactly one of 1, 0, 2 wins every match; 10 and 02 are their unions.
        QCOMPARE(p("1") + p("0") + p("2"), 1.0);
        QCOMPARE(p("10"), p("1") + p("0"));
        QCOMPARE(p("02"), p("0") + p("2"));
        for (const QString& o : outcomes.keys()) {
            const QJsonObject bet = outcomes[o].toObject();
            QVERIFY(bet["odds_mean"].toDouble() >= 1);
            // A match pays the odds or nothing, so the mean payout cannot exceed the mean odds.
            QVERIFY(bet["return"].toDouble() <= bet["odds_mean"].toDouble());
        }
    }

    void sameSeedSameOutputOnAnyThreadCount_data()
    {
        QTest::addColumn<QStringList>("format");
        QTest::newRow("json") << QStringList{"--json"};
        QTest::newRow("table") << QStringList();
    }

    void sameSeedSameOutputOnAnyThreadCount()
    {
        QFETCH(QStringList, format);
        // Three chunks of the runner, so that the threads really share the work.
        const QStringList base{"--home",    "21",     "--away", "12",
                               "--matches", "150000", "--seed", "9"};
        // The table is compared too, so its four-decimal rounding must also match across thread
        // counts.
        const Run one = sim(base + format + QStringList{"--threads", "1"});
        const Run three = sim(base + format + QStringList{"--threads", "3"});
        QCOMPARE(one.status, 0);
        QCOMPARE(three.out, one.out);
    }

    void anotherSeedAnotherOutput()
    {
        const Run a = sim(pair + QStringList{"--json", "--seed", "1"});
        const Run b = sim(pair + QStringList{"--json", "--seed", "2"});
        QCOMPARE(a.status, 0);
        QVERIFY(a.out != b.out);
    }

    void tableMarksEveryProfitableBet()
    {
        const QStringList args = pair + QStringList{"--seed", "3"};
        const QJsonObject outcomes =
            QJsonDocument::fromJson(sim(args + QStringList{"--json"}).out.toUtf8())
                .object()["outcomes"]
                .toObject();
        const QStringList rows = sim(args).out.split('\n');
        for (const char* o : {"1", "0", "2", "10", "02"}) {
            // A row is found by its first space-separated word, so the padded bet name 1 does not
            // match the row for 10, and the header row starts with bet.
            const auto row = std::find_if(rows.begin(), rows.end(), [&](const QString& r) {
                return r.section(' ', 0, 0) == QLatin1String(o);
            });
            QVERIFY2(row != rows.end(), o);
            // The mark must appear exactly when the JSON return for the same seed is above 1.
            QCOMPARE(row->endsWith(QLatin1String(" *")), outcomes[o]["return"].toDouble() > 1);
        }
    }

    void badArgumentsExitWithOneLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("named");
        // Each bad row adds one fault to otherwise valid arguments, so the option named in the
        // message can only come from that fault.
        const QStringList ok{"--home", "21", "--away", "12"};
        QTest::newRow("unknown option") << (ok + QStringList{"--fast"}) << "--fast";
        QTest::newRow("stray word") << (ok + QStringList{"fast"}) << "fast";
        QTest::newRow("value missing at end") << QStringList{"--home", "21", "--away"} << "--away";
        QTest::newRow("option as value") << QStringList{"--home", "--away", "12"} << "--home";
        QTest::newRow("fraction quality")
            << QStringList{"--home", "21.5", "--away", "12"} << "--home";
        QTest::newRow("word quality") << QStringList{"--home", "21", "--away", "x"} << "--away";
        QTest::newRow("home missing") << QStringList{"--away", "12"} << "--home";
        QTest::newRow("zero matches") << (ok + QStringList{"--matches", "0"}) << "--matches";
        QTest::newRow("negative matches") << (ok + QStringList{"--matches", "-5"}) << "--matches";
        // One more than the largest accepted count, which largestMatchCountIsAccepted passes.
        QTest::newRow("too many matches")
            << (ok + QStringList{"--matches", "10000000001"}) << "--matches";
        QTest::newRow("matches with exponent")
            << (ok + QStringList{"--matches", "1e6"}) << "--matches";
        QTest::newRow("zero threads") << (ok + QStringList{"--threads", "0"}) << "--threads";
        QTest::newRow("word threads") << (ok + QStringList{"--threads", "all"}) << "--threads";
        QTest::newRow("unknown mode") << (ok + QStringList{"--mode", "cup"}) << "--mode";
        QTest::newRow("seed not a number") << (ok + QStringList{"--seed", "abc"}) << "--seed";
        QTest::newRow("given twice") << (ok + QStringList{"--home", "3"}) << "--home";
        QTest::newRow("league with a pair")
            << QStringList{"--league", "--home", "21"} << "--league";
        QTest::newRow("csv for a pair") << (ok + QStringList{"--csv"}) << "--csv";
        QTest::newRow("plot for a pair") << (ok + QStringList{"--plot", "a.png"}) << "--plot";
        QTest::newRow("plot without a file") << QStringList{"--league", "--plot"} << "--plot";
        QTest::newRow("plot to an empty name") << QStringList{"--league", "--plot="} << "--plot";
    }

    void badArgumentsExitWithOneLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        const Run run = sim(arguments);
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        // The message must begin with the program name and name the option at fault.
        QVERIFY2(run.err.startsWith(QLatin1String("ventolo-sim: ")), qPrintable(run.err));
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY2(run.err.contains(named), qPrintable(run.err));
    }

    void largestMatchCountIsAccepted()
    {
        // Only parsed: --help wins, so nothing is played.
        QCOMPARE(sim({"--help", "--matches", "10000000000", "--home", "1", "--away", "2"}).status,
                 0);
    }

    void helpNamesEveryOption()
    {
        const Run run = sim({"--help"});
        QCOMPARE(run.status, 0);
        for (const char* option : {"--home", "--away", "--matches", "--seed", "--mode", "--threads",
                                   "--json", "--league", "--csv", "--plot", "--help"}) {
            QVERIFY2(run.out.contains(QLatin1String(option)), option);
        }
    }

    void leagueCsvHasEveryOrderedPairBestFirst()
    {
        QTemporaryDir folder;
        // 16 roster lines give 16 clubs, so 16 × 15 = 240 ordered pairs, each club playing every
        // other at home and away.
        writeRoster(folder.path(), 16);
        const Run run =
            sim({"--league", "--csv", "--matches", "300", "--threads", "2"}, folder.path());
        QCOMPARE(run.status, 0);
        QStringList lines = run.out.trimmed().split('\n');
        QCOMPARE(lines.takeFirst(),
                 "home,away,home_quality,away_quality,return_1,return_0,return_2,return_10,"
                 "return_02");
        QCOMPARE(lines.size(), 16 * 15);
        QSet<QString> pairs;
        // The first row always passes; after that each row's best return may not exceed the one
        // before, so the rows run best first.
        double previousBest = 1e9;
        for (const QString& line : lines) {
            // Splitting on commas works here only because the roster names have none.
            const QStringList cells = line.split(',');
            QCOMPARE(cells.size(), 9);
            // A quoted first cell shows the name went through CSV quoting, and a club is never
            // paired with itself.
            QVERIFY(cells[0].startsWith('"') && cells[0] != cells[1]);
            pairs.insert(cells[0] + cells[1]);
            double best = 0;
            for (int i = 4; i < 9; ++i) {
                best = std::max(best, cells[i].toDouble());
            }
            QVERIFY(best <= previousBest);
            previousBest = best;
        }
        QCOMPARE(pairs.size(), 16 * 15);
        // A name with a non-ASCII letter must come through UTF-8 intact.
        QVERIFY(lines.join('\n').contains(QStringLiteral("\"Sokol Týn\"")));
    }

    void leaguePlotIsWrittenBesideTheTable()
    {
        QTemporaryDir folder;
        writeRoster(folder.path(), 16);
        const Run run =
            sim({"--league", "--matches", "50", "--threads", "2", "--plot", "league.png"},
                folder.path());
        QCOMPARE(run.status, 0);
        // One header line and 240 rows: the picture adds nothing to stdout.
        QCOMPARE(run.out.count('\n'), 1 + 16 * 15);
        const QImage plot(folder.filePath(QStringLiteral("league.png")), "PNG");
        QCOMPARE(plot.size(), lab::leagueplot::size);
    }

    void plotThatCannotBeWrittenIsRefusedBeforeThePlay()
    {
        QTemporaryDir folder;
        writeRoster(folder.path(), 16);
        // The missing subfolder makes the path impossible to open.
        const QString path = folder.filePath(QStringLiteral("missing/league.png"));
        // Enough matches that a refusal after the play would time the test out.
        const Run run =
            sim({"--league", "--matches", "10000000000", "--plot", path}, folder.path());
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY2(run.err.contains(path), qPrintable(run.err));
    }

    void progressStaysOffAPipe()
    {
        // Longer than the second after which a terminal would see progress.
        const Run run = sim({"--home", "21", "--away", "12", "--matches", "2000000"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
    }

    void leagueNeedsTheRoster_data()
    {
        QTest::addColumn<int>("lines");
        // With 0 lines no data folder is made at all; 15 lines falls one short of the 16 the other
        // league tests use.
        QTest::newRow("missing") << 0;
        QTest::newRow("short") << 15;
    }

    void leagueNeedsTheRoster()
    {
        QFETCH(int, lines);
        QTemporaryDir folder;
        if (lines > 0) {
            writeRoster(folder.path(), lines);
        }
        const Run run = sim({"--league", "--matches", "10"}, folder.path());
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err.count('\n'), 1);
        // The message must name the roster file, tvh.tip.
        QVERIFY2(run.err.contains(QLatin1String("tvh.tip")), qPrintable(run.err));
    }
};

// QTEST_MAIN runs every private slot in turn. The moc include is needed because the Q_OBJECT class
// is defined in this source file.
QTEST_MAIN(CommandLineTest)
#include "commandlinetest.moc"

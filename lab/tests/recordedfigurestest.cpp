// Figures recorded from an earlier build, for pairs from every kind of odds
// band in both modes: making the match loop faster must not change a digit
// of what --json prints.
#include "options.h"
#include "report.h"
#include "runner.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

struct Recorded {
    std::uint64_t seed = 0;
    QString json;
};

QList<Recorded> recordedRuns()
{
    // A missing file gives an empty list, which the check at 318 then reports.
    QFile file(QStringLiteral(VENTOLO_RECORDED_FIGURES));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    QList<Recorded> runs;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        // Lines starting with # and lines with no space are skipped.
        if (line.startsWith(QLatin1Char('#')) || space < 0) {
            continue;
        }
        // Each line is a seed, a space and the JSON. trimmed() removed the newline, so it is put
        // back to compare equal with matchJson's output.
        runs.append({line.left(space).toULongLong(), line.mid(space + 1) + QLatin1Char('\n')});
    }
    return runs;
}

} // namespace

class RecordedFiguresTest : public QObject {
    Q_OBJECT

  private slots:
    void sameFiguresAsRecorded_data()
    {
        QTest::addColumn<qulonglong>("seed");
        QTest::addColumn<QString>("json");
        const QList<Recorded> runs = recordedRuns();
        QVERIFY2(runs.size() >= 20, "the recorded figures are missing");
        for (const Recorded& run : runs) {
            const QJsonObject head = QJsonDocument::fromJson(run.json.toUtf8()).object();
            QTest::addRow("%s %d v %d, seed %llu", qPrintable(head["mode"].toString()),
                          head["home"].toInt(), head["away"].toInt(), run.seed)
                << qulonglong(run.seed) << run.json;
        }
    }

    void sameFiguresAsRecorded()
    {
        QFETCH(qulonglong, seed);
        QFETCH(QString, json);
        const QJsonObject head = QJsonDocument::fromJson(json.toUtf8()).object();
        lab::Options options;
        options.homeQuality = head["home"].toInt();
        options.awayQuality = head["away"].toInt();
        // Any mode other than "ticket" is played as friendly.
        options.mode = head["mode"].toString() == QLatin1String("ticket") ? lab::Mode::Ticket
                                                                          : lab::Mode::Friendly;
        lab::RunSettings settings;
        settings.homeQuality = options.homeQuality;
        settings.awayQuality = options.awayQuality;
        settings.mode = options.mode;
        settings.matches = static_cast<std::uint64_t>(head["matches"].toInteger());
        settings.seed = seed;
        // runnertest shows that the thread count leaves the tally bits unchanged, so two threads
        // must reproduce the recording.
        settings.threads = 2;
        QCOMPARE(lab::matchJson(options, lab::summarise(lab::run(settings))), json);
    }
};

QTEST_MAIN(RecordedFiguresTest)
#include "recordedfigurestest.moc"

/*
 * Checks how the command-line parser turns argument lists into an action, a windowed flag and a
 * problem message, then checks the exact refusal text and that the help and version texts name the
 * options and version. Each `_data` slot fills a table that Qt Test runs its matching slot against
 * once per row.
 */
#include "shell/commandline.h"

#include <QTest>

using Action = CommandLine::Action;

// Registering the enum lets `addColumn<Action>` and `QFETCH(Action, …)` carry it as a table
// column.
Q_DECLARE_METATYPE(CommandLine::Action)

class CommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    void reads_data();
    void reads();
    void refusalIsOneLineNamingTheArgument_data();
    void refusalIsOneLineNamingTheArgument();
    void helpNamesEveryOption();
};

void CommandLineTest::reads_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("windowed");

    QTest::newRow("nothing: full screen") << QStringList{} << Action::Play << false;
    QTest::newRow("windowed") << QStringList{"--windowed"} << Action::Play << true;
    QTest::newRow("windowed twice")
        << QStringList{"--windowed", "--windowed"} << Action::Play << true;
    QTest::newRow("help") << QStringList{"--help"} << Action::ShowHelp << false;
    QTest::newRow("version") << QStringList{"--version"} << Action::ShowVersion << false;
    // The windowed flag read before `--help` is still reported, so the action changes but earlier
    // flags stay set.
    QTest::newRow("help after windowed")
        << QStringList{"--windowed", "--help"} << Action::ShowHelp << true;
    // Order decides between help and refusal: whichever of `--help` or an unknown option comes
    // first wins.
    QTest::newRow("help before a bad option")
        << QStringList{"--help", "--bogus"} << Action::ShowHelp << false;
    QTest::newRow("a bad option before help")
        << QStringList{"--bogus", "--help"} << Action::Refuse << false;
    QTest::newRow("unknown option") << QStringList{"--fullscreen"} << Action::Refuse << false;
    QTest::newRow("single dash") << QStringList{"-windowed"} << Action::Refuse << false;
    QTest::newRow("a value for a flag") << QStringList{"--windowed=yes"} << Action::Refuse << false;
    QTest::newRow("Qt's own option")
        << QStringList{"-platform", "offscreen"} << Action::Refuse << false;
    QTest::newRow("a file name") << QStringList{"data/tvh.tip"} << Action::Refuse << false;
    QTest::newRow("empty argument") << QStringList{""} << Action::Refuse << false;
}

void CommandLineTest::reads()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(bool, windowed);

    // The vector owns the UTF-8 strings for the whole parse call.
    std::vector<std::string> bytes;
    for (const QString& argument : arguments) {
        bytes.push_back(argument.toStdString());
    }
    const CommandLine read = parseCommandLine({bytes.begin(), bytes.end()});
    QCOMPARE(read.action, action);
    QCOMPARE(read.windowed, windowed);
    // A problem text is present exactly when the action is Refuse, and absent for every other
    // action.
    QCOMPARE(read.problem.empty(), action != Action::Refuse);
}

void CommandLineTest::refusalIsOneLineNamingTheArgument_data()
{
    QTest::addColumn<QByteArray>("argument");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("option") << QByteArray("--fullscreen")
                            << QByteArray(
                                   "ventolo: neznámá volba --fullscreen (viz ventolo --help)");
    QTest::newRow("argument") << QByteArray("hra")
                              << QByteArray(
                                     "ventolo: nečekaný argument „hra“ (viz ventolo --help)");
    // Each line break in the argument appears as `?`, so `--a\nb\r` is reported as `--a?b?` and
    // the message stays on one line.
    QTest::newRow("line breaks") << QByteArray("--a\nb\r")
                                 << QByteArray(
                                        "ventolo: neznámá volba --a?b? (viz ventolo --help)");
}

void CommandLineTest::refusalIsOneLineNamingTheArgument()
{
    QFETCH(QByteArray, argument);
    QFETCH(QByteArray, expected);

    // `constData()` is NUL-terminated, so the view spans the whole argument.
    const CommandLine read = parseCommandLine({std::string_view(argument.constData())});
    QCOMPARE(QByteArray::fromStdString(read.problem), expected);
}

void CommandLineTest::helpNamesEveryOption()
{
    const std::string help = helpText();
    for (const char* option : {"--windowed", "--help", "--version"}) {
        QVERIFY2(help.find(option) != std::string::npos, option);
    }
    // The version text must start with the program name, the build's `VENTOLO_VERSION` and a
    // newline.
    QVERIFY(versionText().starts_with("Ventolo " VENTOLO_VERSION "\n"));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_commandline.moc"

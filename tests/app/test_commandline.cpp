/*
 * Checks parseCommandLine, helpText and versionText. Each row of arguments is turned into
 * std::string and parsed, and the resulting action, windowed flag and refusal message are compared
 * with the expected ones. The refusal rows pin the exact message bytes, including how control
 * characters, invalid UTF-8 and overlong arguments are shown.
 */
#include "app/commandline.h"

#include <QTest>

using Action = CommandLine::Action;

// QTest's data columns can only hold the enum once it is registered as a metatype.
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
    // Flags that come before --help are still taken: windowed stays true even though help is
    // shown.
    QTest::newRow("help after windowed")
        << QStringList{"--windowed", "--help"} << Action::ShowHelp << true;
    // Of --help and a bad argument, the one that comes first decides the action, as this row and
    // the next show.
    QTest::newRow("help before a bad option")
        << QStringList{"--help", "--bogus"} << Action::ShowHelp << false;
    QTest::newRow("a bad option before help")
        << QStringList{"--bogus", "--help"} << Action::Refuse << false;
    QTest::newRow("unknown option") << QStringList{"--fullscreen"} << Action::Refuse << false;
    QTest::newRow("single dash") << QStringList{"-windowed"} << Action::Refuse << false;
    QTest::newRow("a value for a flag") << QStringList{"--windowed=yes"} << Action::Refuse << false;
    // Qt's own options get no special treatment: the game's parser refuses them like any unknown
    // argument.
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

    // The strings are kept in a local vector so that the range built from its iterators refers to
    // live strings during the call.
    std::vector<std::string> bytes;
    for (const QString& argument : arguments) {
        bytes.push_back(argument.toStdString());
    }
    const CommandLine read = parseCommandLine({bytes.begin(), bytes.end()});
    QCOMPARE(read.action, action);
    QCOMPARE(read.windowed, windowed);
    // Every refusal carries a message, and no other action does.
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
    // Each line feed or carriage return in the shown argument becomes one '?', so the message
    // stays on one line.
    QTest::newRow("line breaks") << QByteArray("--a\nb\r")
                                 << QByteArray(
                                        "ventolo: neznámá volba --a?b? (viz ventolo --help)");
    // U+009B is the terminal's CSI: "ESC [" in one character.
    QTest::newRow("C1 controls") << QByteArray("--a\xC2\x9B"
                                               "2J\xC2\x85\x7F")
                                 << QByteArray(
                                        "ventolo: neznámá volba --a?2J?? (viz ventolo --help)");
    // A byte that is not valid UTF-8 is not copied into the message; the three expected bytes
    // stand in its place.
    QTest::newRow("bytes that are no UTF-8") << QByteArray("--\x9B"
                                                           "31m")
                                             << QByteArray("ventolo: neznámá volba --\xEF\xBF\xBD"
                                                           "31m (viz ventolo --help)");
    // Two dashes plus 78 letters make exactly 80 characters, the longest argument shown whole. The
    // next row adds 128 KiB and expects the same 80 characters followed by an ellipsis.
    const QByteArray eighty = "--" + QByteArray(78, 'x');
    QTest::newRow("80 characters whole")
        << eighty << "ventolo: neznámá volba " + eighty + " (viz ventolo --help)";
    QTest::newRow("a long one cut at 80")
        << eighty + QByteArray(128 * 1024, 'y')
        << "ventolo: neznámá volba " + eighty + "… (viz ventolo --help)";
    // Each ř takes two bytes in UTF-8, so the first 160 bytes are the first 80 letters. The cut
    // therefore counts characters, not bytes.
    const QByteArray czech = QString(100, QChar(0x159)).toUtf8(); // ř
    QTest::newRow("80 Czech letters")
        << czech << "ventolo: nečekaný argument „" + czech.left(160) + "…“ (viz ventolo --help)";
}

void CommandLineTest::refusalIsOneLineNamingTheArgument()
{
    QFETCH(QByteArray, argument);
    QFETCH(QByteArray, expected);

    // constData is NUL-terminated, so the view covers the whole argument; none of these rows
    // contains a NUL byte.
    const CommandLine read = parseCommandLine({std::string_view(argument.constData())});
    QCOMPARE(QByteArray::fromStdString(read.problem), expected);
}

void CommandLineTest::helpNamesEveryOption()
{
    const std::string help = helpText();
    for (const char* option : {"--windowed", "--help", "--version"}) {
        QVERIFY2(help.find(option) != std::string::npos, option);
    }
    // VENTOLO_VERSION comes from the build as a string literal and is pasted into the expected
    // first line.
    QVERIFY(versionText().starts_with("Ventolo " VENTOLO_VERSION "\n"));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_commandline.moc"

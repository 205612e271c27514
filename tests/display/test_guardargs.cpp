// Qt before Xlib, whose macros clash with Qt's names.
#include <QTest>

#include "randr/guardargs.h"

// Registered so that whole GuardArgs values can sit in a QTest data column.
Q_DECLARE_METATYPE(randr::GuardArgs)

namespace {

using Words = std::vector<std::string>;

std::optional<randr::GuardArgs> parse(const Words& words)
{
    return randr::fromArguments({words.begin(), words.end()});
}

class GuardArgsTest : public QObject {
    Q_OBJECT

  private slots:
    void survivesTheCommandLine_data()
    {
        QTest::addColumn<randr::GuardArgs>("args");

        QTest::newRow("one output")
            << randr::GuardArgs{":0", {63, 70, 0, 0, RR_Rotate_0, {66}}, 71};
        QTest::newRow("two outputs, turned, right of another monitor")
            << randr::GuardArgs{"localhost:10.0", {64, 90, 1920, 0, RR_Rotate_90, {67, 68}}, 95};
        // The largest values: ids up to 0xffffffff, positions of 32767, and a reflection bit as
        // the rotation value.
        QTest::newRow("largest ids and positions") << randr::GuardArgs{
            ":1", {0xffffffff, 0xfffffffe, 32767, 32767, RR_Reflect_Y, {0x7fffffff}}, 1};
    }
    void survivesTheCommandLine()
    {
        QFETCH(randr::GuardArgs, args);
        // toArguments followed by fromArguments must give back an equal value, so nothing is lost
        // when the arguments pass through the guard's command line.
        QCOMPARE(parse(randr::toArguments(args)), std::optional(args));
    }

    void refusesWhatTheGameNeverWrites_data()
    {
        QTest::addColumn<Words>("words");

        // Word 1 is the CRTC, words 3 and 4 the position, word 5 the rotation, word 6 the game
        // mode, and word 7 onwards the outputs. Each row below changes one word of this list.
        const Words good{":0", "63", "70", "0", "0", "1", "71", "66"};
        // The unchanged list must parse, so each refused row fails only because of its one changed
        // word.
        QVERIFY(parse(good));
        auto with = [&good](std::size_t index, const std::string& word) {
            Words words = good;
            words[index] = word;
            return words;
        };
        QTest::newRow("nothing") << Words{};
        QTest::newRow("no output") << Words(good.begin(), good.end() - 1);
        QTest::newRow("no display") << with(0, "");
        QTest::newRow("a letter in a number") << with(1, "6x3");
        QTest::newRow("a negative id") << with(2, "-70");
        QTest::newRow("a decimal comma") << with(3, "0,5");
        QTest::newRow("space around a number") << with(4, " 0");
        QTest::newRow("rotation out of range") << with(5, "70000");
        // An x of 32767 is accepted in the largest round-trip row, while one past it is refused.
        QTest::newRow("x beyond the X protocol's 16 bits") << with(3, "32768");
        QTest::newRow("y beyond the X protocol's 16 bits") << with(4, "65536");
        QTest::newRow("x below the X protocol's 16 bits") << with(3, "-32769");
        QTest::newRow("no game mode") << with(6, "0");
        QTest::newRow("no CRTC") << with(1, "0");
        QTest::newRow("an output that is not a number") << with(7, "HDMI-1");
    }
    void refusesWhatTheGameNeverWrites()
    {
        QFETCH(Words, words);
        QCOMPARE(parse(words), std::nullopt);
    }
};

} // namespace

QTEST_APPLESS_MAIN(GuardArgsTest)

#include "test_guardargs.moc"

/*
 * Checks goalminutes::drawFirst and drawNext against scripted Random draws, taken in order: the
 * first draw or draws, then one re-draw. A minute within one of the other side's is re-drawn once,
 * and the re-drawn minute stands even if it lands on the other side's again; a gap of two keeps
 * the first draw. Negative offsets floor toward lower minutes.
 */
#include "suites.h"

#include "rules/goalminutes.h"
#include "rules/random.h"

#include <QTest>

namespace {

class GoalMinutesTest : public QObject {
    Q_OBJECT

  private slots:
    // Home 25 (0.9 x 25 floors to 22), away 30. A home draw of 0.5 gives
    // 22 + 25 = 47; the re-draw uses the full home quality: 25 + floor(r x 100 - 30).
    void drawFirst_data()
    {
        QTest::addColumn<float>("homeDraw");
        QTest::addColumn<float>("awayDraw");
        QTest::addColumn<float>("redraw");
        QTest::addColumn<int>("home");
        QTest::addColumn<int>("away");

        // Away draws are written as a minute plus a half over 110, so each sits mid-minute and
        // floors to the intended minute despite float rounding.
        QTest::newRow("same minute, re-drawn") << 0.5f << 47.5f / 110 << 0.25f << 20 << 47;
        QTest::newRow("away 1 later, re-drawn") << 0.5f << 48.5f / 110 << 0.25f << 20 << 48;
        QTest::newRow("away 1 earlier, re-drawn") << 0.5f << 46.5f / 110 << 0.25f << 20 << 46;
        QTest::newRow("away 2 later, kept") << 0.5f << 49.5f / 110 << 0.25f << 47 << 49;
        QTest::newRow("away 2 earlier, kept") << 0.5f << 45.5f / 110 << 0.25f << 47 << 45;
        QTest::newRow("re-drawn onto the away minute, stands")
            << 0.5f << 47.5f / 110 << 0.525f << 47 << 47;
        // Home draw 0.1: 11 minus 30 floors to -19, so 22 - 19 = 3, far from the away 55.
        QTest::newRow("negative offset floors") << 0.1f << 0.5f << 0.25f << 3 << 55;
    }
    void drawFirst()
    {
        QFETCH(float, homeDraw);
        QFETCH(float, awayDraw);
        QFETCH(float, redraw);
        QFETCH(int, home);
        QFETCH(int, away);

        Random random([] { return 0u; });
        random.setScript({homeDraw, awayDraw, redraw});
        const goalminutes::Pair minutes = goalminutes::drawFirst(25, 30, random);
        QCOMPARE(minutes.home, home);
        QCOMPARE(minutes.away, away);
    }

    // Quality 30: a first draw of 0.5 gives 30 + 40 = 70; the re-draw is
    // 30 + floor(r x 90 - 10), 65 for 0.5.
    void drawNext_data()
    {
        QTest::addColumn<int>("other");
        QTest::addColumn<float>("draw");
        QTest::addColumn<float>("redraw");
        QTest::addColumn<int>("minute");

        // Any other minute from 69 to 71 forces the re-draw to 65; 68 and 72 keep 70.
        QTest::newRow("same minute, re-drawn") << 70 << 0.5f << 0.5f << 65;
        QTest::newRow("other 1 later, re-drawn") << 71 << 0.5f << 0.5f << 65;
        QTest::newRow("other 1 earlier, re-drawn") << 69 << 0.5f << 0.5f << 65;
        QTest::newRow("other 2 later, kept") << 72 << 0.5f << 0.5f << 70;
        QTest::newRow("other 2 earlier, kept") << 68 << 0.5f << 0.5f << 70;
        // 50.5/90 re-draws to 30 + 40 = 70, the other minute itself, which stands.
        QTest::newRow("re-drawn onto the other minute, stands") << 70 << 0.5f << 50.5f / 90 << 70;
        // 0.05 gives a negative offset that floors to -5, so 30 - 5 = 25.
        QTest::newRow("negative offset floors") << 90 << 0.05f << 0.5f << 25;
    }
    void drawNext()
    {
        QFETCH(int, other);
        QFETCH(float, draw);
        QFETCH(float, redraw);
        QFETCH(int, minute);

        Random random([] { return 0u; });
        random.setScript({draw, redraw});
        QCOMPARE(goalminutes::drawNext(30, other, random), minute);
    }
};

} // namespace

std::unique_ptr<QObject> makeGoalMinutesTest() { return std::make_unique<GoalMinutesTest>(); }

#include "test_goalminutes.moc"

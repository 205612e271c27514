/*
 * Tests the league picture's colour scale and grid. returnColour must run from deep blue through a
 * light neutral at an even return of 1 to deep red, and hold its colour past 0.5 and 2.0. A full
 * 16-club league is drawn from fixtures built here, each with its own best expected return. Every
 * cell that cell() gives is then checked for its background colour and for text.
 */
#include "leagueplot.h"

#include <QTest>

namespace {

constexpr int clubCount = 16;

QVector<lab::Club> clubs()
{
    QVector<lab::Club> all;
    for (int i = 0; i < clubCount; ++i) {
        // Each club gets its own number, from 10 for the first club to 10 + 3 * 15 = 55 for the
        // last.
        all.append({QStringLiteral("Klub %1").arg(i + 1), 10 + 3 * i});
    }
    return all;
}

// Every pair gets its own best return, from 0,4 to 1,9, on a bet that
// changes from pair to pair; the other four bets return less.
double bestOf(int home, int away) { return 0.4 + (home * clubCount + away) * 1.5 / 255; }

QVector<lab::Fixture> fixtures(const QVector<lab::Club>& clubs)
{
    QVector<lab::Fixture> all;
    for (int h = 0; h < clubCount; ++h) {
        for (int a = 0; a < clubCount; ++a) {
            if (h == a) {
                continue;
            }
            lab::Summary summary;
            for (auto& outcome : summary.outcomes) {
                outcome.expectedReturn = 0.2;
            }
            // The best bet moves with (h + a) % 5. For home 3, away 7 it is outcome 0, at 0.4 + 55
            // * 1.5 / 255 ≈ 0.72. Every other bet stays at 0.2, below even the lowest best return,
            // bestOf(0, 1) ≈ 0.41.
            summary.outcomes[(h + a) % 5].expectedReturn = bestOf(h, a);
            // Self-pairs are skipped, so there are 16 * 15 = 240 fixtures, each carrying its
            // roster indices with its clubs.
            all.append({clubs[h], clubs[a], summary, h, a});
        }
    }
    return all;
}

// How many pixels of the box differ from its top-left corner: the text.
int inked(const QImage& image, const QRect& box)
{
    // The corner pixel is taken as the background, so a cell of one flat colour counts 0.
    const QRgb ground = image.pixel(box.topLeft());
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            count += image.pixel(x, y) != ground;
        }
    }
    return count;
}

} // namespace

class LeaguePlotTest : public QObject {
    Q_OBJECT

  private slots:
    void colourDivergesAroundOne_data()
    {
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("higher");
        QTest::newRow("deep loss") << 0.6 << 0.8;
        QTest::newRow("slight loss") << 0.95 << 1.0;
        QTest::newRow("slight win") << 1.0 << 1.05;
        QTest::newRow("win") << 1.3 << 1.65;
        QTest::newRow("deep win") << 1.65 << 2.0;
    }

    void colourDivergesAroundOne()
    {
        QFETCH(double, lower);
        QFETCH(double, higher);
        const QColor a = lab::leagueplot::returnColour(lower);
        const QColor b = lab::leagueplot::returnColour(higher);
        // Towards red as the return grows, away from blue.
        QVERIFY2(a.red() - a.blue() < b.red() - b.blue(),
                 qPrintable(QStringLiteral("%1 for %2, %3 for %4")
                                .arg(a.name())
                                .arg(lower)
                                .arg(b.name())
                                .arg(higher)));
    }

    void evenIsNeutralAndBothEndsAreDeep()
    {
        using lab::leagueplot::returnColour;
        const QColor even = returnColour(1.0);
        QCOMPARE(even.red(), even.blue());
        QVERIFY(even.lightness() > 240);
        // Loss side: blue must lead red by more than 100 at a return of 0.5.
        QVERIFY(returnColour(0.5).blue() > returnColour(0.5).red() + 100);
        QVERIFY(returnColour(2.0).red() > returnColour(2.0).blue() + 100);
        // Past full depth the colour stays.
        QCOMPARE(returnColour(5.0), returnColour(2.0));
        // The loss side saturates too: 0.1 gives the same colour as 0.5.
        QCOMPARE(returnColour(0.1), returnColour(0.5));
    }

    void pictureHasItsSizeAndEveryCellItsReturn()
    {
        const auto roster = clubs();
        const QImage image =
            lab::leagueplot::draw(roster, fixtures(roster), lab::Mode::Friendly, 1000000);
        QCOMPARE(image.size(), lab::leagueplot::size);
        for (int h = 0; h < clubCount; ++h) {
            for (int a = 0; a < clubCount; ++a) {
                const QRect box = lab::leagueplot::cell(h, a, clubCount);
                QVERIFY(QRect(QPoint(), image.size()).contains(box));
                // The background is read one pixel inside the corner, off the cell's edge.
                const QColor ground = image.pixelColor(box.topLeft() + QPoint(1, 1));
                const QString where = QStringLiteral("home %1, away %2").arg(h).arg(a);
                // A club never plays itself, so the diagonal cells must be neutral and hold no
                // text.
                if (h == a) {
                    QCOMPARE(ground.red(), ground.blue());
                    QCOMPARE(inked(image, box), 0);
                    continue;
                }
                // The cell takes the colour of its best bet's return, not of the 0.2 bets.
                QCOMPARE(ground, lab::leagueplot::returnColour(bestOf(h, a)));
                // More than 40 pixels that differ from the background count as text.
                QVERIFY2(inked(image, box) > 40, qPrintable(where + QStringLiteral(": no text")));
            }
        }
    }

    void cellsTileTheGridInRosterOrder()
    {
        using lab::leagueplot::cell;
        // Away indices run across and home indices run down, and cells do not overlap.
        QVERIFY(cell(0, 1, clubCount).left() > cell(0, 0, clubCount).right());
        QVERIFY(cell(1, 0, clubCount).top() > cell(0, 0, clubCount).bottom());
        QCOMPARE(cell(3, 7, clubCount).top(), cell(3, 0, clubCount).top());
        QCOMPARE(cell(3, 7, clubCount).left(), cell(0, 7, clubCount).left());
    }
};

QTEST_MAIN(LeaguePlotTest)
#include "leagueplottest.moc"

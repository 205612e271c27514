/*
 * Checks that the sunken frames around the scorer lists on the zapas and tzapas screens are drawn
 * as exact one-pixel lines in two greys. Each data row names a screen and its list of FrameLine
 * segments. The test starts a TestGame, renders the chosen screen to an image, and walks every
 * segment. Inside pixels must have the line's colour and their two side neighbours must not.
 * Corners may be either grey, and the pixels just past each end must not continue the line.
 */
#include "screens/tzapasscreen.h"
#include "screens/zapasscreen.h"
#include "support/testgame.h"

#include <QImage>
#include <QTest>

namespace {

// Pixels are read with their alpha masked off before they are compared, so these constants carry
// no alpha byte.
constexpr QRgb dark = 0x808080; // RGB 128, 128, 128, without alpha
constexpr QRgb light = 0xC0C0C0;

// A horizontal or vertical segment with both end points included. The order of the points sets the
// direction in which it is walked.
struct FrameLine {
    QPoint from;
    QPoint to;
    QRgb colour;
};
using Frames = QList<FrameLine>;

// The sunken frames around the scorer lists, as the layout gives them.
const Frames zapasFrames{
    {{424, 264}, {424, 352}, dark},  {{544, 264}, {544, 352}, light},
    {{344, 352}, {224, 352}, light}, {{344, 264}, {224, 264}, dark},
    {{224, 264}, {224, 352}, dark},  {{544, 264}, {424, 264}, dark},
    {{344, 264}, {344, 352}, light}, {{544, 352}, {424, 352}, light},
};
// Two rectangles of four lines each, with the top and left edges dark and the bottom and right
// edges light.
const Frames tzapasFrames{
    {{232, 272}, {232, 360}, dark}, {{352, 272}, {352, 360}, light},
    {{352, 272}, {232, 272}, dark}, {{352, 360}, {232, 360}, light},
    {{448, 272}, {448, 360}, dark}, {{568, 272}, {568, 360}, light},
    {{568, 272}, {448, 272}, dark}, {{568, 360}, {448, 360}, light},
};

// Builds the failure text from the segment and the probed pixel, so a failing check shows where it
// failed.
QString where(const FrameLine& line, QPoint p)
{
    return QStringLiteral("line %1,%2 - %3,%4 at %5,%6")
        .arg(line.from.x())
        .arg(line.from.y())
        .arg(line.to.x())
        .arg(line.to.y())
        .arg(p.x())
        .arg(p.y());
}

} // namespace

// Lets a QList<FrameLine> be used as a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(Frames)

class FramesTest : public QObject {
    Q_OBJECT

  private slots:
    // Each line is one pixel wide and runs from its first point to its
    // second, both included. Corners are shared by two lines of the frame.
    void scorerListFramesAreOnePixelLines_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<Frames>("frames");
        QTest::newRow("zapas") << "zapas" << zapasFrames;
        QTest::newRow("tzapas") << "tzapas" << tzapasFrames;
    }
    void scorerListFramesAreOnePixelLines()
    {
        QFETCH(QString, screen);
        QFETCH(Frames, frames);

        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        // Any name other than "zapas" selects tzapas.
        QWidget* shown = screen == QLatin1String("zapas") ? static_cast<QWidget*>(&g.zapas)
                                                          : static_cast<QWidget*>(&g.tzapas);
        // The widget is rendered off screen, so points are in widget coordinates.
        const QImage shot = shown->grab().toImage();
        const auto at = [&shot](QPoint p) { return shot.pixel(p) & RGB_MASK; };

        for (const FrameLine& line : frames) {
            // Each component is the sign of the difference, so it is -1, 0 or 1. For example,
            // (344,264) to (224,264) gives step (-1,0).
            const QPoint step((line.to.x() > line.from.x()) - (line.to.x() < line.from.x()),
                              (line.to.y() > line.from.y()) - (line.to.y() < line.from.y()));
            // Swapping the components gives the unit step at right angles: (-1,0) gives (0,-1) and
            // (0,1) gives (1,0).
            const QPoint across(step.y(), step.x());
            // The walk skips both end points, because a corner is shared with a line that may be
            // the other grey. Every entry lies on one row or column, which the loop relies on to
            // reach "to".
            for (QPoint p = line.from + step; p != line.to; p += step) {
                QVERIFY2(at(p) == line.colour, qPrintable(where(line, p)));
                // Both side neighbours differ from the line, which proves it is one pixel wide.
                QVERIFY2(at(p + across) != line.colour, qPrintable(where(line, p + across)));
                QVERIFY2(at(p - across) != line.colour, qPrintable(where(line, p - across)));
            }
            for (QPoint end : {line.from, line.to}) {
                QVERIFY2(at(end) == dark || at(end) == light, qPrintable(where(line, end)));
            }
            // The pixels one step before the start and one after the end must differ, so the line
            // stops exactly at its end points.
            QVERIFY2(at(line.from - step) != line.colour,
                     qPrintable(where(line, line.from - step)));
            QVERIFY2(at(line.to + step) != line.colour, qPrintable(where(line, line.to + step)));
        }
    }
};

QTEST_MAIN(FramesTest)
#include "test_frames.moc"

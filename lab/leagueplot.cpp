/*
 * Paints the league as a fixed-size picture. draw fills a white image, then paints the title, the
 * club labels, the coloured grid and the legend, in that order. Each cell and label is placed by
 * cell(), which shares the fixed grid area among the clubs. Each colour goes through position()
 * and colourAt(), so the legend's scale and the cells follow one curve. Numbers use Czech
 * formatting.
 */
#include "leagueplot.h"

#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace lab::leagueplot {
namespace {

// The grid's place in the picture; labels, title and legend around it.
constexpr int gridLeft = 220;
constexpr int gridTop = 220;
constexpr int gridWidth = 1024;
constexpr int gridHeight = 576;
// The legend sits 22 px below the grid: 220 + 576 + 22 = 818, inside the 880 px height.
constexpr int legendTop = gridTop + gridHeight + 22;

// Where the colour is deepest: half and twice the stake back.
constexpr double fullDepthFactor = 2.0;

const QColor losing(33, 102, 172);
const QColor even(247, 247, 247);
const QColor winning(178, 24, 43);
const QColor noMatch(215, 215, 215);
const QColor ink(30, 30, 30);

// share 0 gives `from`, 1 gives `to`; for example 0.5 between 247 and 178 gives 247 + (178 −
// 247)·0.5 = 212.5, rounded to 213.
QColor mix(const QColor& from, const QColor& to, double share)
{
    const auto channel = [share](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * share));
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// Position on the legend (-1 .. 1) of a return, and back; the square root
// spreads the returns near 1, where most of the league lies.
double position(double expectedReturn)
{
    // The return is measured in doublings of 2.0 and clamped: 2.0 → 1, 1.0 → 0, 0.5 → −1, and 0
    // (log2 is −inf) → −1. The square root then stretches small values: 1.1 gives t ≈ 0.1375 and
    // position ≈ 0.371.
    const double t = std::clamp(std::log2(expectedReturn) / std::log2(fullDepthFactor), -1.0, 1.0);
    return std::copysign(std::sqrt(std::abs(t)), t);
}

QColor colourAt(double position)
{
    // Negative positions fade from white toward blue, positive toward red, with depth equal to the
    // distance from 0.
    return mix(even, position < 0 ? losing : winning, std::abs(position));
}

QFont font(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QString decimal(double value, int decimals)
{
    // Czech formatting writes 1.25 as "1,25", matching the decimal comma described for the
    // picture.
    return QLocale(QLocale::Czech, QLocale::Czechia).toString(value, 'f', decimals);
}

QString withQuality(const Club& club)
{
    return QStringLiteral("%1 (%2)").arg(club.name).arg(club.quality);
}

bool isDark(const QColor& colour)
{
    // Weighted brightness below 140 counts as dark. The losing blue gives 0.299·33 + 0.587·102 +
    // 0.114·172 ≈ 89, so its cells get white text, while the white at 247 gets ink.
    return 0.299 * colour.red() + 0.587 * colour.green() + 0.114 * colour.blue() < 140;
}

void drawTitle(QPainter& p, Mode mode, std::uint64_t matchesPerPair)
{
    p.setPen(ink);
    p.setFont(font(22, true));
    p.drawText(QRect(24, 14, size.width() - 48, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Nejlepší výnos na 1 Kč vkladu ze sázek 1, 0, 2, 10 a 02"));
    p.setFont(font(14));
    p.drawText(
        QRect(24, 46, size.width() - 48, 22), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("%1, %2 zápasů na dvojici. V buňce výnos nejlepší sázky a její "
                       "kód; v závorce kvalita klubu (vyšší = slabší).")
            .arg(mode == Mode::Friendly ? QStringLiteral("Přátelák") : QStringLiteral("Tiket"),
                 QLocale(QLocale::Czech, QLocale::Czechia)
                     .toString(static_cast<qulonglong>(matchesPerPair))));
}

void drawAxes(QPainter& p, const QVector<Club>& clubs)
{
    const int count = static_cast<int>(clubs.size());
    p.setPen(ink);
    p.setFont(font(13, true));
    p.drawText(QRect(24, gridTop - 52, gridLeft - 40, 20), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("hosté →"));
    p.drawText(QRect(24, gridTop - 26, gridLeft - 40, 20), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("domácí ↓"));
    p.setFont(font(13));
    const QFontMetrics metrics(p.font());
    for (int i = 0; i < count; ++i) {
        const QString label = withQuality(clubs[i]);
        // Row labels take their height from column 0 of the same row, so they line up with the
        // cells whatever the club count.
        const QRect row = cell(i, 0, count);
        p.drawText(QRect(8, row.top(), gridLeft - 16, row.height()),
                   Qt::AlignRight | Qt::AlignVCenter,
                   metrics.elidedText(label, Qt::ElideMiddle, gridLeft - 16));
        // Column labels read upwards from just above the grid.
        const QRect column = cell(0, i, count);
        p.save();
        // The origin moves to the column's centre just above the grid; after rotating by −90°, x
        // runs upwards and y across the column, so the rect is centred on it.
        p.translate(column.center().x(), gridTop - 8);
        p.rotate(-90);
        // 220 − 90 leaves 130 px for each upward label, below the axis captions and title.
        const int room = gridTop - 90;
        p.drawText(QRect(0, -column.width() / 2, room, column.width()),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   metrics.elidedText(label, Qt::ElideMiddle, room));
        p.restore();
    }
}

void drawCell(QPainter& p, const QRect& box, const Fixture& fixture)
{
    // Only the bet with the best return is shown: its return sets the colour and its code follows
    // the number.
    const std::size_t best = fixture.summary.bestOutcome();
    const double value = fixture.summary.outcomes[best].expectedReturn;
    const QColor background = returnColour(value);
    p.fillRect(box, background);
    p.setPen(isDark(background) ? Qt::white : ink);
    const QString number = decimal(value, 2);
    const QString code = outcome::text(outcome::all[best]);
    const QFont numberFont = font(15, true);
    const QFont codeFont = font(11);
    const int numberWidth = QFontMetrics(numberFont).horizontalAdvance(number);
    const int codeWidth = QFontMetrics(codeFont).horizontalAdvance(code);
    const int gap = 6;
    // Number, 6 px gap and code are centred as one run; for example, widths 40 and 20 in a 63 px
    // cell start at left + (63 − 66)/2 = left − 1.
    const int left = box.left() + (box.width() - numberWidth - gap - codeWidth) / 2;
    // Text is drawn at a baseline, so 6 px below the cell's middle roughly centres 15 px digits
    // vertically.
    const int baseline = box.top() + box.height() / 2 + 6;
    p.setFont(numberFont);
    p.drawText(left, baseline, number);
    p.setFont(codeFont);
    p.drawText(left + numberWidth + gap, baseline, code);
}

void drawGrid(QPainter& p, const QVector<Club>& clubs, const QVector<Fixture>& fixtures)
{
    const int count = static_cast<int>(clubs.size());
    for (int i = 0; i < count; ++i) {
        // The diagonal has no fixture (a club never plays itself), so it is filled grey first.
        p.fillRect(cell(i, i, count), noMatch);
    }
    for (const Fixture& fixture : fixtures) {
        // Fixtures whose clubs lie beyond the given roster are skipped rather than painted outside
        // the grid.
        if (fixture.homeIndex < count && fixture.awayIndex < count) {
            drawCell(p, cell(fixture.homeIndex, fixture.awayIndex, count), fixture);
        }
    }
}

void drawLegend(QPainter& p)
{
    // A 520 px bar centred on the 1280 px width starts at 640 − 260 = 380.
    const QRect bar(size.width() / 2 - 260, legendTop, 520, 16);
    for (int x = 0; x < bar.width(); ++x) {
        // Each pixel column samples its centre: x = 0 gives −1 + 1/520, the last gives just under
        // 1, so the bar runs the whole −1..1 scale.
        const double at = 2.0 * (x + 0.5) / bar.width() - 1.0;
        p.fillRect(QRect(bar.left() + x, bar.top(), 1, bar.height()), colourAt(at));
    }
    p.setPen(ink);
    p.drawRect(bar.adjusted(0, 0, -1, -1));
    p.setFont(font(12));
    for (double mark : {0.5, 0.7, 0.9, 1.0, 1.1, 1.4, 2.0}) {
        const int x =
            bar.left() + static_cast<int>(std::lround((position(mark) + 1) / 2 * bar.width()));
        p.drawLine(x, bar.bottom() + 1, x, bar.bottom() + 5);
        p.drawText(QRect(x - 30, bar.bottom() + 6, 60, 18), Qt::AlignCenter, decimal(mark, 1));
    }
    p.setFont(font(13));
    p.drawText(QRect(24, bar.top() - 4, bar.left() - 40, 24), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("sázka v průměru prodělává"));
    p.drawText(QRect(bar.right() + 16, bar.top() - 4, size.width() - bar.right() - 40, 24),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("sázka v průměru vydělává"));
}

} // namespace

QColor returnColour(double expectedReturn) { return colourAt(position(expectedReturn)); }

QRect cell(int home, int away, int count)
{
    // 16 clubs give 1024/16 = 64 by 576/16 = 36 px; max(…, 1) keeps an empty roster from dividing
    // by zero.
    const int width = gridWidth / std::max(count, 1);
    const int height = gridHeight / std::max(count, 1);
    // One pixel of the page between cells keeps them apart.
    return QRect(gridLeft + away * width, gridTop + home * height, width - 1, height - 1);
}

QImage draw(const QVector<Club>& clubs, const QVector<Fixture>& fixtures, Mode mode,
            std::uint64_t matchesPerPair)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // Only text is antialiased; cell fills and legend lines stay sharp on whole pixels.
    p.setRenderHint(QPainter::TextAntialiasing);
    drawTitle(p, mode, matchesPerPair);
    drawAxes(p, clubs);
    drawGrid(p, clubs, fixtures);
    drawLegend(p);
    return image;
}

} // namespace lab::leagueplot

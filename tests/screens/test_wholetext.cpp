// Every label whose text the game's rules can make longer than its design
// showed is filled with the longest text they make, and the screen is drawn:
// no text may touch the label's edge on a side where a cut text would go on.
// Registered once more with QT_SCALE_FACTOR=2.

#include "controls/label.h"
#include "controls/textbox.h"
#include "roster/rosterfiles.h"
#include "rules/matchminute.h"
#include "rules/numbertext.h"
#include "rules/totalodds.h"
#include "screens/tiketyscreen.h"
#include "screens/tzapasscreen.h"
#include "screens/zapasscreen.h"
#include "support/testgame.h"

#include <QImage>
#include <QTest>
#include <cfloat>
#include <functional>

namespace {

enum Side { Left = 1, Right = 2, Top = 4, Bottom = 8 };
constexpr int centred = Left | Right | Top | Bottom;
constexpr int rightAligned = Left | Top | Bottom;
constexpr int leftAligned = Right | Top | Bottom;

struct Case {
    QString what;
    QWidget* widget;
    std::function<void(const QString&)> show;
    QString text;
    int sides;
};

QStringList rosterColumn(const QString& file)
{
    QStringList lines;
    for (int n = 1; n <= roster::teamCount; ++n) {
        lines.append(roster::fetchLine(file, n).value_or(QString()));
    }
    return lines;
}

std::function<void(const QString&)> caption(Label* label)
{
    return [label](const QString& text) { label->setCaption(text); };
}

std::function<void(const QString&)> boxText(TextBox* box)
{
    return [box](const QString& text) { box->setText(text); };
}

// The accounts the rules can leave: the most decimals a stake can leave
// (a stake of 10 with many decimals from the first 100 Kč), the largest
// whole account written in full, and past it the largest the number text
// writes at all.
QStringList longestAccounts()
{
    const auto afterStake = [](const char* stake) {
        return numbertext::format(
            numbertext::difference(100, numbertext::parse(QString::fromLatin1(stake)).value_or(0)));
    };
    return {QStringLiteral("100"), afterStake("10,123456789"), afterStake("10,1234567890123456789"),
            numbertext::format(9007199254740992.0), numbertext::format(DBL_MAX)};
}

// The highest odds the band table prices: 6,85 + 0,2 - 0,05.
const QString highestOdds = QStringLiteral("7");
// Odds as wide as any the band table prices: a digit, the comma, two decimals.
const QString widestOdds = QStringLiteral("4,85");

QString minuteLines(QString (*line)(int), int count)
{
    QString lines;
    for (int i = 0; i < count; ++i) {
        lines += line(84 + i);
    }
    return lines;
}

QList<Case> matchPanelCases(const QString& screen, MatchScreen& s, const QStringList& names)
{
    QList<Case> cases;
    for (const QString& name : names) {
        cases.append({screen + QStringLiteral(" tym_d"), s.tym_d, caption(s.tym_d), name, centred});
        cases.append({screen + QStringLiteral(" tym_h"), s.tym_h, caption(s.tym_h), name, centred});
    }
    const QString full = QString::number(matchminute::fullTime);
    const QString half = QString::number(matchminute::halfTime);
    cases.append({screen + QStringLiteral(" goly_d"), s.goly_d, caption(s.goly_d), full, centred});
    cases.append({screen + QStringLiteral(" goly_h"), s.goly_h, caption(s.goly_h), full, centred});
    cases.append({screen + QStringLiteral(" cas"), s.cas, boxText(s.cas), full, centred});
    cases.append(
        {screen + QStringLiteral(" polocas_d"), s.polocas_d, caption(s.polocas_d), half, centred});
    cases.append(
        {screen + QStringLiteral(" polocas_h"), s.polocas_h, caption(s.polocas_h), half, centred});
    // As many lines as the list has room for, each with a two-digit minute.
    cases.append({screen + QStringLiteral(" strelci_d"), s.strelci_d, caption(s.strelci_d),
                  minuteLines(&matchminute::homeScorerLine, 6), leftAligned});
    cases.append({screen + QStringLiteral(" strelci_h"), s.strelci_h, caption(s.strelci_h),
                  minuteLines(&matchminute::awayScorerLine, 6), leftAligned});
    return cases;
}

QList<Case> zapasCases(ZapasScreen& z, const QStringList& names)
{
    QList<Case> cases = matchPanelCases(QStringLiteral("zapas"), z, names);
    for (const QString& account : longestAccounts()) {
        cases.append(
            {QStringLiteral("zapas money"), z.money, caption(z.money), account, rightAligned});
    }
    for (Label* odds : z.oddsLabels()) {
        cases.append({QStringLiteral("zapas ") + odds->objectName(), odds, caption(odds),
                      widestOdds, centred});
    }
    return cases;
}

QList<Case> tiketyCases(TiketyScreen& t, const QStringList& names)
{
    QList<Case> cases;
    const int row = TiketyScreen::rowCount - 1;
    // The score behind a name after its match, two digits.
    for (const QString& name : names) {
        const QString scored = name + QStringLiteral("(%1)").arg(matchminute::fullTime);
        cases.append({QStringLiteral("tikety tym_d"), t.tym_d[row], caption(t.tym_d[row]), scored,
                      rightAligned});
        cases.append({QStringLiteral("tikety tym_h"), t.tym_h[row], caption(t.tym_h[row]), scored,
                      leftAligned});
    }
    for (const QString& account : longestAccounts()) {
        cases.append(
            {QStringLiteral("tikety konto"), t.konto, caption(t.konto), account, rightAligned});
    }
    cases.append({QStringLiteral("tikety mvyhra"), t.mvyhra, caption(t.mvyhra),
                  totalOdds(QStringList(TiketyScreen::rowCount, highestOdds)), leftAligned});
    // A chosen tip's odds are bold.
    for (Label* odds : t.oddsLabels(row)) {
        odds->setFontBold(true);
        cases.append({QStringLiteral("tikety ") + odds->objectName(), odds, caption(odds),
                      widestOdds, centred});
    }
    return cases;
}

QList<Case> tzapasCases(TzapasScreen& tz, const QStringList& names, const QStringList& stadiums)
{
    QList<Case> cases = matchPanelCases(QStringLiteral("tzapas"), tz, names);
    for (const QString& stadium : stadiums) {
        cases.append({QStringLiteral("tzapas lblstadion"), tz.lblstadion, caption(tz.lblstadion),
                      stadium, centred});
    }
    return cases;
}

QRect deviceRect(const QRect& r, qreal ratio)
{
    return QRect(QPoint(qRound(r.left() * ratio), qRound(r.top() * ratio)),
                 QSize(qRound(r.width() * ratio), qRound(r.height() * ratio)));
}

bool differs(QRgb a, QRgb b)
{
    constexpr int noise = 32;
    return std::abs(qRed(a) - qRed(b)) > noise || std::abs(qGreen(a) - qGreen(b)) > noise ||
           std::abs(qBlue(a) - qBlue(b)) > noise;
}

// Where the text lies on the screen: the pixels that differ from the label
// without it.
QRect inkOf(const QImage& with, const QImage& without, const QRect& area)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (differs(with.pixel(x, y), without.pixel(x, y))) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// Empty when the text is whole, else what is wrong.
QString check(const Case& c, QWidget* screen)
{
    c.show(QString());
    const QRect emptyPlace = c.widget->geometry();
    const QImage without = screen->grab().toImage();
    c.show(c.text);
    const QImage with = screen->grab().toImage();
    const qreal ratio = with.devicePixelRatio();
    // Inside the border, and only what the screen shows of the label.
    const auto* label = qobject_cast<Label*>(c.widget);
    const int border = label ? label->borderStyle() : 0;
    const QRect seen = (c.widget->geometry() | emptyPlace)
                           .adjusted(border, border, -border, -border)
                           .intersected(screen->rect());
    const QRect area = deviceRect(seen, ratio);
    const QRect ink = inkOf(with, without, area);
    const QString where = QStringLiteral("%1 \"%2\"").arg(c.what, c.text);
    if (ink.isEmpty()) {
        return where + QStringLiteral(": nothing drawn");
    }
    QStringList cut;
    if ((c.sides & Left) && ink.left() <= area.left()) {
        cut << QStringLiteral("left");
    }
    if ((c.sides & Right) && ink.right() >= area.right()) {
        cut << QStringLiteral("right");
    }
    if ((c.sides & Top) && ink.top() <= area.top()) {
        cut << QStringLiteral("top");
    }
    if ((c.sides & Bottom) && ink.bottom() >= area.bottom()) {
        cut << QStringLiteral("bottom");
    }
    return cut.isEmpty() ? QString() : where + QStringLiteral(": touches its ") + cut.join(u',');
}

} // namespace

class WholeTextTest : public QObject {
    Q_OBJECT

  private slots:
    void theLongestTextsAreShownWhole()
    {
        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        const roster::Files files = TestGame::repositoryRoster();
        const QStringList names = rosterColumn(files.names);
        const QStringList stadiums = rosterColumn(files.stadiums);

        QStringList faults;
        const auto run = [&faults](QWidget* screen, const QList<Case>& cases) {
            for (const Case& c : cases) {
                const QString fault = check(c, screen);
                if (!fault.isEmpty()) {
                    faults << fault;
                }
            }
        };
        run(&g.zapas, zapasCases(g.zapas, names));
        run(&g.tikety, tiketyCases(g.tikety, names));
        run(&g.tzapas, tzapasCases(g.tzapas, names, stadiums));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // A text that fits keeps the look it had: the design's font and place.
    void whatFitsKeepsItsFont()
    {
        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        g.zapas.money->setCaption(numbertext::format(numbertext::difference(100, 12.5)));
        QCOMPARE(g.zapas.money->font().pixelSize(), 29);
        g.tikety.konto->setCaption(QStringLiteral("100"));
        QCOMPARE(g.tikety.konto->font().pixelSize(), 32);
        g.tikety.mvyhra->setCaption(QStringLiteral("3,00"));
        QCOMPARE(g.tikety.mvyhra->font().pixelSize(), 16);
        g.tzapas.tym_d->setCaption(QStringLiteral("Kometa Hráz"));
        QCOMPARE(g.tzapas.tym_d->font().pixelSize(), 24);
        g.tzapas.polocas_d->setCaption(QStringLiteral("3"));
        QCOMPARE(g.tzapas.polocas_d->font().pixelSize(), 23);
        g.tzapas.lblstadion->setCaption(QStringLiteral("Za Humny"));
        QCOMPARE(g.tzapas.lblstadion->font().pixelSize(), 16);
        QCOMPARE(g.tzapas.lblstadion->geometry().bottom(), 568 + 25 - 1);
        QCOMPARE(g.tzapas.lblstadion->x(), 280);
        QCOMPARE(g.tzapas.lblstadion->width(), 257);
    }
};

QTEST_MAIN(WholeTextTest)
#include "test_wholetext.moc"

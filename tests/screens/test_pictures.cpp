// Every screen in each of its states, drawn with the draws fixed, compared
// with the reference pictures in tests/screens/pictures: at one screen pixel
// to the page pixel, and (registered once more with QT_SCALE_FACTOR=2) at
// two. A look changed on purpose is made anew by tools/regenerate-pictures.sh,
// and each new picture is looked at before it is committed.

#include "common/messagesink.h"
#include "controls/button.h"
#include "controls/combobox.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "controls/timer.h"
#include "screens/menuscreen.h"
#include "screens/stage.h"
#include "screens/tiketyscreen.h"
#include "screens/tzapasscreen.h"
#include "screens/zapasscreen.h"
#include "support/testgame.h"
#include "window/gamewindow.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPalette>
#include <QTest>
#include <memory>

namespace {

// A pixel differs when one of its channels is further off than anti-aliasing
// and font hinting move it; a picture may differ in a few such pixels.
constexpr int channelNoise = 40;
constexpr double differingShare = 0.001;

bool regenerating() { return qEnvironmentVariableIsSet("VENTOLO_REGENERATE_PICTURES"); }

QString referencePath(const QString& name, qreal ratio)
{
    const QString suffix = ratio == 1 ? QString() : QStringLiteral("@%1x").arg(ratio);
    return QStringLiteral(VENTOLO_PICTURES_DIR "/%1%2.png").arg(name, suffix);
}

int differingPixels(const QImage& a, const QImage& b, QImage& marks)
{
    marks = QImage(a.size(), QImage::Format_RGB32);
    marks.fill(Qt::white);
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > channelNoise ||
                std::abs(qGreen(p) - qGreen(q)) > channelNoise ||
                std::abs(qBlue(p) - qBlue(q)) > channelNoise) {
                marks.setPixel(x, y, qRgb(255, 0, 0));
                ++count;
            }
        }
    }
    return count;
}

// Empty when the picture matches its reference, else what is wrong and
// where the picture and its differences were written.
QString compare(const QString& name, const QImage& drawn)
{
    const qreal ratio = drawn.devicePixelRatio();
    const QString reference = referencePath(name, ratio);
    const QImage shown = drawn.convertToFormat(QImage::Format_RGB32);
    if (regenerating()) {
        return shown.save(reference) ? QString() : QStringLiteral("cannot write ") + reference;
    }
    const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
    const QString out = QDir::temp().filePath(QStringLiteral("ventolo-pictures"));
    QDir().mkpath(out);
    const QString base = QFileInfo(reference).completeBaseName();
    if (expected.isNull()) {
        shown.save(out + u'/' + base + QStringLiteral(".png"));
        return QStringLiteral("%1: no reference %2").arg(name, reference);
    }
    if (expected.size() != shown.size()) {
        shown.save(out + u'/' + base + QStringLiteral(".png"));
        return QStringLiteral("%1: %2 x %3, the reference is %4 x %5")
            .arg(name)
            .arg(shown.width())
            .arg(shown.height())
            .arg(expected.width())
            .arg(expected.height());
    }
    QImage marks;
    const int differing = differingPixels(shown, expected, marks);
    if (differing <= differingShare * shown.width() * shown.height()) {
        return QString();
    }
    shown.save(out + u'/' + base + QStringLiteral(".png"));
    marks.save(out + u'/' + base + QStringLiteral("-differs.png"));
    return QStringLiteral("%1: %2 pixels differ from %3 (see %4)")
        .arg(name)
        .arg(differing)
        .arg(reference, out);
}

void tick(Timer* timer, int minutes)
{
    for (int i = 0; i < minutes; ++i) {
        emit timer->timeout();
    }
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        // A steady caret, as in the game: a blinking one would be drawn or not.
        QApplication::setCursorFlashTime(0);
    }

    // Each state once as the desktop draws it, and once with a black palette
    // given to the window around the stage, as a desktop theme or the black
    // around a filled page may give it: no control may take its colours from
    // there, greyed disabled ones included.
    void everyScreenInEachState_data()
    {
        QTest::addColumn<bool>("blackAround");
        QTest::newRow("desktop") << false;
        QTest::newRow("black window palette") << true;
    }

    void everyScreenInEachState()
    {
        QFETCH(bool, blackAround);
        TestGame t;
        QVERIFY(t.start());
        if (blackAround) {
            t.window().setPalette(QPalette(Qt::black));
        }
        Game& g = t.game();
        ZapasScreen& z = g.zapas;
        TiketyScreen& k = g.tikety;
        TzapasScreen& tz = g.tzapas;
        QStringList faults;
        const auto look = [&](const QString& name) {
            QApplication::processEvents();
            const QString fault = compare(name, g.stage.grab().toImage());
            if (!fault.isEmpty()) {
                faults << fault;
            }
        };

        look(QStringLiteral("menu"));

        input::click(g.menu.pratelak);
        input::click(z.tip10);
        input::type(z.sazka, QStringLiteral("25"));
        look(QStringLiteral("zapas-choosing"));
        input::click(z.Command1);
        QVERIFY(t.messages().isEmpty());
        tick(z.Timer1, 60);
        look(QStringLiteral("zapas-playing"));
        tick(z.Timer1, 30);
        look(QStringLiteral("zapas-finished"));

        input::click(z.cmdZpet);
        input::click(g.menu.tiket);
        for (int row : {0, 3, 6}) {
            k.tip[row]->setListIndex(row % 5);
        }
        input::type(k.sazka, QStringLiteral("20"));
        input::click(k.countv);
        look(QStringLiteral("tikety-open"));
        input::click(k.OK);
        QVERIFY(t.messages().isEmpty());
        look(QStringLiteral("tikety-staked"));

        input::click(k.hrat);
        tick(tz.Timer1, 45);
        look(QStringLiteral("tzapas-running"));
        tick(tz.Timer1, 45);
        look(QStringLiteral("tzapas-over"));
        input::click(tz.cmdZpet);
        for (int row = 1; row < TiketyScreen::rowCount; ++row) {
            input::click(k.hrat);
            tick(tz.Timer1, 90);
            input::click(tz.cmdZpet);
        }
        look(QStringLiteral("tikety-played-out"));

        const std::unique_ptr<QMessageBox> box(
            makeMessageBox(QStringLiteral("Minimální vklad je 10 Kč"), &g.stage));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        const QString fault = compare(QStringLiteral("message"), box->grab().toImage());
        if (!fault.isEmpty()) {
            faults << fault;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(PicturesTest)
#include "test_pictures.moc"

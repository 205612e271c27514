#include "support/standarderror.h"
#include "window/scaling.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <limits>

// Each case builds its own application object, as the game does once, so that
// Qt reads the environment afresh. Qt reads QT_FONT_DPI only once per process,
// so the cases with design pixels come first.
class ScalingTest : public QObject {
    Q_OBJECT

  private slots:
    void init()
    {
        // A desktop at 200 %, told to Qt in each way a session may tell it.
        qputenv("QT_SCALE_FACTOR", "2");
        qputenv("QT_SCREEN_SCALE_FACTORS", "2");
        qputenv("QT_FONT_DPI", "192");
        qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
    }

    void designPixelsAreScreenPixels()
    {
        useDesignPixels();
        Run run;
        QCOMPARE(run.window->devicePixelRatio(), 1.0);
        // Message boxes take fonts given in points; 12 pt is 16 px at 96 dpi.
        run.widget->setFont(QFont(QStringLiteral("Liberation Sans"), 12));
        QCOMPARE(run.widget->fontInfo().pixelSize(), 16);
    }

    void programsStartedLaterSeeTheDesktopSettings()
    {
        useDesignPixels();
        Run run;
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
        QCOMPARE(qgetenv("QT_SCREEN_SCALE_FACTORS"), QByteArray("2"));
        QCOMPARE(qgetenv("QT_FONT_DPI"), QByteArray("192"));
        QVERIFY(!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"));
    }

    void theDesktopScaleEnlargesTheWindowOtherwise()
    {
        Run run;
        QCOMPARE(run.window->devicePixelRatio(), 4.0);
    }

    // Dropped before Qt starts, with a line that names it; the sound ones
    // stay as the desktop gave them.
    void anUnsoundScaleFactorIsDropped_data()
    {
        QTest::addColumn<QByteArray>("given");
        QTest::addColumn<bool>("kept");
        QTest::newRow("2") << QByteArray("2") << true;
        QTest::newRow("1.5") << QByteArray("1.5") << true;
        QTest::newRow("0.25") << QByteArray("0.25") << true;
        QTest::newRow("8") << QByteArray("8") << true;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("-1") << QByteArray("-1") << false;
        QTest::newRow("nan") << QByteArray("nan") << false;
        QTest::newRow("inf") << QByteArray("inf") << false;
        QTest::newRow("1e308") << QByteArray("1e308") << false;
        QTest::newRow("0.1") << QByteArray("0.1") << false;
        QTest::newRow("9") << QByteArray("9") << false;
        QTest::newRow("a decimal comma") << QByteArray("1,5") << false;
        QTest::newRow("no number") << QByteArray("big") << false;
    }
    void anUnsoundScaleFactorIsDropped()
    {
        QFETCH(QByteArray, given);
        QFETCH(bool, kept);
        qputenv("QT_SCALE_FACTOR", given);
        StandardError said;
        dropUnsoundScaleFactor();
        if (kept) {
            QCOMPARE(qgetenv("QT_SCALE_FACTOR"), given);
            QCOMPARE(said.text(), QByteArray());
        } else {
            QVERIFY(!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
            QCOMPARE(said.text().count('\n'), 1);
            QVERIFY(said.text().contains("QT_SCALE_FACTOR=" + given));
        }
    }

    void aPageThatNoWindowCanHoldIsTold_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("fits");
        QTest::newRow("1") << 1.0 << true;
        QTest::newRow("0.25") << 0.25 << true;
        QTest::newRow("40") << 40.0 << true;
        QTest::newRow("41: 32800 pixels wide") << 41.0 << false;
        QTest::newRow("0") << 0.0 << false;
        QTest::newRow("0.001") << 0.001 << false;
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << false;
        QTest::newRow("inf") << std::numeric_limits<double>::infinity() << false;
    }
    void aPageThatNoWindowCanHoldIsTold()
    {
        QFETCH(double, ratio);
        QFETCH(bool, fits);
        QCOMPARE(pageFitsAWindow(ratio), fits);
    }

  private:
    // The application object with a window of the game's size on screen.
    struct Run {
        int argc = 1;
        char name[8] = "scaling";
        char* argv[2] = {name, nullptr};
        QApplication app{argc, argv};
        std::unique_ptr<QWidget> widget = std::make_unique<QWidget>();
        QWindow* window = nullptr;

        Run()
        {
            widget->setFixedSize(800, 580);
            widget->show();
            window = widget->windowHandle();
        }
    };
};

QTEST_APPLESS_MAIN(ScalingTest)

#include "test_scaling.moc"

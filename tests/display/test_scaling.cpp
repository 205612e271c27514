#include "shell/scaling.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QTest>
#include <QWidget>
#include <QWindow>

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

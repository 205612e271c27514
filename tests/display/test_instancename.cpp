/*
 * Checks instanceName(platform, display). Every screen of the same display must get one name, and
 * another display number, host, platform or compositor must get a different one. The result must
 * be a ventolo- prefix followed only by letters, digits, '_' and '-', so that it can serve as a
 * file name.
 */
#include "shell/singleinstance.h"

#include <QRegularExpression>
#include <QTest>

namespace {

class InstanceNameTest : public QObject {
    Q_OBJECT

  private slots:
    void oneNamePerDisplay_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("otherPlatform");
        QTest::addColumn<QString>("otherDisplay");
        QTest::addColumn<bool>("same");

        const QString x = QStringLiteral("xcb");
        QTest::newRow("screen given or not") << x << ":0" << x << ":0.0" << true;
        QTest::newRow("another screen of the display") << x << ":0.1" << x << ":0.0" << true;
        QTest::newRow("another display") << x << ":0" << x << ":1" << false;
        // Display 1 and display 10 must get different names even though one number begins with the
        // other.
        QTest::newRow("display 1 and display 10") << x << ":1" << x << ":10" << false;
        QTest::newRow("a remote display") << x << "host:0" << x << ":0" << false;
        QTest::newRow("another platform") << x << ":0"
                                          << "wayland"
                                          << ":0" << false;
        QTest::newRow("two compositors") << "wayland"
                                         << "wayland-0"
                                         << "wayland"
                                         << "wayland-1" << false;
    }
    void oneNamePerDisplay()
    {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, otherPlatform);
        QFETCH(QString, otherDisplay);
        QFETCH(bool, same);

        const QString name = instanceName(platform, display);
        QCOMPARE(name == instanceName(otherPlatform, otherDisplay), same);
    }

    void namesAreFileNames_data()
    {
        QTest::addColumn<QString>("display");

        QTest::newRow("local") << ":0";
        QTest::newRow("a socket path") << "/tmp/.X11-unix/X0";
        QTest::newRow("ssh forwarding") << "localhost:10.0";
        // Dots, slashes, spaces and colons must all be gone from the name, since the pattern
        // allows none of them.
        QTest::newRow("dots and spaces") << "../ x";
    }
    void namesAreFileNames()
    {
        QFETCH(QString, display);
        static const QRegularExpression plain(QStringLiteral("^ventolo-[A-Za-z0-9_-]+$"));
        QVERIFY(plain.match(instanceName(QStringLiteral("xcb"), display)).hasMatch());
    }
};

} // namespace

// Plain QObject tests that need no application object.
QTEST_APPLESS_MAIN(InstanceNameTest)

#include "test_instancename.moc"

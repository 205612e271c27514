/*
 * Tests for turning a display into the lock name that allows one game per display. instanceName is
 * checked by pairs of platform and display that must or must not share a name, by its length for
 * very long displays, and by its character set. socketPeer is checked through real listening
 * sockets that are reached by several spellings of one path, including the abstract namespace.
 * waylandSocket is checked by resolving a compositor's name against a runtime folder, through
 * slashes, links and defaults.
 */
#include "process/connecteddisplay.h"
#include "process/singleinstance.h"
#include "support/unixaddress.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A server listening at path; abstract: in the abstract namespace, as the X
// server listens there too under the same name.
int listenAt(const QByteArray& path, bool abstract = false)
{
    // A leading zero byte puts the name in the abstract namespace, so "X72" can be bound there and
    // as a file at once.
    const QByteArray name = abstract ? QByteArray(1, '\0') + path : path;
    const sockaddr_un address = unixAddress(name);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The length counts only the name's bytes: an abstract name has no terminating zero, so
    // passing sizeof address would make the trailing zero bytes part of the name, and a client
    // giving the exact length would not find it.
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), size) != 0 ||
        ::listen(fd, 4) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The peer as a client that connected by this spelling sees it.
QString peerBy(const QByteArray& spelling, bool abstract = false)
{
    const QByteArray name = abstract ? QByteArray(1, '\0') + spelling : spelling;
    const sockaddr_un address = unixAddress(name);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The same length rule as in listenAt, so the client names exactly the abstract address the
    // server bound.
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size());
    QString peer;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), size) == 0) {
        // On a failed connect the peer stays empty, which no real socket path equals.
        peer = socketPeer(fd);
    }
    ::close(fd);
    return peer;
}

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
        // Only the display number counts: ":0", ":0.0" and ":0.1" share one name.
        QTest::newRow("screen given or not") << x << ":0" << x << ":0.0" << true;
        QTest::newRow("another screen of the display") << x << ":0.1" << x << ":0.0" << true;
        QTest::newRow("another display") << x << ":0" << x << ":1" << false;
        // Guards against comparing by prefix, where ":1" would match the start of ":10".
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

    // However long the display's name, the lock's name has a fixed length,
    // and two long names that differ only at their ends stay two.
    void aLongNameIsHashedToAFixedLength()
    {
        const QString x = QStringLiteral("xcb");
        const QString longName = QStringLiteral("/tmp/") + QString(400, QLatin1Char('d'));
        const QString a = instanceName(x, longName + QStringLiteral("/X1"));
        const QString b = instanceName(x, longName + QStringLiteral("/X2"));
        const QString c =
            instanceName(x, QStringLiteral("/tmp/a") + longName + QStringLiteral("/X1"));
        QVERIFY(a != b && a != c && b != c);
        for (const QString& each : {a, b, c}) {
            // However long the display, each name keeps to 74 characters.
            QVERIFY2(each.size() <= 74, qPrintable(each));
        }
        QCOMPARE(a.size(), b.size());
    }

    // Every way of reaching one X server's socket gives the same peer, so
    // the same lock: by its path with a doubled slash or a ".", through a
    // link, or in the abstract namespace where Xlib looks first.
    void oneSocketWhateverTheSpelling()
    {
        QTemporaryDir folder;
        const QByteArray base = QFile::encodeName(folder.path());
        const QByteArray socket = base + "/X71";
        const int server = listenAt(socket);
        // X72 is bound both in the abstract namespace and as a file, as an X server listens on
        // both.
        const int abstractServer = listenAt(base + "/X72", true);
        const int pathServer = listenAt(base + "/X72");
        QVERIFY(server >= 0 && abstractServer >= 0 && pathServer >= 0);
        QVERIFY(::symlink(socket.constData(), (base + "/link").constData()) == 0);

        const QString peer = peerBy(socket);
        QCOMPARE(peer, QFile::decodeName(socket));
        QCOMPARE(peerBy(base + "//X71"), peer);
        QCOMPARE(peerBy(base + "/./X71"), peer);
        QCOMPARE(peerBy(base + "/link"), peer);
        // Connecting through the abstract name must give the peer the file path gives, so both
        // spellings lead to one lock.
        QCOMPARE(peerBy(base + "/X72", true), peerBy(base + "/X72"));
        QVERIFY(peerBy(base + "/X72") != peer);
        // An invalid descriptor gives an empty peer rather than a name.
        QCOMPARE(socketPeer(-1), QString());
        for (const int fd : {server, abstractServer, pathServer}) {
            ::close(fd);
        }
    }

    void oneCompositorWhateverTheSpelling()
    {
        QTemporaryDir runtime;
        const QByteArray folder = QFile::encodeName(runtime.path());
        QFile socket(runtime.filePath(QStringLiteral("wayland-1")));
        QVERIFY(socket.open(QIODevice::WriteOnly));
        // The link lies beside the temporary folder, not in it, so it is removed by hand at the
        // end.
        QVERIFY(::symlink(folder.constData(), (folder + "-link").constData()) == 0);

        const QString real = waylandSocket("wayland-1", folder);
        QCOMPARE(real, socket.fileName());
        // An absolute display is used as it stands, whatever runtime folder is given, even
        // "/elsewhere" below.
        QCOMPARE(waylandSocket(folder + "/wayland-1", QByteArray()), real);
        QCOMPARE(waylandSocket(folder + "//wayland-1", "/elsewhere"), real);
        QCOMPARE(waylandSocket("wayland-1", folder + '/'), real);
        QCOMPARE(waylandSocket("wayland-1", folder + "-link"), real);
        // With no display given, "wayland-0" in the runtime folder is meant; that file need not
        // exist for its path to be returned.
        QCOMPARE(waylandSocket(QByteArray(), folder),
                 runtime.filePath(QStringLiteral("wayland-0")));
        QVERIFY(waylandSocket("wayland-2", folder) != real);
        ::unlink((folder + "-link").constData());
    }

    void namesAreFileNames_data()
    {
        QTest::addColumn<QString>("display");

        QTest::newRow("local") << ":0";
        QTest::newRow("a socket path") << "/tmp/.X11-unix/X0";
        QTest::newRow("ssh forwarding") << "localhost:10.0";
        QTest::newRow("dots and spaces") << "../ x";
    }
    void namesAreFileNames()
    {
        QFETCH(QString, display);
        // Letters, digits, underscore and hyphen only, so no dot, slash or space of the display
        // can reach the file name.
        static const QRegularExpression plain(QStringLiteral("^ventolo-[A-Za-z0-9_-]+$"));
        QVERIFY(plain.match(instanceName(QStringLiteral("xcb"), display)).hasMatch());
    }
};

} // namespace

QTEST_APPLESS_MAIN(InstanceNameTest)

#include "test_instancename.moc"

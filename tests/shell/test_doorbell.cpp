/*
 * Checks Doorbell and ringDoorbell from outside, through a socket path in a temporary folder. A
 * bell built on a path reports listening, runs its callback once per ring, keeps the socket file
 * closed to group and others, and removes the file when it is destroyed. QTRY_COMPARE spins the
 * event loop until the count arrives, so the callback need not run inside ringDoorbell. A leftover
 * socket file with no listener must be taken over, and a path that cannot hold a socket leaves the
 * bell not listening.
 */
#include "shell/doorbell.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A game that was killed leaves its socket file with nobody behind it.
void leaveSocketOfDeadGame(const QByteArray& path)
{
    // Zeroed first, so the byte after the copied path ends the name; the path must be shorter than
    // sun_path.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding creates the file, and closing without listen leaves a file that refuses every
    // connect.
    QVERIFY(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
    ::close(fd);
}

} // namespace

// The bell that a second start rings to bring the running game to the front.
class DoorbellTest : public QObject {
    Q_OBJECT

  private slots:
    void eachRingReachesTheListener()
    {
        QTemporaryDir folder;
        const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("bell.socket")));
        int rings = 0;
        {
            Doorbell bell(path, [&rings] { ++rings; });
            QVERIFY(bell.listening());
            // Only the user may ring.
            QCOMPARE(
                QFileInfo(QFile::decodeName(path)).permissions() &
                    (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                QFile::Permissions());
            QVERIFY(ringDoorbell(path));
            QTRY_COMPARE(rings, 1);
            QVERIFY(ringDoorbell(path));
            QTRY_COMPARE(rings, 2);
        }
        // Leaving the scope destroyed the bell: its file is gone and a ring now fails.
        QVERIFY(!QFileInfo::exists(QFile::decodeName(path)));
        QVERIFY(!ringDoorbell(path));
    }

    void aSocketLeftByADeadGameIsReplaced()
    {
        QTemporaryDir folder;
        const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("bell.socket")));
        leaveSocketOfDeadGame(path);
        QVERIFY(QFileInfo::exists(QFile::decodeName(path)));
        // A file alone is no listener, yet a bell built next must still come up on this same path.
        QVERIFY(!ringDoorbell(path));
        int rings = 0;
        Doorbell bell(path, [&rings] { ++rings; });
        QVERIFY(bell.listening());
        QVERIFY(ringDoorbell(path));
        QTRY_COMPARE(rings, 1);
    }

    void nothingListensWhereNoSocketFits_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("empty") << QByteArray();
        // Five bytes of folder and 200 of name exceed sun_path, which is 108 bytes on Linux.
        QTest::newRow("longer than a socket address") << QByteArray("/tmp/") + QByteArray(200, 'x');
        QTest::newRow("a folder that is not there") << QByteArray("/nonexistent/ventolo/bell");
    }
    void nothingListensWhereNoSocketFits()
    {
        QFETCH(QByteArray, path);
        const Doorbell bell(path, [] {});
        QVERIFY(!bell.listening());
        QVERIFY(!ringDoorbell(path));
    }
};

QTEST_GUILESS_MAIN(DoorbellTest)
#include "test_doorbell.moc"

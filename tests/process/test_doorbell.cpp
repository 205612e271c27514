#include "process/doorbell.h"
#include "support/unixaddress.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// Every accept the bell makes is counted: the game's library calls this one
// in place of the C library's.
static int accepts = 0;
extern "C" int accept4(int fd, sockaddr* address, socklen_t* size, int flags)
{
    ++accepts;
    return static_cast<int>(::syscall(SYS_accept4, fd, address, size, flags));
}

namespace {

// Lowers the soft limit of open files to the descriptors now open, so that
// the next one cannot be had; the limit comes back when this goes.
class NoFreeDescriptor {
  public:
    NoFreeDescriptor()
    {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        const int lowestFree = ::dup(STDIN_FILENO);
        ::close(lowestFree);
        rlimit lowered = saved_;
        lowered.rlim_cur = static_cast<rlim_t>(lowestFree);
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~NoFreeDescriptor() { ::setrlimit(RLIMIT_NOFILE, &saved_); }
    NoFreeDescriptor(const NoFreeDescriptor&) = delete;
    NoFreeDescriptor& operator=(const NoFreeDescriptor&) = delete;

  private:
    rlimit saved_{};
};

// A game that was killed leaves its socket file with nobody behind it.
void leaveSocketOfDeadGame(const QByteArray& path)
{
    const sockaddr_un address = unixAddress(path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
    ::close(fd);
}

// A game that is stopped or hung: it listens, but never takes a ring.
int listenWithoutAnswering(const QByteArray& path, int backlog)
{
    const sockaddr_un address = unixAddress(path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, backlog) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Rings `times` times in a child process and gives the last ring's answer;
// nothing when the child had not finished after a long while, when it is
// killed: a ring that blocks would otherwise hang the test run.
std::optional<Ring> ringInChild(const QByteArray& path, int times)
{
    const pid_t child = ::fork();
    if (child == 0) {
        Ring last = Ring::Nobody;
        for (int i = 0; i < times; ++i) {
            last = ringDoorbell(path);
        }
        ::_exit(static_cast<int>(last));
    }
    int status = 0;
    for (QDeadlineTimer watchdog(30000); !watchdog.hasExpired(); QThread::msleep(10)) {
        if (::waitpid(child, &status, WNOHANG) == child) {
            if (!WIFEXITED(status)) {
                return std::nullopt;
            }
            return static_cast<Ring>(WEXITSTATUS(status));
        }
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return std::nullopt;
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
            QCOMPARE(ringDoorbell(path), Ring::Answered);
            QTRY_COMPARE(rings, 1);
            QCOMPARE(ringDoorbell(path), Ring::Answered);
            QTRY_COMPARE(rings, 2);
        }
        QVERIFY(!QFileInfo::exists(QFile::decodeName(path)));
        QCOMPARE(ringDoorbell(path), Ring::Nobody);
    }

    void aSocketLeftByADeadGameIsReplaced()
    {
        QTemporaryDir folder;
        const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("bell.socket")));
        leaveSocketOfDeadGame(path);
        QVERIFY(QFileInfo::exists(QFile::decodeName(path)));
        QCOMPARE(ringDoorbell(path), Ring::Nobody);
        int rings = 0;
        Doorbell bell(path, [&rings] { ++rings; });
        QVERIFY(bell.listening());
        QCOMPARE(ringDoorbell(path), Ring::Answered);
        QTRY_COMPARE(rings, 1);
    }

    // A game that is stopped keeps its socket, and the rings of later starts
    // fill its queue; each further start must still end.
    void aGameThatNeverAnswersLeavesNoRingWaiting_data()
    {
        QTest::addColumn<int>("backlog");
        QTest::newRow("no queue") << 0;
        QTest::newRow("a queue of two, filled") << 2;
    }
    void aGameThatNeverAnswersLeavesNoRingWaiting()
    {
        QFETCH(int, backlog);
        QTemporaryDir folder;
        const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("bell.socket")));
        const int stopped = listenWithoutAnswering(path, backlog);
        QVERIFY(stopped >= 0);
        const auto last = ringInChild(path, backlog + 4);
        ::close(stopped);
        QVERIFY2(last, "a ring waited for a game that never answers");
        QCOMPARE(*last, Ring::Busy);
    }

    // At the limit of open files the ring waits in the queue: the bell
    // does not ask again and again for a caller it cannot take (that spun a
    // core at 100 % for ever), and takes the ring once descriptors are free.
    void aCallerThatCannotBeTakenLeavesNoBusyLoop()
    {
        QTemporaryDir folder;
        const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("bell.socket")));
        int rings = 0;
        Doorbell bell(path, [&rings] { ++rings; });
        QVERIFY(bell.listening());
        const int caller = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_un address = unixAddress(path);
        QVERIFY(::connect(caller, reinterpret_cast<const sockaddr*>(&address), sizeof address) ==
                0);
        {
            const NoFreeDescriptor full;
            accepts = 0;
            QTest::qWait(Doorbell::pauseAfterFailure / 2);
            QVERIFY2(accepts >= 1 && accepts <= 4,
                     qPrintable(QStringLiteral("%1 accepts").arg(accepts)));
            QCOMPARE(rings, 0);
        }
        QTRY_COMPARE(rings, 1);
        ::close(caller);
    }

    void nothingListensWhereNoSocketFits_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("longer than a socket address") << QByteArray("/tmp/") + QByteArray(200, 'x');
        QTest::newRow("a folder that is not there") << QByteArray("/nonexistent/ventolo/bell");
    }
    void nothingListensWhereNoSocketFits()
    {
        QFETCH(QByteArray, path);
        const Doorbell bell(path, [] {});
        QVERIFY(!bell.listening());
        QCOMPARE(ringDoorbell(path), Ring::Nobody);
    }
};

QTEST_GUILESS_MAIN(DoorbellTest)
#include "test_doorbell.moc"

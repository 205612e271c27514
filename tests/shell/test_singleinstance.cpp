#include "shell/singleinstance.h"
#include "support/standarderror.h"
#include "support/unixaddress.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString name = QStringLiteral("ventolo-xcb-_0");

QString lockPath(const QTemporaryDir& folder) { return folder.filePath(name + ".lock"); }
QByteArray socketPath(const QTemporaryDir& folder)
{
    return QFile::encodeName(folder.filePath(name + ".socket"));
}

enum class Leftover { Empty, Garbage, DeadGame, LiveProcessNotHolding, FlockOfDeadGame };

// A process that has ended and been reaped: its number belongs to nobody.
pid_t deadProcess()
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

// What a game that held the lock left in it, as the lock files of the game
// once wrote it: its process number, its program's name and its machine.
QByteArray lockText(pid_t pid)
{
    return QByteArray::number(pid) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n';
}

// A child that locks the file the way a game does and dies holding it.
void lockInChildThatDies(const QString& path)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT, 0600);
        ::flock(fd, LOCK_EX);
        ::_exit(::write(fd, "x", 1) == 1 ? 0 : 1);
    }
    ::waitpid(child, nullptr, 0);
}

void leave(const QString& path, Leftover leftover)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    switch (leftover) {
    case Leftover::Empty: break;
    case Leftover::Garbage: file.write("garbage\n\x01\xff"); break;
    case Leftover::DeadGame: file.write(lockText(deadProcess())); break;
    // The number of a game that died, since taken by a game on another
    // display: the same program, running, that holds another lock.
    case Leftover::LiveProcessNotHolding: file.write(lockText(::getpid())); break;
    case Leftover::FlockOfDeadGame:
        file.close();
        lockInChildThatDies(path);
        break;
    }
}

// Rings by hand and waits until the game has taken the ring: the bell
// closes each caller once it has answered.
bool ringAndWaitForAnswer(const QByteArray& path)
{
    const sockaddr_un address = unixAddress(path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return false;
    }
    char byte = 0;
    const bool answered =
        QTest::qWaitFor([&] { return ::recv(fd, &byte, 1, MSG_DONTWAIT) == 0; }, 30000);
    ::close(fd);
    return answered;
}

// A game that is stopped: its bell listens, and the one ring its queue holds
// is there already.
struct StoppedGame {
    explicit StoppedGame(const QByteArray& path)
    {
        const sockaddr_un address = unixAddress(path);
        const auto* at = reinterpret_cast<const sockaddr*>(&address);
        bell = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        caller = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        listening = ::bind(bell, at, sizeof address) == 0 && ::listen(bell, 0) == 0 &&
                    ::connect(caller, at, sizeof address) == 0;
    }
    ~StoppedGame()
    {
        ::close(caller);
        ::close(bell);
    }

    int bell = -1;
    int caller = -1;
    bool listening = false;
};

} // namespace

Q_DECLARE_METATYPE(Leftover)

// One game per display: the lock, and the ring of a second start.
class SingleInstanceTest : public QObject {
    Q_OBJECT

  private slots:
    void aLockNobodyHoldsIsTakenOver_data()
    {
        QTest::addColumn<Leftover>("leftover");
        QTest::newRow("empty") << Leftover::Empty;
        QTest::newRow("garbage") << Leftover::Garbage;
        QTest::newRow("the number of a dead game") << Leftover::DeadGame;
        QTest::newRow("the number of a game that runs elsewhere")
            << Leftover::LiveProcessNotHolding;
        QTest::newRow("locked by a game that died") << Leftover::FlockOfDeadGame;
    }
    void aLockNobodyHoldsIsTakenOver()
    {
        QFETCH(Leftover, leftover);
        QTemporaryDir folder;
        leave(lockPath(folder), leftover);

        QWidget window;
        auto game = SingleInstance::claimIn(folder.path(), name);
        QVERIFY(game);
        game->answerWith(window);
        // Taken over, it keeps the next start out, which rings this game.
        StandardError said;
        QVERIFY(!SingleInstance::claimIn(folder.path(), name));
        QCOMPARE(said.text(), QByteArray());
    }

    void theLockIsFreeOnceTheGameHasEnded()
    {
        QTemporaryDir folder;
        QVERIFY(SingleInstance::claimIn(folder.path(), name));
        QVERIFY(SingleInstance::claimIn(folder.path(), name));
    }

    // A game that holds the lock but does not answer: the second start says
    // why it ends.
    void aSecondStartNobodyAnswersSaysAGameRuns_data()
    {
        QTest::addColumn<QString>("subfolder");
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<QByteArray>("line");

        const QByteArray runs = "Ventolo: hra už běží.\n";
        QTest::newRow("no bell yet") << QString() << false << runs;
        QTest::newRow("a folder too deep for a bell")
            << QString(120, QLatin1Char('d')) << false << runs;
        QTest::newRow("a stopped game, its queue full")
            << QString() << true << QByteArray("Ventolo: hra už běží, ale je zaneprázdněná.\n");
    }
    void aSecondStartNobodyAnswersSaysAGameRuns()
    {
        QFETCH(QString, subfolder);
        QFETCH(bool, stopped);
        QFETCH(QByteArray, line);
        QTemporaryDir top;
        const QString folder = subfolder.isEmpty() ? top.path() : top.filePath(subfolder);
        QVERIFY(QDir().mkpath(folder));

        const auto game = SingleInstance::claimIn(folder, name);
        QVERIFY(game);
        std::optional<StoppedGame> stoppedGame;
        if (stopped) {
            stoppedGame.emplace(QFile::encodeName(folder + '/' + name + ".socket"));
            QVERIFY(stoppedGame->listening);
        }
        StandardError said;
        QVERIFY(!SingleInstance::claimIn(folder, name));
        QCOMPARE(said.text(), line);
    }

    // A second start while the game is being built, or shows why it cannot
    // start, must not show the window that is not ready.
    void aRingNeverShowsAHiddenWindow()
    {
        QTemporaryDir folder;
        QWidget window;
        const auto game = SingleInstance::claimIn(folder.path(), name);
        game->answerWith(window);
        QVERIFY(ringAndWaitForAnswer(socketPath(folder)));
        QVERIFY(!window.isVisible());

        QMessageBox box(QMessageBox::Information, QStringLiteral("Ventolo"),
                        QStringLiteral("Hra proto končí."), QMessageBox::Ok, &window);
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        QVERIFY(ringAndWaitForAnswer(socketPath(folder)));
        QVERIFY(!window.isVisible());
        QVERIFY(box.isVisible());
        QCOMPARE(QApplication::activeWindow(), &box);
    }

    void aRingBringsBackAMinimisedWindow()
    {
        QTemporaryDir folder;
        QWidget window;
        const auto game = SingleInstance::claimIn(folder.path(), name);
        game->answerWith(window);
        window.showMinimized();
        QVERIFY(ringAndWaitForAnswer(socketPath(folder)));
        QVERIFY(window.isVisible());
        QVERIFY(!(window.windowState() & Qt::WindowMinimized));
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "test_singleinstance.moc"

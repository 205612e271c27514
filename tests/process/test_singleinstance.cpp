#include "process/singleinstance.h"
#include "support/standarderror.h"
#include "support/unixaddress.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
#include <sys/stat.h>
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

// What may stand where a game looks for its lock: things only the player
// could have put in a folder of their own, and folders that are not theirs.
enum class NoPlace {
    FolderAtTheLock,
    DanglingLink,
    FileThePlayerCannotOpen,
    FolderWritableByOthers,
    StickyFolderWritableByAll,
    FolderOfAnotherUser,
    NoFolderGiven,
};

constexpr uid_t nobody = 65534;

// Sets the obstacle up in folder; the reason when it cannot be had here.
QString putInTheWay(const QTemporaryDir& folder, NoPlace noPlace)
{
    const QByteArray lock = QFile::encodeName(lockPath(folder));
    const QByteArray path = QFile::encodeName(folder.path());
    switch (noPlace) {
    case NoPlace::FolderAtTheLock: ::mkdir(lock.constData(), 0700); break;
    case NoPlace::DanglingLink: ::symlink("/nonexistent/ventolo.lock", lock.constData()); break;
    case NoPlace::FileThePlayerCannotOpen:
        if (::geteuid() == 0) {
            return QStringLiteral("root opens a file of mode 000 all the same");
        }
        ::close(::open(lock.constData(), O_CREAT | O_WRONLY, 0));
        break;
    case NoPlace::FolderWritableByOthers: ::chmod(path.constData(), 0777); break;
    case NoPlace::StickyFolderWritableByAll: ::chmod(path.constData(), 01777); break;
    case NoPlace::FolderOfAnotherUser:
        if (::chown(path.constData(), nobody, nobody) != 0) {
            return QStringLiteral("only root can give a folder to another user");
        }
        break;
    case NoPlace::NoFolderGiven: break;
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Leftover)
Q_DECLARE_METATYPE(NoPlace)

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

    // A lock that cannot be had in a folder that is the player's alone is
    // never skipped: the game does not start, and says why.
    void theLockNeverFailsOpen_data()
    {
        QTest::addColumn<NoPlace>("noPlace");
        QTest::newRow("a folder at the lock's place") << NoPlace::FolderAtTheLock;
        QTest::newRow("a dangling link at the lock's place") << NoPlace::DanglingLink;
        QTest::newRow("a file of mode 000 at the lock's place") << NoPlace::FileThePlayerCannotOpen;
        QTest::newRow("a folder writable by others (777)") << NoPlace::FolderWritableByOthers;
        QTest::newRow("a sticky folder writable by all, as /tmp")
            << NoPlace::StickyFolderWritableByAll;
        QTest::newRow("a folder of another user") << NoPlace::FolderOfAnotherUser;
        QTest::newRow("no folder at all") << NoPlace::NoFolderGiven;
    }
    void theLockNeverFailsOpen()
    {
        QFETCH(NoPlace, noPlace);
        QTemporaryDir folder;
        if (const QString why = putInTheWay(folder, noPlace); !why.isEmpty()) {
            QSKIP(qPrintable(why));
        }
        const QString given = noPlace == NoPlace::NoFolderGiven ? QString() : folder.path();
        StandardError said;
        const auto game = SingleInstance::claimIn(given, name);
        QVERIFY2(!game, "the game runs without its lock");
        QVERIFY2(said.text().contains("Hra proto končí."), said.text().constData());
    }

    // The next folder that is the player's takes the lock, and keeps the
    // next start, which meets the same obstacle, out; the status says
    // whether a game runs (0) or none can (1).
    void aFolderFurtherOnTakesTheLock()
    {
        QTemporaryDir blocked;
        QTemporaryDir open;
        putInTheWay(blocked, NoPlace::FolderAtTheLock);
        const QStringList folders{QString(), blocked.path(), open.path()};
        int status = -1;
        const auto game = SingleInstance::claimIn(folders, name, &status);
        QVERIFY(game);
        QVERIFY(QFileInfo::exists(lockPath(open)));
        QWidget window;
        game->answerWith(window);
        StandardError said;
        QVERIFY(!SingleInstance::claimIn(folders, name, &status));
        QCOMPARE(status, 0);
        QVERIFY(!SingleInstance::claimIn(blocked.path(), name, &status));
        QCOMPARE(status, 1);
        QCOMPARE(said.text(), "Ventolo: " + noLockMessage().toUtf8() + '\n');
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

#include "process/ownedpath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t nobody = 65534;

enum class Change { Nothing, FolderMode, FileMode, FolderToNobody, FileToNobody };

} // namespace

Q_DECLARE_METATYPE(Change)

// Whether anybody but the player and root could change a program or a file
// the game reads: its folders up to the root, and the file itself.
class OwnedPathTest : public QObject {
    Q_OBJECT

  private slots:
    void onlyThePlayerAndRootMayChangeIt_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("foreign"); // "", "folder" or "file"

        QTest::newRow("the player's folder") << Change::Nothing << 0 << "";
        QTest::newRow("a folder of mode 755") << Change::FolderMode << 0755 << "";
        QTest::newRow("a folder writable by others") << Change::FolderMode << 0777 << "folder";
        QTest::newRow("a folder writable by others, o+w only")
            << Change::FolderMode << 0703 << "folder";
        // Others cannot replace the player's program there.
        QTest::newRow("the last folder sticky, writable by all")
            << Change::FolderMode << 01777 << "";
        QTest::newRow("a file writable by others") << Change::FileMode << 0666 << "file";
        QTest::newRow("a file of mode 755") << Change::FileMode << 0755 << "";
        QTest::newRow("a folder of another user") << Change::FolderToNobody << 0 << "folder";
        QTest::newRow("a file of another user") << Change::FileToNobody << 0 << "file";
    }
    void onlyThePlayerAndRootMayChangeIt()
    {
        QFETCH(Change, change);
        QFETCH(int, mode);
        QFETCH(QString, foreign);
        // Under /tmp, a sticky folder writable by all: that passes.
        QTemporaryDir top;
        const QString folder = top.filePath(QStringLiteral("data"));
        const QString file = folder + QStringLiteral("/res.exe");
        QVERIFY(QDir().mkdir(folder));
        QFile(file).open(QIODevice::WriteOnly);
        const QByteArray f = QFile::encodeName(folder);
        const QByteArray p = QFile::encodeName(file);
        ::chmod(f.constData(), 0700);
        ::chmod(p.constData(), 0700);
        switch (change) {
        case Change::Nothing: break;
        case Change::FolderMode: ::chmod(f.constData(), static_cast<mode_t>(mode)); break;
        case Change::FileMode: ::chmod(p.constData(), static_cast<mode_t>(mode)); break;
        case Change::FolderToNobody:
        case Change::FileToNobody:
            if (::geteuid() != 0) {
                QSKIP("only root can give a file to another user");
            }
            QVERIFY(::chown(change == Change::FileToNobody ? p.constData() : f.constData(), nobody,
                            nobody) == 0);
            break;
        }
        const OwnedPath checked = checkOwnership(file);
        QCOMPARE(checked.path, file);
        const QString expected = foreign.isEmpty() ? QString() : foreign == "file" ? file : folder;
        QCOMPARE(checked.foreign, expected);
        if (!checked.owned()) {
            QCOMPARE(checked.foreignIsFolder, foreign == "folder");
            QVERIFY(checked.whyForeign().contains(expected));
        }
    }

    // A link is followed: what is checked, and used, is where it leads.
    void aLinkIsCheckedWhereItLeads()
    {
        QTemporaryDir open;
        QTemporaryDir closed;
        ::chmod(QFile::encodeName(open.path()).constData(), 0777);
        const QString link = closed.filePath(QStringLiteral("data"));
        QVERIFY(QFile::link(open.path(), link));
        const OwnedPath checked = checkOwnership(link + QStringLiteral("/res.exe"));
        QCOMPARE(checked.path, open.filePath(QStringLiteral("res.exe")));
        QCOMPARE(checked.foreign, open.path());
    }

    // What is not there can only be made by whoever may write above it.
    void aMissingFileInTheFolderOfThePlayerPasses()
    {
        QTemporaryDir folder;
        const QString missing = folder.filePath(QStringLiteral("no/such/res.exe"));
        const OwnedPath checked = checkOwnership(missing);
        QVERIFY(checked.owned());
        QCOMPARE(checked.path, missing);
    }

    // In a sticky folder anybody could put the missing program first.
    void aMissingFileInAStickyFolderIsForeign()
    {
        QTemporaryDir folder;
        ::chmod(QFile::encodeName(folder.path()).constData(), 01777);
        const OwnedPath checked = checkOwnership(folder.filePath(QStringLiteral("res.exe")));
        QCOMPARE(checked.foreign, folder.path());
        QVERIFY(checked.foreignIsFolder);
    }

    // The system's folders, the build's and where the tests run pass.
    void theGamesOwnFoldersPass()
    {
        QVERIFY(checkOwnership(QStringLiteral("/usr/bin/env")).owned());
        QVERIFY(checkOwnership(QCoreApplication::applicationFilePath()).owned());
    }
};

QTEST_GUILESS_MAIN(OwnedPathTest)
#include "test_ownedpath.moc"

#include "platform/FileReplace.h"

#include "platform/ToolkitSettingsAside.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/WriteRights.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

Q_DECLARE_METATYPE(WriteFailure)

namespace {

const QByteArray kOld = "the document saved before";
const QByteArray kNew(64 * 1024, 'n');

void writeOld(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(kOld);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList everyFileIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

// Each way a save can fail, met on a real file system: the cause a person can act on, and the
// file that stood there left as it was, with nothing left beside it.
class tst_FileReplace : public QObject {
    Q_OBJECT

private slots:
    void replacesWholeAndKeepsTheFilesPermissions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Картка.pdf"));
        writeOld(path);
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        replaceFile(path, kNew);
        QCOMPARE(bytesOf(path), kNew);
        const QFile::Permissions ownerGroupOther(0x7077);
        QCOMPARE(QFile::permissions(path) & ownerGroupOther,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        QCOMPARE(everyFileIn(dir.path()), QStringList{"Картка.pdf"});
    }

    void newFileTakesTheUsualPermissions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Опис.pdf"));
        const mode_t mask = umask(022);
        replaceFile(path, kNew);
        umask(mask);
        struct stat status {};
        QCOMPARE(stat(QFile::encodeName(path).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, mode_t(0644));
    }

    void failureNamesItsCause_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<WriteFailure>("cause");
        QTest::newRow("disk full") << "full" << WriteFailure::NoSpace;
        QTest::newRow("read-only file") << "read-only file" << WriteFailure::ReadOnlyFile;
        QTest::newRow("folder without rights") << "locked folder" << WriteFailure::NoPermission;
        QTest::newRow("read-only disk") << "read-only disk" << WriteFailure::ReadOnlyDisk;
        QTest::newRow("folder gone") << "folder gone" << WriteFailure::FolderMissing;
        QTest::newRow("file held in place") << "pinned" << WriteFailure::FileBusy;
        QTest::newRow("name of 256 bytes") << "long name" << WriteFailure::NameTooLong;
    }

    void failureNamesItsCause()
    {
        QFETCH(QString, situation);
        QFETCH(WriteFailure, cause);
        // 32 KB hold the old file and the file system's own blocks, not the new document.
        SmallDisk disk(situation == "full" ? 32 : 1024);
        QTemporaryDir plain;
        const bool needsDisk =
            situation == "full" || situation == "read-only disk" || situation == "pinned";
        if (needsDisk && !disk.isValid())
            QSKIP("mounting a file system of the test's own needs root");
        const QString folder = needsDisk ? disk.path() : plain.path();
        QString path = QDir(folder).filePath(QStringLiteral("Картка.pdf"));
        writeOld(path);

        std::unique_ptr<AsOrdinaryUser> user;
        std::unique_ptr<NoWriteRights> locked;
        if (situation == "read-only file") {
            // The folder takes new files from anyone; only the file itself is protected.
            QFile::setPermissions(folder, QFile::Permissions(0x7777));
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
            user = std::make_unique<AsOrdinaryUser>();
        } else if (situation == "locked folder") {
            locked = std::make_unique<NoWriteRights>(folder);
        } else if (situation == "read-only disk") {
            QVERIFY(disk.makeReadOnly());
        } else if (situation == "folder gone") {
            path = QDir(folder).filePath(QStringLiteral("removed/Картка.pdf"));
        } else if (situation == "pinned") {
            QVERIFY(disk.pinFile(path));
            writeOld(path);
        } else if (situation == "long name") {
            path = QDir(folder).filePath(QString(128, QChar(0x0416)) + QStringLiteral(".pdf"));
        }

        try {
            replaceFile(path, kNew);
            QFAIL("the file was written");
        } catch (const FileWriteError &error) {
            QCOMPARE(error.cause, cause);
        }
        locked.reset();
        user.reset();
        QCOMPARE(bytesOf(QDir(folder).filePath(QStringLiteral("Картка.pdf"))), kOld);
        QCOMPARE(everyFileIn(folder).filter(QStringLiteral(".kado-")), QStringList());
    }

    // On a file system that keeps no permissions (a network share, a phone, a memory stick) the
    // old file's permissions cannot be given to the new one: the document is saved all the same.
    void savedWhereThePermissionsCannotBeKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Картка.pdf"));
        writeOld(path);
        FileReplace::seams().changeMode = [](int, unsigned) {
            errno = EPERM;
            return -1;
        };
        replaceFile(path, kNew);
        FileReplace::seams().changeMode = nullptr;
        QCOMPARE(bytesOf(path), kNew);
        QCOMPARE(everyFileIn(dir.path()), QStringList{"Картка.pdf"});
    }

    // Hidden files that earlier saves left in the folder (a program killed outright, a power
    // cut): the next save removes those nobody writes any more, and leaves a file a living save
    // holds and one made a moment ago.
    void leftoversOfEarlierSavesAreRemoved()
    {
        QTemporaryDir dir;
        const auto leftover = [&dir](const char *name, bool old) {
            const QString path = dir.filePath(QString::fromLatin1(name));
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write("a candidate's data");
            file.close();
            if (old) {
                const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
                QFile touched(path);
                touched.open(QIODevice::ReadWrite);
                touched.setFileTime(hourAgo, QFileDevice::FileModificationTime);
            }
            return path;
        };
        leftover(".kado-Ab3dE9", true);
        const QString held = leftover(".kado-Held01", true);
        leftover(".kado-Fresh1", false);
        leftover(".kado-other-file", true);
        const int holder = open(QFile::encodeName(held).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(holder >= 0);
        QCOMPARE(flock(holder, LOCK_EX | LOCK_NB), 0);
        replaceFile(dir.filePath(QStringLiteral("Опис.pdf")), kNew);
        close(holder);
        QCOMPARE(everyFileIn(dir.path()),
                 (QStringList{".kado-Fresh1", ".kado-Held01", ".kado-other-file", "Опис.pdf"}));
    }

    // A save the program is told to end in the middle of (SIGTERM) leaves no hidden file beside
    // the document, and the document as it was.
    void endingMidSaveLeavesNothingBeside()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Картка.pdf"));
        writeOld(path);
        const QByteArray large(64 * 1024 * 1024, 'x');
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            try {
                for (;;)
                    replaceFile(path, large);
            } catch (...) {
            }
            _exit(1);
        }
        // Ended as soon as its hidden file is there.
        QElapsedTimer clock;
        clock.start();
        while (everyFileIn(dir.path()).filter(QStringLiteral(".kado-")).isEmpty()
               && clock.elapsed() < 10000)
            usleep(200);
        kill(child, SIGTERM);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGTERM);
        QCOMPARE(everyFileIn(dir.path()).filter(QStringLiteral(".kado-")), QStringList());
        const QByteArray now = bytesOf(path);
        QVERIFY(now == kOld || now == large);
    }

    // The toolkit's settings set aside while a file dialog is up go too when the program is
    // told to end.
    void settingsSetAsideGoOnTermination()
    {
        int pipe[2];
        QCOMPARE(::pipe(pipe), 0);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            close(pipe[0]);
            const ToolkitSettingsAside aside;
            QFile written(QDir(aside.folder()).filePath(QStringLiteral("QtProject.conf")));
            written.open(QIODevice::WriteOnly);
            written.write("[FileDialog]\nlastVisited=/home\n");
            written.close();
            const QByteArray folder = QFile::encodeName(aside.folder());
            const ssize_t sent = write(pipe[1], folder.constData(), size_t(folder.size()));
            Q_UNUSED(sent);
            close(pipe[1]);
            raise(SIGTERM);
            _exit(1);
        }
        close(pipe[1]);
        char folder[4096] = {};
        const ssize_t got = read(pipe[0], folder, sizeof folder - 1);
        close(pipe[0]);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(got > 0);
        QVERIFY(WIFSIGNALED(status));
        QVERIFY2(!QFileInfo::exists(QString::fromLocal8Bit(folder)), folder);
    }
};

QTEST_GUILESS_MAIN(tst_FileReplace)
#include "tst_FileReplace.moc"

#include "platform/FileReplace.h"

#include "tests/support/SmallDisk.h"
#include "tests/support/WriteRights.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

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
};

QTEST_GUILESS_MAIN(tst_FileReplace)
#include "tst_FileReplace.moc"

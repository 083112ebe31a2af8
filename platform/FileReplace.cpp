#include "platform/FileReplace.h"

#include "platform/RemovedOnTermination.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kSuffixLength = 6;

WriteFailure causeOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return WriteFailure::NoSpace;
    case EACCES:
    case EPERM:
        return WriteFailure::NoPermission;
    case EROFS:
        return WriteFailure::ReadOnlyDisk;
    case ENOENT:
    case ENOTDIR:
        return WriteFailure::FolderMissing;
    case EBUSY:
    case ETXTBSY:
        return WriteFailure::FileBusy;
    case ENAMETOOLONG:
        return WriteFailure::NameTooLong;
    default:
        return WriteFailure::Other;
    }
}

[[noreturn]] void fail(int error)
{
    throw FileWriteError(causeOf(error), error);
}

// Opening the target for writing (without touching it) asks the file system itself, with this
// thread's identity, whether it may be replaced; permission bits alone say nothing of
// read-only disks or of a program that holds the file.
// mode: the target's permissions, none for a new file.
void checkTargetWritable(const QByteArray &target, std::optional<mode_t> &mode)
{
    struct stat status {};
    if (stat(target.constData(), &status) != 0) {
        if (errno != ENOENT)
            fail(errno);
        return;
    }
    mode = status.st_mode & 07777;
    const int fd = open(target.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        throw FileWriteError(
            error == EACCES || error == EPERM ? WriteFailure::ReadOnlyFile : causeOf(error), error);
    }
    close(fd);
}

void writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        data += written;
        left -= written;
    }
    // A full disk may show only here, when the file system places the delayed blocks.
    if (fsync(fd) != 0)
        fail(errno);
}

// Removes the file beside the target unless it was renamed into place, also should the program
// be told to end meanwhile. It holds a lock for as long as it is being written, so that a later
// save can tell a file a living save is writing from one left behind.
class Scratch {
public:
    explicit Scratch(const QString &folder, mode_t mode)
    {
        const QByteArray base = QFile::encodeName(QDir(folder).filePath(QStringLiteral(".kado-")));
        for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
            m_path = base + randomSuffix();
            // Watched before it exists: an end that comes as it is made still removes it.
            m_removed.emplace(m_path);
            m_fd = open(m_path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (m_fd < 0) {
                const int error = errno;
                m_removed.reset();
                if (error != EEXIST)
                    fail(error);
            }
        }
        if (m_fd < 0)
            fail(EEXIST);
        flock(m_fd, LOCK_EX | LOCK_NB);
    }
    ~Scratch()
    {
        if (m_fd >= 0)
            close(m_fd);
        if (!m_renamed)
            unlink(m_path.constData());
    }
    Scratch(const Scratch &) = delete;
    Scratch &operator=(const Scratch &) = delete;

    int fd() const { return m_fd; }
    void closeFile()
    {
        const int fd = m_fd;
        m_fd = -1;
        if (close(fd) != 0)
            fail(errno);
    }
    void renameTo(const QByteArray &target)
    {
        if (rename(m_path.constData(), target.constData()) != 0)
            fail(errno);
        m_renamed = true;
        m_removed.reset();
    }

private:
    static QByteArray randomSuffix()
    {
        static const char kLetters[] =
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        QByteArray suffix(kSuffixLength, Qt::Uninitialized);
        for (char &c : suffix)
            c = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
        return suffix;
    }

    QByteArray m_path;
    int m_fd = -1;
    bool m_renamed = false;
    std::optional<RemovedOnTermination> m_removed;
};

// Hidden files of earlier saves into the folder that nobody writes any more (their lock is free)
// and that are older than a minute: a program killed outright or a power cut left them, and
// they hold a candidate's data.
void removeLeftovers(const QString &folder)
{
    const QDir dir(folder);
    const QDateTime minuteAgo = QDateTime::currentDateTimeUtc().addSecs(-60);
    for (const QFileInfo &file :
         dir.entryInfoList({QStringLiteral(".kado-??????")}, QDir::Files | QDir::Hidden)) {
        if (file.lastModified().toUTC() > minuteAgo)
            continue;
        const QByteArray path = QFile::encodeName(file.absoluteFilePath());
        const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        if (flock(fd, LOCK_EX | LOCK_NB) == 0)
            unlink(path.constData());
        close(fd);
    }
}

} // namespace

FileWriteError::FileWriteError(WriteFailure cause, int systemError)
    : std::runtime_error(std::strerror(systemError))
    , cause(cause)
    , systemError(systemError)
{}

namespace FileReplace {

Seams &seams()
{
    static Seams instance;
    return instance;
}

} // namespace FileReplace

void replaceFile(const QString &path, const QByteArray &bytes)
{
    const QByteArray target = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    std::optional<mode_t> mode;
    checkTargetWritable(target, mode);
    const QString folder = QFileInfo(path).absolutePath();
    removeLeftovers(folder);
    // Made with the usual permissions (the user's mask applies), then given the old file's.
    Scratch scratch(folder, 0666);
    if (mode) {
        const auto &changeMode = FileReplace::seams().changeMode;
        const int changed =
            changeMode ? changeMode(scratch.fd(), *mode) : fchmod(scratch.fd(), *mode);
        // A file system without permissions refuses them; the document is saved all the same.
        if (changed != 0)
            qDebug("The new file keeps no permissions here: %s", std::strerror(errno));
    }
    writeAll(scratch.fd(), bytes);
    scratch.closeFile();
    scratch.renameTo(target);
}

#include "platform/FileReplace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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
void checkTargetWritable(const QByteArray &target, mode_t &mode)
{
    struct stat status {};
    if (stat(target.constData(), &status) != 0) {
        if (errno != ENOENT)
            fail(errno);
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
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

// Removes the file beside the target unless it was renamed into place.
class Scratch {
public:
    explicit Scratch(QByteArray path)
        : m_path(std::move(path))
        , m_fd(mkostemp(m_path.data(), O_CLOEXEC))
    {
        if (m_fd < 0)
            fail(errno);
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
    }

private:
    QByteArray m_path;
    int m_fd;
    bool m_renamed = false;
};

} // namespace

FileWriteError::FileWriteError(WriteFailure cause, int systemError)
    : std::runtime_error(std::strerror(systemError))
    , cause(cause)
    , systemError(systemError)
{}

void replaceFile(const QString &path, const QByteArray &bytes)
{
    const QByteArray target = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    mode_t mode = 0;
    checkTargetWritable(target, mode);
    // A short name of its own: one made from the target's could be too long where the
    // target's is not.
    const QString folder = QFileInfo(path).absolutePath();
    Scratch scratch(QFile::encodeName(QDir(folder).filePath(QStringLiteral(".kado-XXXXXX"))));
    if (fchmod(scratch.fd(), mode) != 0)
        fail(errno);
    writeAll(scratch.fd(), bytes);
    scratch.closeFile();
    scratch.renameTo(target);
}

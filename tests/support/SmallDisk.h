#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sched.h>
#include <sys/mount.h>

// A small file system of the test's own (tmpfs), mounted on a temporary folder for as long as
// the object lives, so that a full disk and a read-only disk are real. Mounting needs root, or
// a namespace of the test's own (tests/support/own-mounts.sh runs the disk cases in one for an
// ordinary user); where it cannot be done, isValid() is false and the test says it skipped. The
// mount lives in a mount namespace of this thread's own where the kernel allows one, so that a test
// that dies leaves nothing mounted behind.
class SmallDisk {
public:
    explicit SmallDisk(int kilobytes)
    {
        static const bool ownNamespace =
            unshare(CLONE_NEWNS) == 0
            && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        Q_UNUSED(ownNamespace);
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0777";
        m_mounted = m_folder.isValid()
                    && mount("tmpfs", QFile::encodeName(m_folder.path()).constData(), "tmpfs", 0,
                             options.constData())
                           == 0;
    }
    ~SmallDisk()
    {
        if (!m_pinnedAt.isEmpty())
            umount2(QFile::encodeName(m_pinnedAt).constData(), MNT_DETACH);
        if (m_mounted)
            umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isValid() const { return m_mounted; }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString &name) const { return m_folder.filePath(name); }

    bool makeReadOnly()
    {
        return mount(nullptr, QFile::encodeName(m_folder.path()).constData(), nullptr,
                     MS_REMOUNT | MS_RDONLY, nullptr)
               == 0;
    }

    // Mounts another file over the one at path, as a program that holds a file in place would:
    // the file can be read and written, but nothing can be renamed over it.
    bool pinFile(const QString &path)
    {
        QFile pin(m_folder.filePath(QStringLiteral(".pin")));
        if (!pin.open(QIODevice::WriteOnly))
            return false;
        pin.close();
        if (mount(QFile::encodeName(pin.fileName()).constData(),
                  QFile::encodeName(path).constData(), nullptr, MS_BIND, nullptr)
            != 0)
            return false;
        m_pinnedAt = path;
        return true;
    }

private:
    QTemporaryDir m_folder;
    QString m_pinnedAt;
    bool m_mounted = false;
};

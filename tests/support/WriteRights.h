#pragma once

#include <QFile>
#include <QString>

#include <sys/fsuid.h>
#include <unistd.h>

// A folder this thread may not write into, for as long as the object lives. Root writes
// anywhere, so a test run as root also takes an ordinary user's identity for the file system;
// the kernel keeps that identity per thread and gives root's back on restore.
class NoWriteRights {
public:
    explicit NoWriteRights(const QString &folder)
        : m_folder(folder)
        , m_permissions(QFile::permissions(folder))
        , m_fsuid(setfsuid(geteuid() == 0 ? kNobody : geteuid()))
    {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                          | QFile::ExeOther);
    }
    ~NoWriteRights()
    {
        setfsuid(uid_t(m_fsuid));
        QFile::setPermissions(m_folder, m_permissions);
    }
    NoWriteRights(const NoWriteRights &) = delete;
    NoWriteRights &operator=(const NoWriteRights &) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    QString m_folder;
    QFile::Permissions m_permissions;
    int m_fsuid;
};

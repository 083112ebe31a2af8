#pragma once

#include <QFile>
#include <QString>

#include <sys/fsuid.h>
#include <unistd.h>

// This thread meets the file system as an ordinary user for as long as the object lives. Root
// writes anywhere, so a test run as root takes an ordinary user's identity for the file system;
// the kernel keeps that identity per thread and gives root's back on restore.
class AsOrdinaryUser {
public:
    AsOrdinaryUser()
        : m_fsuid(setfsuid(geteuid() == 0 ? kNobody : geteuid()))
    {}
    ~AsOrdinaryUser() { setfsuid(uid_t(m_fsuid)); }
    AsOrdinaryUser(const AsOrdinaryUser &) = delete;
    AsOrdinaryUser &operator=(const AsOrdinaryUser &) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    int m_fsuid;
};

// A folder this thread may not write into, for as long as the object lives.
class NoWriteRights {
public:
    explicit NoWriteRights(const QString &folder)
        : m_folder(folder)
        , m_permissions(QFile::permissions(folder))
    {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                          | QFile::ExeOther);
    }
    ~NoWriteRights() { QFile::setPermissions(m_folder, m_permissions); }
    NoWriteRights(const NoWriteRights &) = delete;
    NoWriteRights &operator=(const NoWriteRights &) = delete;

private:
    QString m_folder;
    QFile::Permissions m_permissions;
    AsOrdinaryUser m_user;
};

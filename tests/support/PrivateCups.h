#pragma once

// A CUPS scheduler of the test's own: its own folders, reached only through its own socket, so
// the machine's printers and queues are neither seen nor touched. The process's printing goes to
// it while it lives. CUPS-PDF queues write into ~/PDF of the user running the test, a folder
// every scheduler on the machine shares: what this one's jobs wrote there is removed at the end.
#include "tests/support/ExitStatus.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

class PrivateCups final {
public:
    static inline const QString kPdfQueue = QStringLiteral("KadoPDF");

    static bool installed()
    {
        return !QStandardPaths::findExecutable(QStringLiteral("cupsd"),
                                               {QStringLiteral("/usr/sbin")})
                    .isEmpty();
    }

    // Starts the scheduler and points the process's printing at it; false, with the reason in
    // why, when it did not answer.
    bool start(QString *why)
    {
        if (!m_root.isValid())
            return fail(why, QStringLiteral("no temporary folder"));
        // The scheduler's filters run as its unprivileged user and must reach these folders.
        QFile::setPermissions(m_root.path(), QFile::permissions(m_root.path()) | QFile::ReadOther
                                                 | QFile::ExeOther);
        const QDir root(m_root.path());
        for (const char *folder : {"etc", "spool", "tmp", "cache", "state", "log"})
            root.mkpath(QString::fromLatin1(folder));
        // The filters write their intermediate files here as the scheduler's user.
        QFile::setPermissions(root.filePath(QStringLiteral("tmp")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                  | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                  | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
        const QString socket = root.filePath(QStringLiteral("cupsd.sock"));
        writeText(root.filePath(QStringLiteral("cupsd.conf")),
                  QStringLiteral("Listen %1\nBrowsing No\nWebInterface No\nLogLevel warn\n"
                                 "DefaultAuthType None\n"
                                 "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                 "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                 "  </Limit>\n</Policy>\n")
                      .arg(socket));
        writeText(root.filePath(QStringLiteral("cups-files.conf")),
                  QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nTempDir %1/tmp\n"
                                 "CacheDir %1/cache\nStateDir %1/state\n"
                                 "AccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                                 "PageLog %1/log/page_log\nServerBin /usr/lib/cups\n"
                                 "DataDir /usr/share/cups\n")
                      .arg(m_root.path()));
        qputenv("CUPS_SERVER", socket.toLocal8Bit());
        m_startedAt = QDateTime::currentDateTime();
        m_cupsd.start(QStringLiteral("/usr/sbin/cupsd"),
                      {QStringLiteral("-f"), QStringLiteral("-c"),
                       root.filePath(QStringLiteral("cupsd.conf")), QStringLiteral("-s"),
                       root.filePath(QStringLiteral("cups-files.conf"))});
        if (!m_cupsd.waitForStarted())
            return fail(why, QStringLiteral("cupsd did not start"));
        if (!QTest::qWaitFor(
                [&] { return QFile::exists(socket) && exitStatusOf("lpstat", {"-r"}) == 0; },
                20000))
            return fail(why, QStringLiteral("cupsd did not answer"));
        return true;
    }

    // A CUPS-PDF queue of the name, made the default printer.
    bool addPdfQueue(const QString &name = kPdfQueue)
    {
        return exitStatusOf("lpadmin", {"-p", name, "-E", "-v", "cups-pdf:/", "-P",
                                        "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"})
                   == 0
               && exitStatusOf("lpadmin", {"-d", name}) == 0;
    }

    // The PDF files the user's CUPS-PDF folder holds.
    static QStringList printedFiles()
    {
        const QDir out(QDir(userHome()).filePath(QStringLiteral("PDF")));
        QStringList files;
        for (const QString &name : out.entryList({QStringLiteral("*.pdf")}, QDir::Files))
            files << out.filePath(name);
        return files;
    }

    // Those written since the scheduler started. By time, not by name: CUPS-PDF names a file by
    // the job's title and number, which a file left by an earlier scheduler may bear already.
    QStringList printedSinceStart() const
    {
        // A scheduler never started printed nothing: every file of the user's folder is older.
        if (!m_startedAt.isValid())
            return {};
        QStringList files;
        for (const QString &file : printedFiles())
            if (QFileInfo(file).lastModified() >= m_startedAt)
                files << file;
        return files;
    }

    ~PrivateCups()
    {
        if (m_cupsd.state() != QProcess::NotRunning) {
            exitStatusOf("cancel", {"-a"});
            m_cupsd.terminate();
            if (!m_cupsd.waitForFinished(10000))
                m_cupsd.kill();
        }
        for (const QString &file : printedSinceStart())
            QFile::remove(file);
        qunsetenv("CUPS_SERVER");
    }

private:
    // CUPS-PDF writes under the home the user database names, whatever HOME says.
    static QString userHome()
    {
        const passwd *user = getpwuid(getuid());
        return user ? QFile::decodeName(user->pw_dir) : QDir::homePath();
    }

    static void writeText(const QString &path, const QString &text)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    }

    static bool fail(QString *why, const QString &reason)
    {
        if (why)
            *why = reason;
        return false;
    }

    QTemporaryDir m_root;
    QProcess m_cupsd;
    QDateTime m_startedAt;
};

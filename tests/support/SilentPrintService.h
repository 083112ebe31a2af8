#pragma once

#include "platform/PrintService.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <cups/cups.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// A print service that takes every connection and never answers, on a socket of the test's
// own, made the print service of this process for as long as the object lives. The kernel
// completes the connections on its own; nothing ever reads them.
class SilentPrintService {
public:
    SilentPrintService()
        : m_path(QFile::encodeName(QDir(m_dir.path()).filePath(QStringLiteral("silent.sock"))))
        , m_before(qgetenv("CUPS_SERVER"))
    {
        m_socket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, m_path.constData(), sizeof address.sun_path);
        m_listening = m_socket >= 0
                      && bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
                      && listen(m_socket, 16) == 0;
        qputenv("CUPS_SERVER", m_path);
        cupsSetServer(nullptr);
    }
    ~SilentPrintService()
    {
        close(m_socket);
        // The service now refuses: asking once more turns this thread's calls back from the
        // address that stood for it, and the process's own setting takes over again.
        PrintService::askAndRoute();
        if (m_before.isNull())
            qunsetenv("CUPS_SERVER");
        else
            qputenv("CUPS_SERVER", m_before);
        cupsSetServer(nullptr);
    }
    SilentPrintService(const SilentPrintService &) = delete;
    SilentPrintService &operator=(const SilentPrintService &) = delete;

    bool isListening() const { return m_listening; }

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
    QByteArray m_before;
    int m_socket = -1;
    bool m_listening = false;
};

#include "platform/PrintService.h"

#include "tests/support/SilentPrintService.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace {

// A print service on the loopback that answers every request with the same HTTP response,
// made the print service of this process for as long as the object lives.
class AnsweringPrintService {
public:
    explicit AnsweringPrintService(QByteArray response)
        : m_response(std::move(response))
        , m_before(qgetenv("CUPS_SERVER"))
    {
        m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(m_socket, reinterpret_cast<sockaddr *>(&address), length) != 0
            || listen(m_socket, 16) != 0
            || getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        qputenv("CUPS_SERVER", "127.0.0.1:" + QByteArray::number(ntohs(address.sin_port)));
        cupsSetServer(nullptr);
        m_serving = std::thread([this] { serve(); });
    }
    ~AnsweringPrintService()
    {
        m_stopping = true;
        shutdown(m_socket, SHUT_RDWR);
        close(m_socket);
        if (m_serving.joinable())
            m_serving.join();
        if (m_before.isNull())
            qunsetenv("CUPS_SERVER");
        else
            qputenv("CUPS_SERVER", m_before);
        cupsSetServer(nullptr);
    }
    AnsweringPrintService(const AnsweringPrintService &) = delete;
    AnsweringPrintService &operator=(const AnsweringPrintService &) = delete;

    bool isListening() const { return m_serving.joinable(); }

private:
    void serve()
    {
        while (!m_stopping) {
            const int client = accept(m_socket, nullptr, nullptr);
            if (client < 0)
                return;
            // The request's head and its body, which the head says how long it is.
            QByteArray request;
            char buffer[4096];
            qsizetype wanted = -1;
            while (wanted < 0 || request.size() < wanted) {
                const ssize_t got = read(client, buffer, sizeof buffer);
                if (got <= 0)
                    break;
                request.append(buffer, got);
                const qsizetype headEnd = request.indexOf("\r\n\r\n");
                if (wanted < 0 && headEnd >= 0) {
                    const qsizetype at = request.toLower().indexOf("content-length:");
                    wanted = headEnd + 4
                             + (at >= 0 ? request.mid(at + 15, request.indexOf('\r', at) - at - 15)
                                              .trimmed()
                                              .toLongLong()
                                        : 0);
                }
            }
            const ssize_t sent = write(client, m_response.constData(), size_t(m_response.size()));
            Q_UNUSED(sent);
            close(client);
        }
    }

    const QByteArray m_response;
    const QByteArray m_before;
    int m_socket = -1;
    std::atomic<bool> m_stopping{false};
    std::thread m_serving;
};

// An IPP response of version 2.0 with the given status and nothing else.
QByteArray ippAnswer(ipp_status_t status)
{
    QByteArray body;
    body.append(char(2)).append(char(0));
    body.append(char(status >> 8)).append(char(status & 0xFF));
    body.append(QByteArray("\0\0\0\1", 4));
    body.append(char(IPP_TAG_END));
    return "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

} // namespace

// The print service asked with a bound: silence, refusal and absence told apart, the toolkit's
// own calls kept from a silent service, and a silence trusted for a while.
class tst_PrintService : public QObject {
    Q_OBJECT

private slots:
    void aSilentServiceIsToldWithinTheBound()
    {
        SilentPrintService service;
        QVERIFY(service.isListening());
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(PrintService::askAndRoute().answer, PrintService::Answer::Silent);
        QCOMPARE_LT(clock.elapsed(), 3500);
        // The toolkit's calls now meet an address that refuses at once.
        QVERIFY(QByteArray(cupsServer()).startsWith("/dev/null/"));
        // Asked again within the print flow, the silence is trusted without a second wait.
        clock.restart();
        QVERIFY(PrintService::askAndRoute(PrintService::Asking::TrustRecentSilence).silent());
        QCOMPARE_LT(clock.elapsed(), 200);
    }

    void anAnswerIsNoSilence_data()
    {
        QTest::addColumn<QByteArray>("response");
        QTest::newRow("not authorised")
            << QByteArray("HTTP/1.1 401 Unauthorized\r\nContent-Length: 0\r\n"
                          "Connection: close\r\n\r\n");
        QTest::newRow("forbidden") << QByteArray(
            "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        QTest::newRow("not possible") << ippAnswer(IPP_STATUS_ERROR_NOT_POSSIBLE);
        QTest::newRow("no permission") << ippAnswer(IPP_STATUS_ERROR_FORBIDDEN);
    }

    void anAnswerIsNoSilence()
    {
        QFETCH(QByteArray, response);
        AnsweringPrintService service(response);
        QVERIFY(service.isListening());
        const QByteArray server = cupsServer();
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^The print service at .* refused the request"));
        QElapsedTimer clock;
        clock.start();
        const PrintService::Printers printers = PrintService::askAndRoute();
        QCOMPARE(printers.answer, PrintService::Answer::Refused);
        QVERIFY(printers.names.isEmpty());
        QCOMPARE_LT(clock.elapsed(), 1500);
        // The toolkit may ask such a service itself: it answers.
        QCOMPARE(QByteArray(cupsServer()), server);
    }

    // A service without printers says so as "not found": an answer, with none.
    void noPrintersIsAnAnswer()
    {
        AnsweringPrintService service(ippAnswer(IPP_STATUS_ERROR_NOT_FOUND));
        QVERIFY(service.isListening());
        const PrintService::Printers printers = PrintService::askAndRoute();
        QCOMPARE(printers.answer, PrintService::Answer::Printers);
        QVERIFY(printers.names.isEmpty());
    }

    // Nothing listening at the service's address: no printers, told at once, and nothing
    // routed away.
    void nothingListeningIsAbsence()
    {
        QTemporaryDir dir;
        const QByteArray before = qgetenv("CUPS_SERVER");
        qputenv("CUPS_SERVER", QFile::encodeName(dir.filePath(QStringLiteral("nobody.sock"))));
        cupsSetServer(nullptr);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(PrintService::askAndRoute().answer, PrintService::Answer::Absent);
        QCOMPARE_LT(clock.elapsed(), 500);
        QVERIFY(!QByteArray(cupsServer()).startsWith("/dev/null/"));
        if (before.isNull())
            qunsetenv("CUPS_SERVER");
        else
            qputenv("CUPS_SERVER", before);
        cupsSetServer(nullptr);
    }

    // A service that was silent and is gone: the next ask routes the calls back.
    void callsComeBackOnceTheServiceAnswers()
    {
        {
            SilentPrintService service;
            QVERIFY(PrintService::askAndRoute().silent());
        }
        QVERIFY(!QByteArray(cupsServer()).startsWith("/dev/null/"));
    }
};

QTEST_MAIN(tst_PrintService)
#include "tst_PrintService.moc"

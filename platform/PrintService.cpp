#include "platform/PrintService.h"

#include <QByteArray>
#include <QtGlobal>

#include <cups/cups.h>

#include <memory>
#include <optional>

namespace {

std::function<PrintService::Printers()> &source()
{
    static std::function<PrintService::Printers()> instance;
    return instance;
}

// A path under a file can never be a socket: connecting to it fails at once.
constexpr char kRefusingServer[] = "/dev/null/kado-print-service-silent";

// The service's address: a socket path, or a host and its port.
struct Server {
    QByteArray host;
    int port = 0;
    // As cupsSetServer takes it back.
    QByteArray name() const
    {
        return host.startsWith('/') ? host : host + ':' + QByteArray::number(port);
    }
};

// Where this thread's print-service calls went before a silent service was put out of the
// toolkit's way; empty while they go to the service itself. libcups keeps its server per
// thread, so this does too.
thread_local std::optional<Server> t_silencedServer;

Server currentServer()
{
    return t_silencedServer ? *t_silencedServer : Server{QByteArray(cupsServer()), ippPort()};
}

void turnAwayFrom(const Server &server)
{
    if (!t_silencedServer)
        t_silencedServer = server;
    cupsSetServer(kRefusingServer);
}

void turnBackTo(const Server &server)
{
    if (!t_silencedServer)
        return;
    t_silencedServer.reset();
    cupsSetServer(server.name().constData());
}

int giveUp(http_t *, void *)
{
    return 0;
}

struct HttpClose {
    void operator()(http_t *http) const { httpClose(http); }
};
struct IppDelete {
    void operator()(ipp_t *ipp) const { ippDelete(ipp); }
};

PrintService::Printers askSystem(std::chrono::milliseconds patience)
{
    const Server server = currentServer();
    const int waitMs = int(patience.count());
    const std::unique_ptr<http_t, HttpClose> http(httpConnect2(server.host.constData(), server.port,
                                                               nullptr, AF_UNSPEC, cupsEncryption(),
                                                               1, waitMs, nullptr));
    if (!http) {
        // Nothing listens: no printers, and the toolkit finds that out as fast as we did.
        turnBackTo(server);
        return {};
    }
    httpSetTimeout(http.get(), waitMs / 1000.0, giveUp, nullptr);

    ipp_t *request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-name");
    const std::unique_ptr<ipp_t, IppDelete> response(cupsDoRequest(http.get(), request, "/"));
    if (!response) {
        qWarning("The print service at %s took the connection but gave no answer within %d ms",
                 server.name().constData(), waitMs);
        turnAwayFrom(server);
        return {true, {}};
    }
    turnBackTo(server);
    PrintService::Printers printers;
    for (ipp_attribute_t *name = ippFindAttribute(response.get(), "printer-name", IPP_TAG_NAME);
         name; name = ippFindNextAttribute(response.get(), "printer-name", IPP_TAG_NAME))
        printers.names << QString::fromUtf8(ippGetString(name, 0, nullptr));
    return printers;
}

} // namespace

namespace PrintService {

Printers ask(std::chrono::milliseconds patience)
{
    return source() ? source()() : askSystem(patience);
}

void setSource(std::function<Printers()> replacement)
{
    source() = std::move(replacement);
}

} // namespace PrintService

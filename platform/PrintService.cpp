#include "platform/PrintService.h"

#include <QByteArray>
#include <QtGlobal>

#include <cups/cups.h>
#include <netdb.h>

#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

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
    bool isSocket() const { return host.startsWith('/'); }
    // As cupsSetServer takes it back.
    QByteArray name() const { return isSocket() ? host : host + ':' + QByteArray::number(port); }
};

// Where this thread's print-service calls went before a silent service was put out of the
// toolkit's way; empty while they go to the service itself. libcups keeps its server per
// thread, so this does too.
thread_local std::optional<Server> t_silencedServer;
thread_local std::optional<Clock::time_point> t_silentSince;

Server currentServer()
{
    return t_silencedServer ? *t_silencedServer : Server{QByteArray(cupsServer()), ippPort()};
}

void turnAwayFrom(const Server &server)
{
    if (!t_silencedServer)
        t_silencedServer = server;
    t_silentSince = Clock::now();
    cupsSetServer(kRefusingServer);
}

void turnBackTo(const Server &server)
{
    t_silentSince.reset();
    if (!t_silencedServer)
        return;
    t_silencedServer.reset();
    cupsSetServer(server.name().constData());
}

int remainingMs(Clock::time_point deadline)
{
    return int(qMax<qint64>(
        0, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count()));
}

struct HttpClose {
    void operator()(http_t *http) const { httpClose(http); }
};
struct IppDelete {
    void operator()(ipp_t *ipp) const { ippDelete(ipp); }
};
struct AddressesFree {
    void operator()(http_addrlist_t *addresses) const { httpAddrFreeList(addresses); }
};
using Addresses = std::unique_ptr<http_addrlist_t, AddressesFree>;

// A host name looked up on a thread of its own, so that the caller can stop waiting for it:
// the system's resolver waits half a minute and more for a name service that does not answer,
// and cannot be interrupted. The thread that is no longer waited for finishes on its own.
struct Lookup {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    Addresses addresses;
};

void lookUp(const std::shared_ptr<Lookup> &lookup, const QByteArray &host, int port)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    Addresses addresses;
    if (getaddrinfo(host.constData(), QByteArray::number(port).constData(), &hints, &found) == 0) {
        http_addrlist_t *last = nullptr;
        for (const addrinfo *info = found; info; info = info->ai_next) {
            if (info->ai_addrlen > sizeof(http_addr_t))
                continue;
            auto *node = static_cast<http_addrlist_t *>(calloc(1, sizeof(http_addrlist_t)));
            if (!node)
                break;
            std::memcpy(&node->addr, info->ai_addr, info->ai_addrlen);
            if (last)
                last->next = node;
            else
                addresses.reset(node);
            last = node;
        }
        freeaddrinfo(found);
    }
    const std::lock_guard<std::mutex> lock(lookup->mutex);
    lookup->addresses = std::move(addresses);
    lookup->finished = true;
    lookup->done.notify_all();
}

// The host's addresses; none when it has none; nullopt when the look-up did not finish by the
// deadline.
std::optional<Addresses> addressesOf(const Server &server, Clock::time_point deadline)
{
    auto lookup = std::make_shared<Lookup>();
    std::thread(lookUp, lookup, server.host, server.port).detach();
    std::unique_lock<std::mutex> lock(lookup->mutex);
    if (!lookup->done.wait_until(lock, deadline, [&lookup] { return lookup->finished; }))
        return std::nullopt;
    return std::move(lookup->addresses);
}

struct WaitState {
    bool timedOut = false;
};

int giveUp(http_t *, void *state)
{
    static_cast<WaitState *>(state)->timedOut = true;
    return 0;
}

PrintService::Printers silent(const Server &server, const char *what)
{
    qWarning("The print service at %s %s", server.name().constData(), what);
    turnAwayFrom(server);
    return {PrintService::Answer::Silent, {}};
}

PrintService::Printers askSystem(std::chrono::milliseconds patience)
{
    const Clock::time_point deadline = Clock::now() + patience;
    const Server server = currentServer();
    Addresses addresses;
    if (!server.isSocket()) {
        std::optional<Addresses> found = addressesOf(server, deadline);
        if (!found)
            return silent(server, "could not be found: the name service gave no answer in time");
        if (!*found) {
            turnBackTo(server);
            return {};
        }
        addresses = std::move(*found);
    }
    const std::unique_ptr<http_t, HttpClose> http(
        httpConnect2(server.host.constData(), server.port, addresses.get(), AF_UNSPEC,
                     cupsEncryption(), 1, qMax(1, remainingMs(deadline)), nullptr));
    if (!http) {
        if (remainingMs(deadline) == 0)
            return silent(server, "took no connection in time");
        // Nothing listens: no printers, and the toolkit finds that out as fast as we did.
        turnBackTo(server);
        return {};
    }
    WaitState wait;
    httpSetTimeout(http.get(), qMax(1, remainingMs(deadline)) / 1000.0, giveUp, &wait);

    ipp_t *request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-name");
    const std::unique_ptr<ipp_t, IppDelete> response(cupsDoRequest(http.get(), request, "/"));
    if (wait.timedOut || (!response && httpGetStatus(http.get()) == HTTP_STATUS_ERROR))
        return silent(server, "took the connection but gave no answer in time");
    // An answer, even one that refuses, is no silence: the toolkit may ask it on its own.
    turnBackTo(server);
    // "Not found" is how the service says it has no printers.
    if (response && ippGetStatusCode(response.get()) == IPP_STATUS_ERROR_NOT_FOUND)
        return {PrintService::Answer::Printers, {}};
    if (!response || ippGetStatusCode(response.get()) > IPP_STATUS_OK_EVENTS_COMPLETE) {
        qWarning("The print service at %s refused the request: %s", server.name().constData(),
                 cupsLastErrorString());
        return {PrintService::Answer::Refused, {}};
    }
    PrintService::Printers printers{PrintService::Answer::Printers, {}};
    for (ipp_attribute_t *name = ippFindAttribute(response.get(), "printer-name", IPP_TAG_NAME);
         name; name = ippFindNextAttribute(response.get(), "printer-name", IPP_TAG_NAME))
        printers.names << QString::fromUtf8(ippGetString(name, 0, nullptr));
    return printers;
}

} // namespace

namespace PrintService {

Printers askAndRoute(Asking asking, std::chrono::milliseconds patience)
{
    if (source())
        return source()();
    if (asking == Asking::TrustRecentSilence && t_silentSince
        && Clock::now() - *t_silentSince < kSilenceKept)
        return {Answer::Silent, {}};
    return askSystem(patience);
}

void setSource(std::function<Printers()> replacement)
{
    source() = std::move(replacement);
}

} // namespace PrintService

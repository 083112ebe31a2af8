#include "platform/RemovedOnTermination.h"

#include <QtGlobal>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The handler runs at any moment, on any thread: it reads only these fixed slots, each marked
// armed once its path is whole, and calls only what a signal handler may call.
constexpr int kSlots = 16;
constexpr int kTerminating[] = {SIGTERM, SIGINT, SIGHUP};

struct Slot {
    std::atomic<bool> armed{false};
    char path[PATH_MAX] = {};
};

Slot g_slots[kSlots];
struct sigaction g_before[sizeof kTerminating / sizeof *kTerminating];
std::mutex g_taking;

// Removes the files in a folder by their names, read with the system call itself (the C
// library's directory reading may allocate), and then the folder.
void removeFolder(const char *path)
{
    const int folder = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    alignas(8) char entries[4096];
    for (;;) {
        const long read = syscall(SYS_getdents64, folder, entries, sizeof entries);
        if (read <= 0)
            break;
        for (long at = 0; at < read;) {
            const auto *entry = reinterpret_cast<const dirent64 *>(entries + at);
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                unlinkat(folder, entry->d_name, 0);
            at += entry->d_reclen;
        }
    }
    close(folder);
    rmdir(path);
}

void removeAndEnd(int signal)
{
    for (Slot &slot : g_slots)
        if (slot.armed.load(std::memory_order_acquire) && unlink(slot.path) != 0
            && (errno == EISDIR || errno == EPERM))
            removeFolder(slot.path);
    for (std::size_t i = 0; i < sizeof kTerminating / sizeof *kTerminating; ++i)
        if (kTerminating[i] == signal)
            sigaction(signal, &g_before[i], nullptr);
    raise(signal);
}

void installOnce()
{
    static const bool installed = [] {
        struct sigaction action {};
        action.sa_handler = removeAndEnd;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < sizeof kTerminating / sizeof *kTerminating; ++i)
            sigaction(kTerminating[i], &action, &g_before[i]);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

RemovedOnTermination::RemovedOnTermination(const QByteArray &path)
{
    if (path.isEmpty() || path.size() >= PATH_MAX)
        return;
    installOnce();
    const std::lock_guard<std::mutex> lock(g_taking);
    for (int slot = 0; slot < kSlots; ++slot) {
        if (g_slots[slot].armed.load())
            continue;
        std::memcpy(g_slots[slot].path, path.constData(), size_t(path.size()) + 1);
        g_slots[slot].armed.store(true, std::memory_order_release);
        m_slot = slot;
        return;
    }
}

RemovedOnTermination::~RemovedOnTermination()
{
    if (m_slot < 0)
        return;
    const std::lock_guard<std::mutex> lock(g_taking);
    g_slots[m_slot].armed.store(false, std::memory_order_release);
}

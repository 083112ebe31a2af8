/*
 * Gives freed heap memory and the pages of read-only data back to the system.
 */
#include "platform/FreedMemory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

void returnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void returnPagesOf(const char *data, qsizetype size)
{
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    // The start rounds up and the end rounds down, so only whole pages are dropped: with 4096-byte
    // pages, data at 100 with size 9000 gives 4096..8192.
    const auto start = (std::uintptr_t(data) + page - 1) / page * page;
    const auto end = (std::uintptr_t(data) + std::uintptr_t(size)) / page * page;
    if (end > start)
        madvise(reinterpret_cast<void *>(start), end - start, MADV_DONTNEED);
}

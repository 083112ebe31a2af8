#pragma once

#include <QtGlobal>

// Gives the memory a finished window or document freed back to the system. The allocator keeps
// freed memory for later allocations of the same process: after a picker or a preview that held
// tens of megabytes, the program would stay that large for the rest of the run, and the next
// such window would add its own on top.
void returnFreedMemory();

// Lets the system drop the pages of read-only data built into the program (the part of them
// that whole pages cover) once it has been read: they stay counted in the program's memory
// otherwise, and are read from the program's file again should they be needed.
void returnPagesOf(const char *data, qsizetype size);

// Returns the freed memory when it goes out of scope: declared before a window, after the
// window is gone.
class FreedMemoryReturned final {
public:
    FreedMemoryReturned() = default;
    ~FreedMemoryReturned() { returnFreedMemory(); }
    FreedMemoryReturned(const FreedMemoryReturned &) = delete;
    FreedMemoryReturned &operator=(const FreedMemoryReturned &) = delete;
};

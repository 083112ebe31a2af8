#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

// Why a file could not be written, in the words a person can act on.
enum class WriteFailure {
    NoSpace,       // the disk (or the user's quota) is full
    ReadOnlyFile,  // the file that stands there is protected from writing
    NoPermission,  // the folder takes no new files from this user
    ReadOnlyDisk,  // the whole disk is mounted read-only
    FolderMissing, // the folder is gone (removed, or a medium taken out)
    FileBusy,      // another program holds the file
    NameTooLong,   // the name is longer than the file system takes
    Other,
};

class FileWriteError : public std::runtime_error {
public:
    FileWriteError(WriteFailure cause, int systemError);
    const WriteFailure cause;
    // The system's error number, for the log.
    const int systemError;
};

// Puts bytes at path whole, or leaves what was there: the bytes are written and flushed to a
// file beside the target and then renamed over it. A target that is protected from writing is
// left alone, as the person who protected it expects. Throws FileWriteError.
void replaceFile(const QString &path, const QByteArray &bytes);

#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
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
// hidden file beside the target (".kado-" and six characters) and then renamed over it. The new
// file keeps the old one's permissions where the file system keeps permissions at all, and takes
// the user's usual ones otherwise. A target that is protected from writing is left alone, as the
// person who protected it expects. The hidden file holds the candidate's data: it is removed
// should the program be told to end while it exists, and one that a program killed outright or a
// power cut left behind is removed by the next save into that folder. Throws FileWriteError.
void replaceFile(const QString &path, const QByteArray &bytes);

namespace FileReplace {

// The call that gives the new file the old one's permissions (fchmod); tests make it fail as on
// a file system without permissions (a network share, a phone, a memory stick).
struct Seams {
    std::function<int(int fd, unsigned mode)> changeMode;
};
Seams &seams();

} // namespace FileReplace

#pragma once

#include <QByteArray>

// A file or folder the program removes should it be told to end (SIGTERM, SIGINT, SIGHUP) while
// the object lives: the half-written copy of a document beside the candidate's file, which
// holds the candidate's data, or the toolkit's settings set aside for a dialog. The program then
// ends as the signal would have ended it. A folder is removed with the files in it (not with
// folders in it).
class RemovedOnTermination final {
public:
    explicit RemovedOnTermination(const QByteArray &path);
    ~RemovedOnTermination();
    RemovedOnTermination(const RemovedOnTermination &) = delete;
    RemovedOnTermination &operator=(const RemovedOnTermination &) = delete;

private:
    int m_slot = -1; // none when every slot was taken: the path is then not watched
};

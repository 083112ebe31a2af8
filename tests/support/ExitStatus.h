#pragma once

#include <QProcess>
#include <QStringList>

// Runs a program to its end and gives its exit status; -1 when it did not start, crashed or ran
// past the time.
inline int exitStatusOf(const QString &program, const QStringList &arguments,
                        int milliseconds = 60000)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(milliseconds))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

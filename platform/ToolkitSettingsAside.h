#pragma once

#include "platform/RemovedOnTermination.h"

#include <QTemporaryDir>

#include <optional>

// While it lives, the toolkit's per-user settings are read from and written to a folder of
// their own that goes with it: the file dialogs (the save dialog, the print dialog's "print to
// file" browser) would otherwise remember their folders in settings every Qt program of the user
// shares, and the program keeps nothing between runs. The folder goes also should the program be
// told to end meanwhile.
class ToolkitSettingsAside final {
public:
    ToolkitSettingsAside();
    ~ToolkitSettingsAside();
    ToolkitSettingsAside(const ToolkitSettingsAside &) = delete;
    ToolkitSettingsAside &operator=(const ToolkitSettingsAside &) = delete;

    QString folder() const { return m_aside.path(); }

private:
    QTemporaryDir m_aside;
    std::optional<RemovedOnTermination> m_removed;
};

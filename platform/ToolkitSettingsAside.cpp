/*
 * Points Qt's native user-scope settings at a temporary folder while the object lives, then back
 * to the generic config location.
 */
#include "platform/ToolkitSettingsAside.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

ToolkitSettingsAside::ToolkitSettingsAside()
{
    // Without the folder the settings path is left unchanged.
    if (!m_aside.isValid())
        return;
    m_removed.emplace(QFile::encodeName(m_aside.path()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_aside.path());
}

ToolkitSettingsAside::~ToolkitSettingsAside()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

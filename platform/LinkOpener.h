#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Opens the program's web addresses in the desktop's web browser. Tests put their own opener in
// place, so that no browser starts while they click links.
namespace LinkOpener {

using Opener = std::function<bool(const QUrl &)>;

// QDesktopServices::openUrl unless replaced.
Opener &opener();

// An address as the tables keep it ("www.example.example", with or without its scheme); false
// for an empty address or when nothing could open it.
bool open(const QString &address);

} // namespace LinkOpener

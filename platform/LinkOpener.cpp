/*
 * Opens trimmed addresses through a replaceable opener, which by default is the desktop's URL
 * handler.
 */
#include "platform/LinkOpener.h"

#include <QDesktopServices>

namespace LinkOpener {

Opener &opener()
{
    static Opener instance = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    return instance;
}

bool open(const QString &address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return false;
    // fromUserInput adds a scheme to a bare host.
    const QUrl url = QUrl::fromUserInput(trimmed);
    return url.isValid() && opener()(url);
}

} // namespace LinkOpener

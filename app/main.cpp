#include "app/Startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kado"));
    QApplication::setApplicationVersion(QStringLiteral(KADO_VERSION));
    return Startup::run(app);
}

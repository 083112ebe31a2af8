#include "app/CommandLine.h"
#include "app/Startup.h"
#include "ui/KadoApplication.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral("kado"));
    QApplication::setApplicationVersion(QStringLiteral(KADO_VERSION));
    // The desktop finds the menu entry, and so the name and icon of the windows, by this name.
    QApplication::setDesktopFileName(QStringLiteral("org.example.Kado"));
    // --help and --version are answered before the application object, which needs a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QTextStream out(stdout);
    if (const std::optional<int> code = CommandLine::answer(arguments, out))
        return *code;

    KadoApplication app(argc, argv);
    return Startup::run(app);
}

/*
 * Answers the help and version options before the program starts, writing the text to `out` and
 * giving exit code 0; for any other arguments it gives no code, and startup goes on.
 */
#include "app/CommandLine.h"

#include <QCoreApplication>
#include <QTextStream>

namespace CommandLine {

std::optional<int> answer(const QStringList &arguments, QTextStream &out)
{
    // The first argument is the program's path, so it is dropped before the options are matched.
    const QStringList options = arguments.mid(1);
    // Help is checked first, so it wins when both options are given.
    if (options.contains(QStringLiteral("--help")) || options.contains(QStringLiteral("-h"))) {
        out << QStringLiteral("Використання: %1 [параметри]\n"
                              "КАДО 2014 - Реєстрація: створення заяви-реєстраційної картки.\n"
                              "\n"
                              "Параметри:\n"
                              "  -h, --help     показати цю довідку\n"
                              "  -v, --version  показати версію програми\n")
                   .arg(QCoreApplication::applicationName());
        return 0;
    }
    if (options.contains(QStringLiteral("--version")) || options.contains(QStringLiteral("-v"))) {
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion()
            << '\n';
        return 0;
    }
    return std::nullopt;
}

} // namespace CommandLine

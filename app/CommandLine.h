#pragma once

#include <QStringList>

#include <optional>

class QTextStream;

// The program's answers on the command line, given before any window or display is needed:
// --help (-h) and --version (-v). Every other argument is left to the toolkit.
namespace CommandLine {

// The exit code when the arguments asked for an answer, written to `out`; nothing when the
// program is to start.
std::optional<int> answer(const QStringList &arguments, QTextStream &out);

} // namespace CommandLine

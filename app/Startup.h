#pragma once

class QApplication;

namespace Startup {

// The program from its settings to the end of its message loop: the data module, the printer
// question, the loading screen, then the main window. Returns the exit code.
int run(QApplication &app);

} // namespace Startup

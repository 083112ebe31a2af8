#pragma once

class QApplication;

// Hints appear after 300 ms, stay 3 s and have a pale cream background.
void applyHintSettings(QApplication &app);

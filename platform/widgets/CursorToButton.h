#pragma once

class QAbstractButton;

// Puts the mouse cursor on the centre of the button, where the next click is expected; nothing
// without a button.
void MoveCursorToButton(QAbstractButton *button);

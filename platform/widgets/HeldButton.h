#pragma once

#include <QPointer>

class QPushButton;
class QWidget;

// A button held down while the window it opened is up: disabled, so that it cannot open a
// second one, and enabled again when the object goes. Disabling a button sends the keyboard's
// focus to the next control, which may be the window's exit; the focus comes back to the
// button, so that the next Enter or Tab starts where the person left off, unless the code
// that ran meanwhile placed it somewhere on purpose.
class HeldButton {
public:
    explicit HeldButton(QPushButton &button);
    ~HeldButton();
    HeldButton(const HeldButton &) = delete;
    HeldButton &operator=(const HeldButton &) = delete;

private:
    QPushButton &m_button;
    bool m_hadFocus;
    QPointer<QWidget> m_focusMovedTo;
};

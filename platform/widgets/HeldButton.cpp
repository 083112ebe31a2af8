#include "platform/widgets/HeldButton.h"

#include <QPushButton>

namespace {

// The window's own focus widget: where the keyboard is while the window is active, and where it
// returns when the window is activated again.
QWidget *windowFocus(const QPushButton &button)
{
    return button.window()->focusWidget();
}

} // namespace

HeldButton::HeldButton(QPushButton &button)
    : m_button(button)
    , m_hadFocus(windowFocus(button) == &button)
{
    m_button.setEnabled(false);
    m_focusMovedTo = windowFocus(button);
}

HeldButton::~HeldButton()
{
    m_button.setEnabled(true);
    if (m_hadFocus && windowFocus(m_button) == m_focusMovedTo)
        m_button.setFocus(Qt::OtherFocusReason);
}

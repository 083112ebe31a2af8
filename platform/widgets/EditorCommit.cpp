/*
 * A filter parented to its editor, so deleted with it, calls the guarded callback on Return or
 * Enter and when the focus leaves; it never consumes the event.
 */
#include "platform/widgets/EditorCommit.h"

#include "platform/ActionGuard.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

void EditorCommit::watch(QLineEdit *editor, std::function<void()> committed)
{
    editor->installEventFilter(new EditorCommit(editor, std::move(committed)));
}

EditorCommit::EditorCommit(QLineEdit *editor, std::function<void()> committed)
    : QObject(editor)
    // The commit is judged inside the toolkit's event handling: its failure must not leave it.
    , m_committed(ActionGuard::guarded(std::move(committed)))
{}

bool EditorCommit::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            m_committed();
    } else if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Another window or a popup, such as the editor's context menu, taking the focus is no
        // commit.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            m_committed();
    }
    return false;
}

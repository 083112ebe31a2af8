#pragma once

#include <QObject>

#include <functional>

class QLineEdit;

// Calls back when the user commits an editor's text: Enter in it, or the focus leaving it for
// another control (Tab, a click). The focus leaving because another window took it or this
// window is going away is no commit: judging the text then would put a message over whatever
// the user turned to, or over a closing program.
class EditorCommit final : public QObject {
    Q_OBJECT

public:
    static void watch(QLineEdit *editor, std::function<void()> committed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    EditorCommit(QLineEdit *editor, std::function<void()> committed);

    std::function<void()> m_committed;
};

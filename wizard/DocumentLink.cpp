#include "wizard/DocumentLink.h"

#include <QKeyEvent>
#include <QMouseEvent>

DocumentLink::DocumentLink(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(caption);
    // The caption that has the keyboard is shaded: a word-wrapped label draws no focus frame.
    setStyleSheet(QStringLiteral("DocumentLink { color: rgb(0, 0, 113); }"
                                 "DocumentLink:focus { background: rgb(200, 228, 255); }"));
}

void DocumentLink::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void DocumentLink::mouseReleaseEvent(QMouseEvent *event)
{
    // As with a button, a press dragged off the caption and let go elsewhere opens nothing.
    const bool click = m_pressed && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

void DocumentLink::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        emit clicked();
        break;
    default:
        QLabel::keyPressEvent(event);
    }
}

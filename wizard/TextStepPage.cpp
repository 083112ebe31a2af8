/*
 * The page of a step that shows only its text: a scrollable text view filling an edge-to-edge
 * column, whose Return and Enter keys ask to go on.
 */
#include "wizard/TextStepPage.h"

#include "data/TDM.h"
#include "wizard/StepControls.h"
#include "wizard/StepTextView.h"

#include <QKeyEvent>
#include <QVBoxLayout>

TextStepPage::TextStepPage(TDM &dm, int stepTag, QWidget *parent)
    : StepPage(parent)
    , m_text(new StepTextView(dm.mdProcess, stepTag, true, this))
{
    edgeToEdgeColumn(this)->addWidget(m_text, 1);
    // The filter sees the keys before the text view does.
    m_text->installEventFilter(this);
}

QWidget *TextStepPage::enter(bool)
{
    return m_text;
}

bool TextStepPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_text && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit goOnAsked();
            // The key is consumed, so the view never gets it.
            return true;
        }
    }
    return StepPage::eventFilter(watched, event);
}

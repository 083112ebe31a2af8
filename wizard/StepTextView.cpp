#include "wizard/StepTextView.h"

#include "data/TableFields.h"
#include "platform/MemTable.h"

StepTextView::StepTextView(MemTable &process, bool scrollable, QWidget *parent)
    : QTextBrowser(parent)
    , m_process(process)
{
    setFrameShape(QFrame::NoFrame);
    setOpenLinks(false);
    setStyleSheet(QStringLiteral("QTextBrowser { background: rgb(244, 248, 253); }"));
    if (!scrollable) {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // Hidden viewers follow the current row when they are shown, not on every move.
    connect(&process, &MemTable::currentChanged, this, [this] {
        if (isVisible())
            reload();
    });
}

QVariant StepTextView::currentStep() const
{
    return m_process.isActive() && !m_process.isEmpty() ? m_process.value(Process::PageTag)
                                                        : QVariant();
}

void StepTextView::reload()
{
    m_loadedStep = currentStep();
    setHtml(QString::fromUtf8(m_process.value(Process::RTF).toByteArray()));
    // A screen reader announces the text under the name of the step it belongs to.
    setAccessibleName(m_process.value(Process::PageName).toString());
    document()->setDocumentMargin(10);
}

void StepTextView::showEvent(QShowEvent *event)
{
    if (m_loadedStep.isNull() || m_loadedStep != currentStep())
        reload();
    QTextBrowser::showEvent(event);
}

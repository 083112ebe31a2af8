#include "wizard/StepTextView.h"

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

void StepTextView::reload()
{
    setHtml(QString::fromUtf8(m_process.value(QStringLiteral("RTF")).toByteArray()));
    // A screen reader announces the text under the name of the step it belongs to.
    setAccessibleName(m_process.value(QStringLiteral("PageName")).toString());
    document()->setDocumentMargin(10);
}

void StepTextView::showEvent(QShowEvent *event)
{
    reload();
    QTextBrowser::showEvent(event);
}

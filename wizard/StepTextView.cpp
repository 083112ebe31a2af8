#include "wizard/StepTextView.h"

#include "data/TableFields.h"
#include "platform/MemTable.h"

StepTextView::StepTextView(const MemTable &process, int stepTag, bool scrollable, QWidget *parent)
    : QTextBrowser(parent)
    , m_process(process)
    , m_stepTag(stepTag)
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
    reload();
}

void StepTextView::reload()
{
    const auto field = [this](const QString &name) {
        return m_process.lookupAnyRow(Process::PageTag, m_stepTag, name);
    };
    setHtml(QString::fromUtf8(field(Process::RTF).toByteArray()));
    // A screen reader announces the text under the name of the step it belongs to.
    setAccessibleName(field(Process::PageName).toString());
    document()->setDocumentMargin(10);
}

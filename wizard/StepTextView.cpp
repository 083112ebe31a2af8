#include "wizard/StepTextView.h"

#include "data/TableFields.h"
#include "platform/ActionGuard.h"
#include "platform/MemTable.h"

#include <QAbstractTextDocumentLayout>
#include <QFocusEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

#include <memory>

namespace {

// What a screen reader calls the text: the page around it says the step's title already.
const QString kAccessibleTitle = QStringLiteral("Текст етапу");

} // namespace

StepTextView::StepTextView(const MemTable &process, int stepTag, bool scrollable, QWidget *parent)
    : QTextEdit(parent)
    , m_process(process)
    , m_stepTag(stepTag)
    , m_scrollable(scrollable)
{
    // A read-only text, which a screen reader reads as text (a text browser would be a label).
    setReadOnly(true);
    // A frame of the page's colour that turns into a dotted line while the keyboard is in it.
    setStyleSheet(QStringLiteral(
        "QTextEdit { background: rgb(244, 248, 253); border: 1px solid rgb(244, 248, 253); }"
        "QTextEdit:focus { border: 1px dotted rgb(40, 80, 140); }"));
    setAccessibleName(kAccessibleTitle);
    Qt::TextInteractionFlags reading = Qt::TextSelectableByKeyboard;
    guardedConnect(document(), &QTextDocument::contentsChanged, this,
                   &StepTextView::describeTheRest);
    // Where the first line ends moves with the width the text is laid out at.
    guardedConnect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged,
                   this, &StepTextView::describeTheRest);
    if (!scrollable) {
        setFocusPolicy(Qt::TabFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QSizePolicy whole(QSizePolicy::Preferred, QSizePolicy::Preferred);
        whole.setHeightForWidth(true);
        setSizePolicy(whole);
        // The font the text takes shows only once the view is polished, and a reload changes
        // the text: whenever the laid-out text changes size, it is measured again.
        guardedConnect(document()->documentLayout(),
                       &QAbstractTextDocumentLayout::documentSizeChanged, this, [this] {
                           m_measured = QSize();
                           updateGeometry();
                       });
    } else {
        reading |= Qt::TextSelectableByMouse;
    }
    setTextInteractionFlags(reading);
    reload();
}

void StepTextView::reload()
{
    const auto field = [this](const QString &name) {
        return m_process.lookupAnyRow(Process::PageTag, m_stepTag, name);
    };
    setHtml(QString::fromUtf8(field(Process::RTF).toByteArray()));
    document()->setDocumentMargin(10);
}

void StepTextView::describeTheRest()
{
    // A screen reader arriving in the text reads the line the caret stands on, the first, and
    // then the description: the description is the rest, so that the whole is heard once. Not
    // laid out yet, the text is described whole: a line heard twice rather than one lost.
    const QTextBlock first = document()->firstBlock();
    const QTextLayout *layout = first.layout();
    const int firstLineEnd = layout && layout->lineCount() > 0 ? layout->lineAt(0).textLength() : 0;
    const QString rest = toPlainText().mid(firstLineEnd).trimmed();
    // Each new description is announced: only a changed one is set.
    if (rest != accessibleDescription())
        setAccessibleDescription(rest);
}

void StepTextView::focusInEvent(QFocusEvent *event)
{
    // Arriving by the keyboard, the reading starts at the top, where the description follows.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
        || reason == Qt::OtherFocusReason)
        moveCursor(QTextCursor::Start);
    QTextEdit::focusInEvent(event);
}

bool StepTextView::hasHeightForWidth() const
{
    return !m_scrollable;
}

int StepTextView::heightForWidth(int width) const
{
    // The window asks at every layout request; the text changes only on reload.
    if (width != m_measured.width()) {
        // Measured on a copy: the shown document keeps the width of the view as it stands.
        const std::unique_ptr<QTextDocument> measured(document()->clone());
        // Fonts measure as on the screen the text is shown on.
        measured->documentLayout()->setPaintDevice(document()->documentLayout()->paintDevice());
        const int frame = 2 * frameWidth();
        measured->setTextWidth(width - frame);
        m_measured = QSize(width, qCeil(measured->size().height()) + frame);
    }
    return m_measured.height();
}

#include "platform/widgets/PrintableTextValidator.h"

#include "platform/PrintableText.h"

#include <QLineEdit>
#include <QTimer>

namespace {

// Where `after` differs from `before`: the common beginning and end, which an edit keeps, and
// what lies between them in `after`, which it inserted.
struct Insertion {
    qsizetype start = 0;
    qsizetype length = 0;
};

Insertion insertionBetween(const QString &before, const QString &after)
{
    const qsizetype shorter = qMin(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before.at(prefix) == after.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix
           && before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
        ++suffix;
    return {prefix, after.size() - prefix - suffix};
}

} // namespace

void PrintableTextValidator::install(QLineEdit *editor, int maxCharacters, LetterCase letterCase,
                                     std::function<void(Losses)> onLoss)
{
    // The width is kept here, after cleaning; the editor's own limit would cut the raw text.
    editor->setMaxLength(32767);
    editor->setValidator(
        new PrintableTextValidator(editor, maxCharacters, letterCase, std::move(onLoss)));
}

PrintableTextValidator::PrintableTextValidator(QLineEdit *editor, int maxCharacters,
                                               LetterCase letterCase,
                                               std::function<void(Losses)> onLoss)
    : QValidator(editor)
    , m_maxCharacters(maxCharacters)
    , m_case(letterCase)
    , m_onLoss(std::move(onLoss))
    , m_accepted(editor->text())
{}

QValidator::State PrintableTextValidator::validate(QString &input, int &pos) const
{
    QString kept = PrintableText::clean(input);
    Losses losses;
    // Composing "и" and a breve into "й" takes nothing out; only a shorter text does.
    losses.removed =
        PrintableText::characterCount(kept)
        != PrintableText::characterCount(input.normalized(QString::NormalizationForm_C));
    if (m_case == LetterCase::Upper)
        kept = kept.toUpper();
    int keptPos = qMin(int(PrintableText::clean(input.left(pos)).size()), int(kept.size()));

    if (kept.size() > m_maxCharacters) {
        const Insertion inserted = insertionBetween(m_accepted, kept);
        // One key more than the field holds is refused, as a full field refuses it.
        if (inserted.length <= 1 && !losses.removed)
            return Invalid;
        const qsizetype room = m_maxCharacters - (kept.size() - inserted.length);
        if (room < 0) {
            kept.truncate(m_maxCharacters);
            keptPos = qMin(keptPos, m_maxCharacters);
        } else {
            kept.remove(inserted.start + room, inserted.length - room);
            keptPos = int(inserted.start + room);
        }
        losses.cut = true;
    }
    if (losses.removed || losses.cut)
        report(losses);
    if (kept != input) {
        input = kept;
        pos = keptPos;
    }
    m_accepted = input;
    return Acceptable;
}

void PrintableTextValidator::report(Losses losses) const
{
    m_pending.removed |= losses.removed;
    m_pending.cut |= losses.cut;
    if (!m_onLoss || m_reportPending)
        return;
    // Told after the edit, not inside it: a message box now would take the keyboard from an
    // editor that is still taking its text.
    m_reportPending = true;
    QTimer::singleShot(0, parent(), [this] {
        const Losses told = m_pending;
        m_pending = {};
        m_reportPending = false;
        m_onLoss(told);
    });
}

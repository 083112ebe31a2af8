#include "platform/widgets/PrintableTextValidator.h"

#include "platform/PrintableText.h"

#include <QLineEdit>
#include <QTimer>

void PrintableTextValidator::install(QLineEdit *editor, int maxCharacters, LetterCase letterCase,
                                     std::function<void()> onRemoved)
{
    editor->setMaxLength(maxCharacters);
    editor->setValidator(new PrintableTextValidator(editor, letterCase, std::move(onRemoved)));
}

PrintableTextValidator::PrintableTextValidator(QLineEdit *editor, LetterCase letterCase,
                                               std::function<void()> onRemoved)
    : QValidator(editor)
    , m_case(letterCase)
    , m_onRemoved(std::move(onRemoved))
{}

QValidator::State PrintableTextValidator::validate(QString &input, int &pos) const
{
    QString kept = PrintableText::clean(input);
    // Composing "и" and a breve into "й" takes nothing out; only a shorter text does.
    const bool removed =
        PrintableText::characterCount(kept)
        != PrintableText::characterCount(input.normalized(QString::NormalizationForm_C));
    if (m_case == LetterCase::Upper)
        kept = kept.toUpper();
    if (removed && m_onRemoved && !m_reportPending) {
        // Told after the edit, not inside it: a message box now would take the keyboard from an
        // editor that is still taking its text.
        m_reportPending = true;
        QTimer::singleShot(0, parent(), [this] {
            m_reportPending = false;
            m_onRemoved();
        });
    }
    if (kept != input) {
        pos = int(PrintableText::clean(input.left(pos)).size());
        pos = qMin(pos, int(kept.size()));
        input = kept;
    }
    return Acceptable;
}

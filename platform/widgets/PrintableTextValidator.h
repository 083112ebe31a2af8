#pragma once

#include <QValidator>

#include <functional>

class QLineEdit;

// Keeps an editor's text printable whatever is typed or pasted: characters a printed line cannot
// carry (PrintableText::clean) are taken out as they arrive, and letters may be raised to
// capitals. The editor's own length limit still stops typing at the field's width; everything it
// lets through is one UTF-16 unit a character, so that limit counts characters.
class PrintableTextValidator final : public QValidator {
    Q_OBJECT

public:
    enum class LetterCase { AsTyped, Upper };

    // Installs the validator on the editor with a length limit; onRemoved is called once an edit
    // is done from which characters had to be taken out, to tell the user.
    static void install(QLineEdit *editor, int maxCharacters, LetterCase letterCase,
                        std::function<void()> onRemoved);

    State validate(QString &input, int &pos) const override;

private:
    PrintableTextValidator(QLineEdit *editor, LetterCase letterCase,
                           std::function<void()> onRemoved);

    LetterCase m_case;
    std::function<void()> m_onRemoved;
    mutable bool m_reportPending = false;
};

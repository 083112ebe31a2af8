#pragma once

#include <QValidator>

#include <functional>

class QLineEdit;

// Keeps an editor's text printable and within its field's width whatever is typed or pasted.
// What arrives is composed first (so that a letter and its mark, pasted as two code points,
// are one letter), then cleaned of what a printed line cannot carry (PrintableText::clean),
// and only then cut to the width: the editor's own length limit would cut the raw paste and
// lose letters to characters that were about to be taken out anyway. A key that would go past
// the width is refused as the editor's own limit refuses it; a paste keeps what fits, and the
// user is told. Every character it keeps is one UTF-16 unit.
class PrintableTextValidator final : public QValidator {
    Q_OBJECT

public:
    enum class LetterCase { AsTyped, Upper };

    // What an edit lost, told once the edit is done.
    struct Losses {
        bool removed = false; // characters a printed line cannot carry
        bool cut = false;     // letters past the field's width
    };

    // Installs the validator on the editor with its width in characters; onLoss is called once
    // an edit is done that lost anything, to tell the user.
    static void install(QLineEdit *editor, int maxCharacters, LetterCase letterCase,
                        std::function<void(Losses)> onLoss);

    State validate(QString &input, int &pos) const override;

private:
    PrintableTextValidator(QLineEdit *editor, int maxCharacters, LetterCase letterCase,
                           std::function<void(Losses)> onLoss);

    void report(Losses losses) const;

    int m_maxCharacters;
    LetterCase m_case;
    std::function<void(Losses)> m_onLoss;
    mutable QString m_accepted; // the text last taken, to find what an edit inserted
    mutable Losses m_pending;
    mutable bool m_reportPending = false;
};

#include "wizard/PhoneValidator.h"

#include "data/PhoneNumbers.h"

#include <QLineEdit>
#include <QTimer>

void PhoneValidator::install(QLineEdit *editor, std::function<void(Loss)> onLoss)
{
    editor->setValidator(new PhoneValidator(editor, std::move(onLoss)));
}

PhoneValidator::PhoneValidator(QLineEdit *editor, std::function<void(Loss)> onLoss)
    : QValidator(editor)
    , m_onLoss(std::move(onLoss))
{}

QValidator::State PhoneValidator::validate(QString &input, int &pos) const
{
    const PhoneNumbers::Normalised taken = PhoneNumbers::normalise(input);
    if (taken.removedOther || taken.cut) {
        if (input.size() == m_accepted.size() + 1)
            return Invalid;
        // Told after the edit: a message box now would take the keyboard from the editor
        // while it is still taking its text.
        const Loss loss = taken.cut ? Loss::NumbersCut : Loss::OtherCharacters;
        QTimer::singleShot(0, parent(), [this, loss] { m_onLoss(loss); });
    }
    if (taken.text != input) {
        pos =
            qMin(int(PhoneNumbers::normalise(input.left(pos)).text.size()), int(taken.text.size()));
        input = taken.text;
    }
    m_accepted = input;
    return Acceptable;
}

#pragma once

#include <QValidator>

#include <functional>

class QLineEdit;

// Takes telephone numbers into an editor in the record's form (PhoneNumbers::normalise) as
// they are typed or pasted. A key that adds a character no number has, or one past the field's
// width, is refused as a masked editor would refuse it; a paste is taken in what it holds of
// numbers, and the user is told what was left out.
class PhoneValidator final : public QValidator {
    Q_OBJECT

public:
    enum class Loss { OtherCharacters, NumbersCut };

    static void install(QLineEdit *editor, std::function<void(Loss)> onLoss);

    State validate(QString &input, int &pos) const override;

private:
    PhoneValidator(QLineEdit *editor, std::function<void(Loss)> onLoss);

    std::function<void(Loss)> m_onLoss;
    mutable QString m_accepted; // the text last taken, to tell one keystroke from a paste
};

#pragma once

#include <QLineEdit>
#include <QRegularExpression>

// An editor whose text must match a regular expression. While typing, only text that can still
// grow into a match is taken (anything else is refused keystroke by keystroke); whether the
// text is complete is asked when the caller judges the committed text.
class MaskedEdit final : public QLineEdit {
    Q_OBJECT

public:
    MaskedEdit(const QString &mask, QWidget *parent = nullptr);

    bool isComplete() const;

private:
    const QRegularExpression m_mask;
};

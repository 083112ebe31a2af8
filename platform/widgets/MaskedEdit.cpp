/*
 * Anchors the mask once: the validator then refuses text that cannot still match, and isComplete
 * needs a whole-text match.
 */
#include "platform/widgets/MaskedEdit.h"

#include <QRegularExpressionValidator>

MaskedEdit::MaskedEdit(const QString &mask, QWidget *parent)
    : QLineEdit(parent)
    , m_mask(QRegularExpression::anchoredPattern(mask))
{
    setValidator(new QRegularExpressionValidator(m_mask, this));
}

bool MaskedEdit::isComplete() const
{
    return m_mask.match(text()).hasMatch();
}

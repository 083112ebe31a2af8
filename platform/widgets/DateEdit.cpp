/*
 * A line edit limited to ten digits and dots, read and written through DateFormat's reader and
 * short format.
 */
#include "platform/widgets/DateEdit.h"

#include "platform/DateFormat.h"
#include "platform/widgets/LineEditAccessible.h"

#include <QRegularExpressionValidator>

DateEdit::DateEdit(QWidget *parent)
    : QLineEdit(parent)
{
    LineEditAccessible::attach(this);
    setMaxLength(10);
    setPlaceholderText(QStringLiteral("дд.мм.рррр"));
    // Any mix such as 1..2 passes, so only date() decides whether the text is a date.
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]{0,10}")), this));
}

QDate DateEdit::date() const
{
    return DateFormat::readDate(text());
}

void DateEdit::setDate(const QDate &date)
{
    setText(date.isValid() ? date.toString(DateFormat::shortDateFormat()) : QString());
}

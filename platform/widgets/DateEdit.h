#pragma once

#include <QDate>
#include <QLineEdit>

// A date typed as text only, in the program's short date format (дд.мм.рррр): no calendar, no
// time. Only digits and the separator can be typed; whether the text is a date is asked when
// the caller judges the committed text.
class DateEdit final : public QLineEdit {
    Q_OBJECT

public:
    explicit DateEdit(QWidget *parent = nullptr);

    // The date the text reads as (DateFormat::readDate); an invalid date when it reads as none.
    QDate date() const;
    // Shows the date in the short date format; an invalid date empties the editor.
    void setDate(const QDate &date);
};

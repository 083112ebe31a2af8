#pragma once

// Clicks a check box or radio button where a person does: on its mark and words. The widget is
// often stretched wider than those, and a click in the empty rest of it toggles nothing.
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

inline void clickBox(QAbstractButton *box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    option.icon = box->icon();
    option.iconSize = box->iconSize();
    const bool radio = qobject_cast<QRadioButton *>(box) != nullptr;
    const QRect area = box->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonClickRect : QStyle::SE_CheckBoxClickRect, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, area.center());
}

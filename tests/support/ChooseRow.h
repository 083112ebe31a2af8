#pragma once

// Chooses a row of a lookup list as the user does: the list opened and the row clicked, so that
// the list announces the choice itself.
#include "platform/widgets/LookupComboBox.h"
#include "tests/support/BackToWindow.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>

inline void chooseRow(LookupComboBox *list, int row)
{
    QSignalSpy announced(list, &LookupComboBox::keyValueChanged);
    list->showPopup();
    QAbstractItemView *rows = list->view();
    const QModelIndex wanted = rows->model()->index(row, list->modelColumn());
    rows->scrollTo(wanted);
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(wanted).center());
    if (!QTest::qWaitFor([rows] { return !rows->isVisible(); }))
        qWarning("the list stayed open");
    backToWindow(list->window());
}

inline void choose(LookupComboBox *list, const QVariant &key)
{
    // The row that stands for the key, found as the list shows it.
    list->setKeyValue(key);
    chooseRow(list, list->currentIndex());
}

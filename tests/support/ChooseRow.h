#pragma once

// Chooses a row of a lookup list as the user does: the list opened and the row clicked, so that
// the list announces the choice itself. True when the list closed on that row and announced it
// once.
#include "platform/widgets/LookupComboBox.h"
#include "tests/support/BackToWindow.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>

[[nodiscard]] inline bool chooseRow(LookupComboBox *list, int row)
{
    QSignalSpy announced(list, &LookupComboBox::keyValueChanged);
    list->showPopup();
    QAbstractItemView *rows = list->view();
    const QModelIndex wanted = rows->model()->index(row, list->modelColumn());
    if (!wanted.isValid())
        return false;
    rows->scrollTo(wanted);
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(wanted).center());
    const bool closed = QTest::qWaitFor([rows] { return !rows->isVisible(); });
    backToWindow(list->window());
    return closed && list->currentIndex() == row && announced.size() == 1;
}

// The row that stands for the key, found through the list's rows, chosen as above.
[[nodiscard]] inline bool choose(LookupComboBox *list, const QVariant &key)
{
    return chooseRow(list, list->rowOf(key)) && list->keyValue() == key;
}

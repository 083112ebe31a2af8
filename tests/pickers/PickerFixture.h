#pragma once

// A loaded data module and the pickers' seams: each test looks at the real form while it is
// "shown" and presses one of its buttons, instead of running a modal loop.

#include "data/TDM.h"
#include "pickers/PickerForm.h"
#include "pickers/TfrmAddress.h"
#include "pickers/TfrmSchool.h"
#include "pickers/UnitTree.h"
#include "tests/support/TypeText.h"
#include "waitwindow/WaitWindowBackend.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTreeView>

#include <functional>

// The unit trees show the unit's name, the third field of mdKOATUU.
constexpr int kUnitNameColumn = 2;

// Focuses the unit with that name, wherever it is in the tree.
inline void focusUnit(QTreeView *tree, const QString &name)
{
    QAbstractItemModel *units = tree->model();
    const QModelIndexList found = units->match(units->index(0, kUnitNameColumn), Qt::DisplayRole,
                                               name, 1, Qt::MatchExactly | Qt::MatchRecursive);
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    tree->setCurrentIndex(found.first());
}

// Whether a list shows its first row as drawn text: the row's band on the screen holds pixels of
// more than its background.
inline bool firstRowPainted(QListView *view)
{
    QCoreApplication::processEvents();
    const QRect first = view->visualRect(view->model()->index(0, view->modelColumn()));
    if (!first.isValid() || first.height() <= 0)
        return false;
    const QImage shown = view->viewport()->grab().toImage();
    QSet<QRgb> colours;
    for (int y = qMax(0, first.top()); y <= first.bottom() && y < shown.height(); ++y)
        for (int x = qMax(0, first.left()); x < qMin(first.right(), shown.width()); ++x)
            colours.insert(shown.pixel(x, y));
    return colours.size() > 2;
}

inline QString focusedUnit(QTreeView *tree)
{
    return tree->currentIndex().data().toString();
}

struct PickerFixture {
    TDM dm;
    std::shared_ptr<HeadlessWaitWindow::Record> waitWindow =
        std::make_shared<HeadlessWaitWindow::Record>();

    PickerFixture()
    {
        dm.openAllTables();
        setWaitWindowBackendFactory(
            [record = waitWindow] { return std::make_unique<HeadlessWaitWindow>(record); });
    }
    ~PickerFixture()
    {
        PickerForm::seams() = {};
        setWaitWindowBackendFactory({});
    }

    // While the form is up, `look` sees it; then `press` decides which button closes it.
    template <typename Form>
    void whenShown(std::function<void(Form &)> look, std::function<QPushButton *(Form &)> press)
    {
        PickerForm::seams().runModal = [look, press](PickerForm &shown) {
            auto &form = static_cast<Form &>(shown);
            form.show();
            look(form);
            QPushButton *button = press(form);
            if (button)
                QTest::mouseClick(button, Qt::LeftButton);
            return form.result();
        };
    }

    // Opens the school or the territory picker on the first region with nothing chosen yet;
    // `look` sees the form and its tree, then the form is cancelled.
    void lookAtPicker(bool school, const std::function<void(PickerForm &, UnitTree *)> &look)
    {
        if (school) {
            whenShown<TfrmSchool>([look](TfrmSchool &form) { look(form, form.tlKOATUU); },
                                  [](TfrmSchool &form) { return form.btnCancel; });
            TfrmSchool::GetSchool(dm, nullptr, QVariant(), "01", false);
        } else {
            whenShown<TfrmAddress>([look](TfrmAddress &form) { look(form, form.tlKOATUU); },
                                   [](TfrmAddress &form) { return form.btnCancel; });
            TfrmAddress::GetAddress(dm, nullptr, QVariant(), "01");
        }
    }

    int waitWindowsCreated() const
    {
        std::lock_guard lock(waitWindow->mutex);
        return waitWindow->windowsCreated;
    }
};

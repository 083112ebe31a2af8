#include "data/TDM.h"
#include "pickers/SchoolList.h"
#include "pickers/TfrmAddress.h"
#include "pickers/TfrmSchool.h"
#include "pickers/UnitTree.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

// The region with the most territorial units (Lviv, about 1,950), the city with the most
// establishments (Kyiv, about 400), and one of Kyiv's establishments.
const QString kLargestRegion = QStringLiteral("46");
const QString kKyiv = QStringLiteral("8000000000");

class LoadedModule {
public:
    LoadedModule()
    {
        dm.openAllTables();
        dm.ApplyEditionFilters();
    }
    ~LoadedModule() { PickerForm::seams() = {}; }

    QVariant kyivSchool()
    {
        dm.setSchoolFilter({QStringLiteral("80________")});
        return dm.mdSchools.value(Schools::EOID);
    }

    TDM dm;
};

// Shows the school picker and finds Kyiv in its tree, in the column the tree shows.
QModelIndex shownOnKyiv(TfrmSchool &form)
{
    form.show();
    QCoreApplication::processEvents();
    QAbstractItemModel *tree = form.tlKOATUU->model();
    const int name = form.tlKOATUU->currentIndex().column();
    return tree->match(tree->index(0, 0), Qt::DisplayRole, kKyiv, 1, Qt::MatchExactly)
        .value(0)
        .siblingAtColumn(name);
}

// Everything GetAddress does before the form would be shown modally, and freeing the form.
void BM_AddressPickerOpen(benchmark::State &state)
{
    LoadedModule module;
    PickerForm::seams().runModal = [](PickerForm &) { return int(QDialog::Rejected); };
    for (auto _ : state)
        TfrmAddress::GetAddress(module.dm, nullptr, QVariant(), kLargestRegion);
}
BENCHMARK(BM_AddressPickerOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

// GetSchool's preparation with a recorded Kyiv establishment: the tree of every region's upper
// units, and the list of the establishments of the establishment's city district.
void BM_SchoolPickerOpen(benchmark::State &state)
{
    LoadedModule module;
    const QVariant school = module.kyivSchool();
    PickerForm::seams().runModal = [](PickerForm &) { return int(QDialog::Rejected); };
    for (auto _ : state)
        TfrmSchool::GetSchool(module.dm, nullptr, school, QString(), false);
}
BENCHMARK(BM_SchoolPickerOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

// Focusing the unit with the most establishments in the shown form: the refilter, the list
// rebuilt and laid out with its rows as high as their names need.
void BM_SchoolPickerFocusUnit(benchmark::State &state)
{
    LoadedModule module;
    PickerForm::seams().runModal = [&](PickerForm &shown) {
        auto &form = static_cast<TfrmSchool &>(shown);
        const QModelIndex kyiv = shownOnKyiv(form);
        const QModelIndex other = form.tlKOATUU->model()->index(0, kyiv.column());
        for (auto _ : state) {
            state.PauseTiming();
            form.tlKOATUU->setCurrentIndex(other);
            QCoreApplication::processEvents();
            state.ResumeTiming();
            form.tlKOATUU->setCurrentIndex(kyiv);
            QCoreApplication::processEvents();
        }
        return int(QDialog::Rejected);
    };
    TfrmSchool::GetSchool(module.dm, nullptr, QVariant(), QStringLiteral("01"), false);
}
BENCHMARK(BM_SchoolPickerFocusUnit)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

// One keystroke in the filter row over Kyiv's establishments in the shown picker: "ліцей" typed
// letter by letter and taken back with Backspace, each key the list narrowed or widened, the
// list standing on a shown row, laid out and painted.
void BM_SchoolListFilterKeystroke(benchmark::State &state)
{
    LoadedModule module;
    PickerForm::seams().runModal = [&](PickerForm &shown) {
        auto &form = static_cast<TfrmSchool &>(shown);
        form.tlKOATUU->setCurrentIndex(shownOnKyiv(form));
        QCoreApplication::processEvents();
        QLineEdit *filter = form.grdSchools->edFilter;
        const QString word = QStringLiteral("ліцей");
        int key = 0;
        for (auto _ : state) {
            const int at = key++ % (2 * int(word.size()));
            if (at < word.size())
                filter->insert(word.mid(at, 1));
            else
                filter->backspace();
            QCoreApplication::processEvents();
        }
        return int(QDialog::Rejected);
    };
    TfrmSchool::GetSchool(module.dm, nullptr, QVariant(), QStringLiteral("80"), false);
}
BENCHMARK(BM_SchoolListFilterKeystroke)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

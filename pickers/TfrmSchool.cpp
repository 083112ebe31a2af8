/*
 * Runs the school picker. GetSchool builds the form, and prepare positions the territory table on
 * the recorded establishment or region, then lets the tree rebuild. Each unit focused in the tree
 * narrows the establishments list through the school filter by that unit's TerMask. A choice
 * returns the list's current key.
 */
#include "pickers/TfrmSchool.h"

#include "data/TDM.h"
#include "pickers/BusyScopes.h"
#include "pickers/PickerRestore.h"
#include "pickers/SchoolList.h"
#include "pickers/UnitTree.h"
#include "platform/ActionGuard.h"
#include "platform/FreedMemory.h"
#include "platform/TableTreeModel.h"
#include "platform/TextScale.h"
#include "platform/widgets/WaitCursor.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// The territory's column at the design's 96 dpi.
constexpr int kTerritoryWidth = 215;

} // namespace

QVariant TfrmSchool::GetSchool(TDM &dm, QWidget *owner, const QVariant &AValue,
                               const QString &ARegID, bool IsPrison)
{
    // Declared first, so it is destroyed last, after the form and the PickerRestore.
    const FreedMemoryReturned afterwards;
    PickerRestore before(dm);
    TfrmSchool form(dm, owner);
    form.prepare(AValue, ARegID);
    if (IsPrison)
        form.setPrisonCaptions();
    if (!form.runChosen())
        return AValue;
    // keep is reached only on the chosen path; after Відмовитися AValue comes back with before not
    // kept.
    before.keep();
    return form.grdSchools->currentKey();
}

TfrmSchool::TfrmSchool(TDM &dm, QWidget *owner)
    : PickerForm(dm, owner, QSize(833, 515), QStringLiteral("Визначення навчального закладу"))
{
    setObjectName(QStringLiteral("frmSchool"));
    splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setChildrenCollapsible(false);

    auto *territory = new QWidget(splitter);
    auto *territoryLayout = new QVBoxLayout(territory);
    territoryLayout->setContentsMargins(0, 0, 0, 0);
    territoryLayout->setSpacing(2);
    lbTerritory =
        new QLabel(QStringLiteral("Оберіть місцезнаходження навчального закладу"), territory);
    lbTerritory->setAlignment(Qt::AlignCenter);
    lbTerritory->setWordWrap(true);
    lbTerritory->setFrameShape(QFrame::StyledPanel);
    // The model builds the hierarchy from the KOATUU table by TerID and ParentID; the tree shows
    // only the TerName column.
    m_tree = new TableTreeModel(DM.mdKOATUU, Koatuu::TerID, Koatuu::ParentID, this);
    tlKOATUU = new UnitTree(*m_tree, Koatuu::TerName, territory);
    tlKOATUU->setObjectName(QStringLiteral("tlKOATUU"));
    tlKOATUU->setHeaderHidden(true);
    lbTerritory->setBuddy(tlKOATUU);
    tlKOATUU->setAccessibleName(lbTerritory->text());
    territoryLayout->addWidget(lbTerritory);
    territoryLayout->addWidget(tlKOATUU, 1);

    grdSchools = new SchoolList(DM.mdSchools, splitter);
    grdSchools->setCaption(QStringLiteral("Навчальний заклад"));
    splitter->addWidget(territory);
    splitter->addWidget(grdSchools);
    upperArea()->addWidget(splitter, 1);

    // Each change of the focused node refilters the list; the handler runs guarded, so a failure
    // there ends only that action.
    guardedConnect(tlKOATUU->selectionModel(), &QItemSelectionModel::currentChanged, this,
                   &TfrmSchool::tlKOATUUFocusedNodeChanged);
    // After each rebuild the focus follows the table's current row, and that focus change fires
    // the handler above.
    guardedConnect(m_tree, &QAbstractItemModel::modelReset, this,
                   [this] { tlKOATUU->focusTableRow(); });
    setTabOrder(tlKOATUU, grdSchools->edFilter);
    setTabOrder(grdSchools->edFilter, grdSchools->viewSchools);
    // The form opens on its region: the name typed into the filter finds the establishment.
    chooseFrom(grdSchools->viewSchools, grdSchools->edFilter);
}

TfrmSchool::~TfrmSchool() = default;

void TfrmSchool::prepare(const QVariant &AValue, const QString &ARegID)
{
    WaitWindowScope wait(DM, QStringLiteral("Завантаження довідника"));
    {
        // The tree rebuilds once, when the scope ends, also on failure; it then focuses the
        // unit at the table's row, and the focus handler fills the list for it.
        TableControlsDisabled quiet(DM.mdKOATUU);
        DM.setUnitFilter({true, DM.unitFilter().region});
        positionTree(AValue, ARegID);
        runPreparationSeam();
    }
    // A null AValue, or an EOID not found in the establishments table, counts as nothing chosen
    // and puts the list on its first row.
    const bool chosenBefore = !AValue.isNull() && DM.mdSchools.locate(Schools::EOID, AValue);
    if (!chosenBefore)
        DM.mdSchools.first();
    grdSchools->showTableRow();
    if (chosenBefore)
        takeCurrentAsAimed();
    const QModelIndex focused = tlKOATUU->currentIndex().siblingAtColumn(0);
    // With nothing recorded and ARegID "00", the focused node stays collapsed.
    const bool noRegionYet = AValue.isNull() && ARegID == QLatin1String("00");
    if (focused.isValid() && m_tree->rowCount(focused) > 0 && !noRegionYet)
        tlKOATUU->expand(focused);
    // The regions' names, and the open region's units, whole: the list gives up the width (the
    // splitter spreads the sizes it is given over its own width, so the least is kept apart).
    const int territoryWidth = qMax(TextScale::grown(kTerritoryWidth), tlKOATUU->namesWidth());
    splitter->widget(0)->setMinimumWidth(territoryWidth);
    // If the tree needs 215 and the form is 833 wide, the list gets 618.
    splitter->setSizes({territoryWidth, width() - territoryWidth});
}

void TfrmSchool::positionTree(const QVariant &AValue, const QString &ARegID)
{
    if (!AValue.isNull()) {
        // Searched among the establishments the list showed last time, as the list would be.
        const QVariant place = DM.mdSchools.lookup(Schools::EOID, AValue, Schools::TerPlace);
        // A place of 1234567890 positions the table on TerID 1234500000; an establishment without
        // a place leaves the table where it was.
        if (!place.isNull())
            DM.mdKOATUU.locate(Koatuu::TerID, place.toString().left(5) + QStringLiteral("00000"));
    } else if (!ARegID.isEmpty()) {
        // Region 05 positions the table on 0500000000; with a null AValue and an empty ARegID the
        // table is not moved.
        DM.mdKOATUU.locate(Koatuu::TerID, ARegID + QStringLiteral("00000000"));
    }
}

void TfrmSchool::tlKOATUUFocusedNodeChanged()
{
    const QModelIndex node = tlKOATUU->currentIndex();
    if (!node.isValid())
        return;
    // The table is moved first because TerMask below is read from its current row.
    DM.mdKOATUU.moveTo(m_tree->visibleRowOf(node));
    WaitCursor hourglass;
    // The tree and the list stay disabled while the filter reloads the establishments.
    ControlsDisabled busy({tlKOATUU, grdSchools}, {grdSchools, tlKOATUU});
    TableControlsDisabled quiet(DM.mdSchools);
    DM.setSchoolFilter({DM.mdKOATUU.value(Koatuu::TerMask).toString()});
}

void TfrmSchool::setPrisonCaptions()
{
    lbTerritory->setText(QStringLiteral("Оберіть місцезнаходження установи"));
    // The accessible name was copied from the label in the constructor, so it is renewed along
    // with the text.
    tlKOATUU->setAccessibleName(lbTerritory->text());
    grdSchools->setCaption(QStringLiteral("Оберіть установу"));
}

/*
 * The territory picker: a region box above a tree of the units that the region filter leaves in
 * the mdKOATUU table. GetAddress prepares the form from an earlier code or a region, runs it
 * modally, and returns the chosen TerID, or the value passed in when the candidate cancels.
 * Choosing a region refilters the table, which rebuilds the tree, and the tree then focuses the
 * table's current row again. Moving in the tree moves the table's current row and enables "Обрати"
 * only for a selectable type of unit. PickerRestore puts the filters and rows back unless the
 * candidate chose.
 */
#include "pickers/TfrmAddress.h"

#include "data/TDM.h"
#include "pickers/BusyScopes.h"
#include "pickers/PickerRestore.h"
#include "pickers/UnitTree.h"
#include "platform/ActionGuard.h"
#include "platform/FreedMemory.h"
#include "platform/TableTreeModel.h"
#include "platform/widgets/LookupComboBox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A region code the caller may pass: two digits naming a region, not the "none" codes.
bool usableRegion(const QString &regId)
{
    // prepare uses "99" in place of any code rejected here.
    return !regId.isEmpty() && regId != QLatin1String("99") && regId != QLatin1String("00");
}

} // namespace

// Locals are destroyed in reverse order: the form first, then the restore, and afterwards last of
// all.
QVariant TfrmAddress::GetAddress(TDM &dm, QWidget *owner, const QVariant &AValue,
                                 const QString &ARegID)
{
    const FreedMemoryReturned afterwards;
    PickerRestore before(dm);
    TfrmAddress form(dm, owner);
    form.prepare(AValue, ARegID);
    // On a cancel, before's destructor restores the filters and rows, and the caller gets its own
    // value back.
    if (!form.runChosen())
        return AValue;
    before.keep();
    // The tree's focus handler moved the table onto the chosen unit, so its current row is the
    // answer; an empty table gives null.
    return dm.mdKOATUU.isEmpty() ? QVariant() : dm.mdKOATUU.value(Koatuu::TerID);
}

TfrmAddress::TfrmAddress(TDM &dm, QWidget *owner)
    : PickerForm(dm, owner, QSize(337, 515), QStringLiteral("Визначення розташування"))
{
    setObjectName(QStringLiteral("frmAddress"));
    lbRegion = new QLabel(QStringLiteral("Виберіть регіон:"), this);
    lcbRegions = new LookupComboBox(DM.mdRegions, Regions::RegID, Regions::RegName, this);
    lcbRegions->setObjectName(QStringLiteral("lcbRegions"));
    lcbRegions->setMaxVisibleItems(10);
    lbRegion->setBuddy(lcbRegions);
    lbPlace =
        new QLabel(QStringLiteral("Укажіть назву міста, району міста, району, села, селища"), this);
    lbPlace->setWordWrap(true);

    m_tree = new TableTreeModel(DM.mdKOATUU, Koatuu::TerID, Koatuu::ParentID, this);
    tlKOATUU = new UnitTree(*m_tree, Koatuu::TerName, this);
    tlKOATUU->setObjectName(QStringLiteral("tlKOATUU"));
    tlKOATUU->setHeaderHidden(true);
    lbPlace->setBuddy(tlKOATUU);

    upperArea()->addWidget(lbRegion);
    upperArea()->addWidget(lcbRegions);
    upperArea()->addSpacing(6);
    upperArea()->addWidget(lbPlace);
    upperArea()->addWidget(tlKOATUU, 1);

    // The tree is both the list that Enter confirms from and the control the keyboard starts in.
    chooseFrom(tlKOATUU, tlKOATUU);
    guardedConnect(lcbRegions, &LookupComboBox::keyValueChanged, this,
                   &TfrmAddress::lcbRegionsPropertiesEditValueChanged);
    guardedConnect(tlKOATUU->selectionModel(), &QItemSelectionModel::currentChanged, this,
                   &TfrmAddress::tlKOATUUFocusedNodeChanged);
    // The tree is rebuilt from scratch on every refilter: it keeps following the table.
    guardedConnect(m_tree, &QAbstractItemModel::modelReset, this,
                   [this] { tlKOATUU->focusTableRow(); });
}

TfrmAddress::~TfrmAddress() = default;

void TfrmAddress::prepare(const QVariant &AValue, const QString &ARegID)
{
    // A code chosen earlier decides the region by its first two characters, so a code starting
    // "32" selects region "32". With no code, ARegID is used when usable, otherwise "99".
    const QString place = AValue.isNull() ? QString() : AValue.toString();
    const QString region =
        !place.isEmpty() ? place.left(2) : (usableRegion(ARegID) ? ARegID : QStringLiteral("99"));
    // The region filter is set before the locate, so the locate searches the table as filtered for
    // that region.
    selectRegion(region);

    WaitWindowScope wait(DM, QStringLiteral("Персоналізація довідника"));
    // The earlier code may be absent from the filtered rows; the tree then starts on the table's
    // first row.
    const bool chosenBefore = !place.isEmpty() && DM.mdKOATUU.locate(Koatuu::TerID, place);
    if (!chosenBefore)
        DM.mdKOATUU.first();
    tlKOATUU->focusTableRow();
    // Only a unit chosen before lets the first Enter confirm it; otherwise the first Enter only
    // brings the keyboard to the row.
    if (chosenBefore)
        takeCurrentAsAimed();
    runPreparationSeam();
}

void TfrmAddress::selectRegion(const QString &regId)
{
    lcbRegions->setKeyValue(regId);
    // The handler is called directly, so the table is refiltered during preparation.
    lcbRegionsPropertiesEditValueChanged();
}

void TfrmAddress::lcbRegionsPropertiesEditValueChanged()
{
    WaitWindowScope wait(DM, QStringLiteral("Завантаження довідника"));
    // "Обрати" does not come back with the others: the rebuilt tree focuses a unit, and the
    // focus handler decides about it.
    ControlsDisabled busy({btnOk, btnCancel, lcbRegions, tlKOATUU},
                          {lcbRegions, tlKOATUU, btnCancel});
    TableControlsDisabled quiet(DM.mdKOATUU);
    // A region's two thousand units take a moment: the disabled form shows meanwhile.
    QCoreApplication::processEvents();
    const QVariant region = lcbRegions->keyValue();
    // When the box holds no key, the filter keeps the region it already had.
    DM.setUnitFilter({false, region.isNull() ? DM.unitFilter().region : region.toString()});
}

void TfrmAddress::tlKOATUUFocusedNodeChanged()
{
    const QModelIndex node = tlKOATUU->currentIndex();
    // An index can be invalid while the tree is being rebuilt; the table is left where it is.
    if (!node.isValid())
        return;
    // Expansion is asked of the node's column 0, the index that carries the tree's children.
    DM.mdKOATUU.moveTo(m_tree->visibleRowOf(node));
    if (!tlKOATUU->isExpanded(node.siblingAtColumn(0)))
        tlKOATUU->expand(node.siblingAtColumn(0));
    // Enter clicks "Обрати" only when it is enabled, so focusing a unit that cannot be chosen
    // makes Enter do nothing.
    btnOk->setEnabled(selectable(DM.mdKOATUU.value(Koatuu::TerType).toInt(),
                                 DM.mdKOATUU.value(Koatuu::TerID).toString()));
}

bool TfrmAddress::selectable(int terType, const QString &terId) const
{
    // Type 1 can be chosen unless DM marks it a district city, and types 3 to 6 always can. Every
    // other type, 2 among them, cannot.
    switch (terType) {
    case 1:
        return !DM.isDistrictCity(terId);
    case 3:
    case 4:
    case 5:
    case 6:
        return true;
    default:
        return false;
    }
}

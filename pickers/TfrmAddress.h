#pragma once

#include "pickers/PickerForm.h"

#include <QVariant>

class LookupComboBox;
class QLabel;
class TableTreeModel;
class UnitTree;

// The territory picker: the candidate chooses a region, then the place of residence in the
// tree of that region's units.
class TfrmAddress final : public PickerForm {
    Q_OBJECT

public:
    // The chosen unit's TerID after "Обрати"; AValue unchanged after "Відмовитися". ARegID is the
    // region to open when no place is recorded yet.
    static QVariant GetAddress(TDM &dm, QWidget *owner, const QVariant &AValue,
                               const QString &ARegID);

    TfrmAddress(TDM &dm, QWidget *owner);
    ~TfrmAddress() override;

    QLabel *lbRegion = nullptr;
    LookupComboBox *lcbRegions = nullptr;
    QLabel *lbPlace = nullptr;
    UnitTree *tlKOATUU = nullptr;

    // Opens the form on a region: runs the region change as choosing it in the list does.
    void selectRegion(const QString &regId);
    void lcbRegionsPropertiesEditValueChanged();
    void tlKOATUUFocusedNodeChanged();

private:
    void prepare(const QVariant &AValue, const QString &ARegID);
    bool selectable(int terType, const QString &terId) const;

    TableTreeModel *m_tree = nullptr;
};

#pragma once

#include "pickers/PickerForm.h"

#include <QVariant>

class QLabel;
class QSplitter;
class SchoolList;
class TableTreeModel;
class UnitTree;

// The school picker: the candidate focuses a territorial unit in the tree, and the list beside
// it shows the establishments located there.
class TfrmSchool final : public PickerForm {
    Q_OBJECT

public:
    // The chosen establishment's EOID after "Обрати" (null when the list is empty); AValue
    // unchanged after "Відмовитися". ARegID is where to open the tree when no establishment is
    // recorded; IsPrison words the captions for penal institutions.
    static QVariant GetSchool(TDM &dm, QWidget *owner, const QVariant &AValue,
                              const QString &ARegID, bool IsPrison);

    TfrmSchool(TDM &dm, QWidget *owner);
    ~TfrmSchool() override;

    QLabel *lbTerritory = nullptr; // the tree's column header
    UnitTree *tlKOATUU = nullptr;
    QSplitter *splitter = nullptr;
    SchoolList *grdSchools = nullptr;

    void tlKOATUUFocusedNodeChanged();

private:
    void prepare(const QVariant &AValue, const QString &ARegID);
    void positionTree(const QVariant &AValue, const QString &ARegID);
    void setPrisonCaptions();

    TableTreeModel *m_tree = nullptr;
};

#pragma once

#include "wizard/StepPage.h"

#include <QVector>

class LookupComboBox;
class QCheckBox;
class TDM;

// Step 230: the test subjects, each with its test language where the candidate may choose one.
// The choice is written straight into mdSubjects (Checked, LangID).
class Step230Page final : public StepPage {
    Q_OBJECT

public:
    explicit Step230Page(TDM &dm, QWidget *parent = nullptr);

    StepVerdict CheckEditorsState() override;
    // The subjects that take a language get the default one; while the way forward is closed
    // the keyboard starts at the first subject.
    QWidget *enter(bool forwardEnabled) override;

    int SubjCnt() const;
    int ForeignCnt() const;

    QCheckBox *checkBox(int subjId) const;
    LookupComboBox *languageList(int subjId) const;

private:
    struct Row {
        int subjId;
        QCheckBox *box;
        LookupComboBox *list;
    };

    void Step230cbx01Click(const Row &row);
    void Step230lcb01PropertiesEditValueChanged(const Row &row);
    void storeSubject(int subjId, const QString &field, const QVariant &value);
    void applyLimits();
    int countChecked(bool foreignOnly) const;

    TDM &DM;
    QVector<Row> m_rows;
};

#pragma once

#include "wizard/StepVerdict.h"

#include <QVector>
#include <QWidget>

class LookupComboBox;
class QCheckBox;
class TDM;

// Step 230: the test subjects, each with its test language where the candidate may choose one.
// The choice is written straight into mdSubjects (Checked, LangID).
class Step230Page final : public QWidget {
    Q_OBJECT

public:
    explicit Step230Page(TDM &dm, QWidget *parent = nullptr);

    StepVerdict Step230CheckEditorsState();
    // What the page does each time it is entered, after the frame applied the rule.
    void onEntry(bool forwardEnabled);

    int SubjCnt() const;
    int ForeignCnt() const;

    QCheckBox *checkBox(int subjId) const;
    LookupComboBox *languageList(int subjId) const;

signals:
    void answerChanged();

private:
    struct Row {
        int subjId;
        QCheckBox *box;
        LookupComboBox *list;
    };

    void Step230cbx01Click(const Row &row);
    void Step230lcb01PropertiesEditValueChanged(const Row &row);
    void storeSubject(int subjId, const char *field, const QVariant &value);
    void applyLimits();
    int countChecked(bool foreignOnly) const;

    TDM &DM;
    QVector<Row> m_rows;
};

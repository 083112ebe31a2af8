#pragma once

#include "wizard/StepVerdict.h"

#include <QWidget>

class MemTable;
class QRadioButton;
class TDM;

// Step 140: reached after a refusal on step 130; the candidate confirms or withdraws it.
class Step140Page final : public QWidget {
    Q_OBJECT

public:
    Step140Page(MemTable &process, QWidget *parent = nullptr);

    StepVerdict Step140CheckEditorsState(TDM &dm) const;

    QRadioButton *Step140rbtYes = nullptr;
    QRadioButton *Step140rbtNo = nullptr;

signals:
    void answerChanged();
};

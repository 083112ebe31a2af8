#pragma once

#include "wizard/StepVerdict.h"

#include <QWidget>

class MemTable;
class QLabel;
class QRadioButton;
class TDM;

// Step 130: the notice on personal data and the consent question.
class Step130Page final : public QWidget {
    Q_OBJECT

public:
    Step130Page(MemTable &process, QWidget *parent = nullptr);

    StepVerdict Step130CheckEditorsState(TDM &dm) const;

    QLabel *Step130lbOPDAccept = nullptr;
    QRadioButton *Step130rbtYes = nullptr;
    QRadioButton *Step130rbtNo = nullptr;

signals:
    void answerChanged();
};

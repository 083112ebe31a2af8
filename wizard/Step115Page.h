#pragma once

#include <QWidget>

class MemTable;
class QCheckBox;
class StepTextView;

// Step 115: the campaign regulations, which the candidate scrolls through and confirms reading.
class Step115Page final : public QWidget {
    Q_OBJECT

public:
    Step115Page(MemTable &process, QWidget *parent = nullptr);

    bool forwardEnabled() const;

    StepTextView *Step115reInfo = nullptr;
    QCheckBox *Step115cbxRead = nullptr;

signals:
    void readChanged(bool read);
};

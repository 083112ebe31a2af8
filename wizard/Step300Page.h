#pragma once

#include <QWidget>

class MemTable;
class QPushButton;

// Step 300: what will be printed, and the button that runs the print flow.
class Step300Page final : public QWidget {
    Q_OBJECT

public:
    explicit Step300Page(MemTable &process, QWidget *parent = nullptr);

    QPushButton *Step300btnPrintCard = nullptr;
};

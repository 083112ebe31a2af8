#pragma once

#include <QTabWidget>

class QLabel;
class StepList;
class TableListModel;

// The side panel: the information documents on one tab, the list of steps on the other.
class SidePanel final : public QTabWidget {
    Q_OBJECT

public:
    SidePanel(TableListModel &process, QWidget *parent = nullptr);

    // The documents' captions name the campaign's year.
    void putYear(const QString &year);

    QWidget *tsInfDocs = nullptr;
    QWidget *tsSteps = nullptr;
    StepList *grdProcess = nullptr;
    QLabel *lbKADOState = nullptr;
    QLabel *lbDoc2 = nullptr;
    QLabel *lbDoc3 = nullptr;
    QLabel *lbDoc4 = nullptr;
    QLabel *lbDoc5 = nullptr;

private:
    void buildDocumentLinks();
    void buildStepList(TableListModel &process);
};

#pragma once

#include "wizard/DocumentLink.h"

#include <QTabWidget>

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
    DocumentLink *lbKADOState = nullptr;
    DocumentLink *lbDoc2 = nullptr;
    DocumentLink *lbDoc3 = nullptr;
    DocumentLink *lbDoc4 = nullptr;
    DocumentLink *lbDoc5 = nullptr;

private:
    void buildDocumentLinks();
    void buildStepList(TableListModel &process);
};

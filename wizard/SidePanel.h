#pragma once

#include "wizard/DocumentLink.h"

#include <QTabWidget>

class StepList;
class TableListModel;

// The side panel: the information documents' links on one tab, the list of steps on the other.
class SidePanel final : public QTabWidget {
    Q_OBJECT

public:
    SidePanel(TableListModel &process, QWidget *parent = nullptr);

    // The documents' captions name the campaign's year.
    void putYear(const QString &year);

    QWidget *tsInfDocs = nullptr;
    QWidget *tsSteps = nullptr;
    StepList *grdProcess = nullptr;
    // One link for each of kInformationDocuments, in its order.
    QList<DocumentLink *> documentLinks;

signals:
    // The link of kInformationDocuments[index] was followed.
    void documentChosen(int index);

private:
    void buildDocumentLinks();
    void buildStepList(TableListModel &process);
};

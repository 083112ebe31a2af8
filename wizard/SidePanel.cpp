#include "wizard/SidePanel.h"

#include "documents/Reports.h"
#include "platform/ActionGuard.h"
#include "wizard/DocumentLink.h"
#include "wizard/StepList.h"

#include <QFrame>
#include <QTabBar>
#include <QVBoxLayout>

SidePanel::SidePanel(TableListModel &process, QWidget *parent)
    : QTabWidget(parent)
{
    setObjectName(QStringLiteral("pcLeftSide"));
    setTabPosition(QTabWidget::West);
    setDocumentMode(true);
    // Both tabs whole, however large the desktop's text: the window grows to hold them as far
    // as the screen allows; beyond that the captions are shortened (a screen reader still reads
    // them whole).
    tabBar()->setUsesScrollButtons(false);
    tabBar()->setElideMode(Qt::ElideMiddle);
    setStyleSheet(QStringLiteral("QTabBar::tab { font-size: 8.25pt; padding: 4px; }"));
    buildDocumentLinks();
    buildStepList(process);
    addTab(tsInfDocs, QStringLiteral("  Інформаційні матеріали  "));
    addTab(tsSteps, QStringLiteral("  Етапи створення зави-реєстраційної картки  "));
    // The list is read under the name of its tab, which is all that tells what it lists.
    grdProcess->setAccessibleName(tabText(indexOf(tsSteps)).trimmed());
}

void SidePanel::buildDocumentLinks()
{
    tsInfDocs = new QWidget;
    tsInfDocs->setObjectName(QStringLiteral("tsInfDocs"));
    tsInfDocs->setAutoFillBackground(true);
    QPalette blue = tsInfDocs->palette();
    blue.setColor(QPalette::Window, QColor(145, 200, 255));
    tsInfDocs->setPalette(blue);
    auto *links = new QVBoxLayout(tsInfDocs);
    links->setContentsMargins(6, 6, 6, 6);
    links->setSpacing(0);
    for (const InformationDocument &document : kInformationDocuments) {
        const QString name = QString::fromLatin1(document.link);
        auto *label = new DocumentLink(QString::fromUtf8(document.caption), tsInfDocs);
        label->setObjectName(name);
        label->setWordWrap(true);
        // At least the height the captions were laid out for; a longer caption takes the lines
        // it needs instead of being cut.
        label->setMinimumHeight(50);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        links->addWidget(label);
        // The rule under each caption, drawn as a line of its own: a border on a word-wrapped
        // label is not drawn by every style.
        auto *rule = new QFrame(tsInfDocs);
        rule->setObjectName(name + QStringLiteral("Rule"));
        rule->setFixedHeight(1);
        rule->setAutoFillBackground(true);
        QPalette ruleColour = rule->palette();
        ruleColour.setColor(QPalette::Window, QColor(70, 120, 190));
        rule->setPalette(ruleColour);
        links->addWidget(rule);
        const int index = int(documentLinks.size());
        guardedConnect(label, &DocumentLink::clicked, this,
                       [this, index] { emit documentChosen(index); });
        documentLinks.append(label);
    }
    links->addStretch();
}

void SidePanel::buildStepList(TableListModel &process)
{
    tsSteps = new QWidget;
    tsSteps->setObjectName(QStringLiteral("tsSteps"));
    grdProcess = new StepList(process, tsSteps);
    auto *stepsLayout = new QVBoxLayout(tsSteps);
    stepsLayout->setContentsMargins(0, 0, 0, 0);
    stepsLayout->addWidget(grdProcess);
}

void SidePanel::putYear(const QString &year)
{
    for (DocumentLink *label : std::as_const(documentLinks)) {
        label->setText(label->text().replace(QStringLiteral("%RegYear%"), year));
        label->setAccessibleName(label->text());
    }
}

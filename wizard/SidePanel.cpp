#include "wizard/SidePanel.h"

#include "wizard/DocumentLink.h"
#include "wizard/StepList.h"

#include <QFrame>
#include <QVBoxLayout>

SidePanel::SidePanel(TableListModel &process, QWidget *parent)
    : QTabWidget(parent)
{
    setObjectName(QStringLiteral("pcLeftSide"));
    setTabPosition(QTabWidget::West);
    setDocumentMode(true);
    setStyleSheet(QStringLiteral("QTabBar::tab { font-size: 11px; padding: 4px; }"));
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
    const char *const captions[] = {
        "Порядок проведення КАДО  в %RegYear% році",
        "Перелік захворювань, що можуть бути перешкодою для проходження громадянами КАДО",
        "Бланк довідки з навчального закладу системи загальної середньої освіти",
        "Умови прийому до вищих навчальних закладів України в %RegYear% році",
        "Закон України - Про захист персональних даних"};
    DocumentLink **labels[] = {&lbKADOState, &lbDoc2, &lbDoc3, &lbDoc4, &lbDoc5};
    const char *const names[] = {"lbKADOState", "lbDoc2", "lbDoc3", "lbDoc4", "lbDoc5"};
    for (int i = 0; i < 5; ++i) {
        auto *label = new DocumentLink(QString::fromUtf8(captions[i]), tsInfDocs);
        label->setObjectName(QString::fromLatin1(names[i]));
        label->setWordWrap(true);
        // At least the height the captions were laid out for; a longer caption takes the lines
        // it needs instead of being cut.
        label->setMinimumHeight(50);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        links->addWidget(label);
        // The rule under each caption, drawn as a line of its own: a border on a word-wrapped
        // label is not drawn by every style.
        auto *rule = new QFrame(tsInfDocs);
        rule->setObjectName(QString::fromLatin1(names[i]) + QStringLiteral("Rule"));
        rule->setFixedHeight(1);
        rule->setAutoFillBackground(true);
        QPalette ruleColour = rule->palette();
        ruleColour.setColor(QPalette::Window, QColor(70, 120, 190));
        rule->setPalette(ruleColour);
        links->addWidget(rule);
        *labels[i] = label;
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
    for (DocumentLink *label : {lbKADOState, lbDoc2, lbDoc3, lbDoc4, lbDoc5}) {
        label->setText(label->text().replace(QStringLiteral("%RegYear%"), year));
        label->setAccessibleName(label->text());
    }
}

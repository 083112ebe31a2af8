#include "preview/TfrmPreview.h"

#include "data/TDM.h"
#include "documents/ReportTemplate.h"
#include "documents/Reports.h"
#include "preview/PdfSaving.h"
#include "preview/ReportPrinting.h"

#include <QAction>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The page of the preview is A4 upright: a window of that shape shows it whole and large.
QSize windowSize(const QWidget *owner)
{
    const QScreen *screen =
        owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const int height = available.height() * 9 / 10;
    return {qMin(available.width(), height * 4 / 5), height};
}

// The pictures of the toolkit's own preview dialog, some of which come in one size only.
QIcon toolkitIcon(const char *name)
{
    QIcon icon;
    for (const int size : {24, 32})
        icon.addFile(QStringLiteral(":/qt-project.org/dialogs/qprintpreviewdialog/images/%1-%2.png")
                         .arg(QLatin1String(name))
                         .arg(size));
    return icon;
}

} // namespace

TfrmPreview::Seams &TfrmPreview::seams()
{
    static Seams instance;
    return instance;
}

void TfrmPreview::Preview(const ReportTemplate &report, TDM &dm,
                          const PdfSaving::Messages &messages, QWidget *owner)
{
    if (seams().show) {
        seams().show(report);
        return;
    }
    TfrmPreview form(report, dm, messages, owner);
    form.exec();
}

TfrmPreview::TfrmPreview(const ReportTemplate &report, TDM &dm, const PdfSaving::Messages &messages,
                         QWidget *owner)
    : QDialog(owner)
    , m_report(report)
    , m_dm(dm)
    , m_messages(messages)
    , m_data(reportSources(dm, report))
{
    openReportTables(dm, report);
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(report.title);
    setModal(true);
    resize(windowSize(owner));

    setUpPrinter(report, m_printer);
    tbPreview = new QToolBar(this);
    tbPreview->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    pvPage = new QPrintPreviewWidget(&m_printer, this);
    pvPage->setViewMode(QPrintPreviewWidget::SinglePageView);
    pvPage->fitInView();
    connect(pvPage, &QPrintPreviewWidget::paintRequested, this, &TfrmPreview::paintPage);

    actPrint = addTool(QStringLiteral("Друк"), QStringLiteral("Надрукувати документ (Ctrl+P)"),
                       QKeySequence::Print, toolkitIcon("print"));
    actZoomIn = addTool(QStringLiteral("Збільшити"), QStringLiteral("Збільшити масштаб (Ctrl++)"),
                        QKeySequence::ZoomIn, toolkitIcon("zoom-in"));
    actZoomOut = addTool(QStringLiteral("Зменшити"), QStringLiteral("Зменшити масштаб (Ctrl+-)"),
                         QKeySequence::ZoomOut, toolkitIcon("zoom-out"));
    actFitPage = addTool(QStringLiteral("Уся сторінка"),
                         QStringLiteral("Показати сторінку повністю (Ctrl+0)"),
                         QKeySequence(Qt::CTRL | Qt::Key_0), toolkitIcon("fit-page"));
    tbPreview->addSeparator();
    actExport = addTool(QStringLiteral("Зберегти у PDF"),
                        QStringLiteral("Зберегти документ у файл PDF (Ctrl+S)"), QKeySequence::Save,
                        style()->standardIcon(QStyle::SP_DialogSaveButton));
    actClose =
        addTool(QStringLiteral("Закрити"), QStringLiteral("Закрити перегляд (Esc)"),
                QKeySequence(Qt::Key_Escape), style()->standardIcon(QStyle::SP_DialogCloseButton));

    connect(actPrint, &QAction::triggered, this, &TfrmPreview::PrintClick);
    connect(actZoomIn, &QAction::triggered, pvPage, [this] { pvPage->zoomIn(); });
    connect(actZoomOut, &QAction::triggered, pvPage, [this] { pvPage->zoomOut(); });
    connect(actFitPage, &QAction::triggered, pvPage, &QPrintPreviewWidget::fitInView);
    connect(actExport, &QAction::triggered, this, &TfrmPreview::ExportClick);
    connect(actClose, &QAction::triggered, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tbPreview);
    layout->addWidget(pvPage);
    // Every tool stays in sight; none folds away behind the toolbar's extension button.
    resize(qMax(width(), tbPreview->sizeHint().width()), height());
}

QAction *TfrmPreview::addTool(const QString &text, const QString &hint, const QKeySequence &keys,
                              const QIcon &icon)
{
    QAction *action = tbPreview->addAction(icon, text);
    action->setToolTip(hint);
    action->setShortcut(keys);
    return action;
}

void TfrmPreview::paintPage(QPrinter *printer)
{
    printReport(m_report, m_data, *printer);
}

void TfrmPreview::PrintClick()
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(m_report, printer);
    bool chosen = false;
    if (seams().choosePrinter) {
        chosen = seams().choosePrinter(printer);
    } else {
        QPrintDialog dialog(&printer, this);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        chosen = dialog.exec() == QDialog::Accepted;
    }
    if (chosen)
        printReport(m_report, m_data, printer);
}

void TfrmPreview::ExportClick()
{
    PdfSaving::saveAsPdf(m_report, m_dm, m_messages, this);
}

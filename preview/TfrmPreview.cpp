#include "preview/TfrmPreview.h"

#include "data/TDM.h"
#include "documents/ReportTemplate.h"
#include "documents/Reports.h"
#include "platform/ActionGuard.h"
#include "platform/FreedMemory.h"
#include "platform/PrintService.h"
#include "platform/ToolkitSettingsAside.h"
#include "platform/widgets/ComboValueAccessible.h"
#include "platform/widgets/WaitCursor.h"
#include "preview/PageView.h"
#include "preview/PdfSaving.h"
#include "preview/ReportPrinting.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QPrintDialog>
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

// The template's data sources, with the tables it reads opened for it.
ReportSources openedSources(TDM &dm, const ReportTemplate &report)
{
    openReportTables(dm, report);
    return reportSources(dm, report);
}

// The desktop theme's picture of a tool, or else the toolkit's own preview dialog's.
QIcon toolIcon(const char *themeName, const char *toolkitName)
{
    QIcon fallback;
    for (const int size : {24, 32})
        fallback.addFile(
            QStringLiteral(":/qt-project.org/dialogs/qprintpreviewdialog/images/%1-%2.png")
                .arg(QLatin1String(toolkitName))
                .arg(size));
    return QIcon::fromTheme(QLatin1String(themeName), fallback);
}

// The desktop theme's picture, or else the style's.
QIcon toolIcon(const char *themeName, const QStyle &style, QStyle::StandardPixmap standard)
{
    return QIcon::fromTheme(QLatin1String(themeName), style.standardIcon(standard));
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
    const FreedMemoryReturned afterwards;
    TfrmPreview form(report, dm, messages, owner);
    form.exec();
}

TfrmPreview::TfrmPreview(const ReportTemplate &report, TDM &dm, const PdfSaving::Messages &messages,
                         QWidget *owner)
    : QDialog(owner)
    , m_report(report)
    , m_dm(dm)
    , m_messages(messages)
    , m_data(openedSources(dm, report))
    , m_pages(report, m_data)
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(report.title);
    setModal(true);
    resize(windowSize(owner));

    tbPreview = new QToolBar(this);
    tbPreview->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The pages are drawn by the program itself, without the toolkit's printer object, which
    // would ask the print service for its printers before the window could open.
    pvPage = new PageView(m_pages, this);

    actPrint = addTool(QStringLiteral("Друк"), QStringLiteral("Надрукувати документ (Ctrl+P)"),
                       QKeySequence::Print, toolIcon("document-print", "printer"));
    actZoomIn = addTool(QStringLiteral("Збільшити"), QStringLiteral("Збільшити масштаб (Ctrl++)"),
                        QKeySequence::ZoomIn, toolIcon("zoom-in", "zoom-in"));
    actZoomOut = addTool(QStringLiteral("Зменшити"), QStringLiteral("Зменшити масштаб (Ctrl+-)"),
                         QKeySequence::ZoomOut, toolIcon("zoom-out", "zoom-out"));
    actFitPage = addTool(
        QStringLiteral("Уся сторінка"), QStringLiteral("Показати сторінку повністю (Ctrl+0)"),
        QKeySequence(Qt::CTRL | Qt::Key_0), toolIcon("zoom-fit-best", "zoom-fit-page"));
    tbPreview->addSeparator();
    actExport = addTool(QStringLiteral("Зберегти у PDF"),
                        QStringLiteral("Зберегти документ у файл PDF (Ctrl+S)"), QKeySequence::Save,
                        toolIcon("document-save", *style(), QStyle::SP_DialogSaveButton));
    actClose = addTool(QStringLiteral("Закрити"), QStringLiteral("Закрити перегляд (Esc)"),
                       QKeySequence(Qt::Key_Escape),
                       toolIcon("window-close", *style(), QStyle::SP_DialogCloseButton));

    guardedConnect(actPrint, &QAction::triggered, this, &TfrmPreview::PrintClick);
    guardedConnect(actZoomIn, &QAction::triggered, pvPage, [this] { pvPage->zoomIn(); });
    guardedConnect(actZoomOut, &QAction::triggered, pvPage, [this] { pvPage->zoomOut(); });
    guardedConnect(actFitPage, &QAction::triggered, pvPage, &PageView::fitInView);
    guardedConnect(actExport, &QAction::triggered, this, &TfrmPreview::ExportClick);
    connect(actClose, &QAction::triggered, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tbPreview);
    layout->addWidget(pvPage);
    // Every tool stays in sight; none folds away behind the toolbar's extension button.
    resize(qMax(width(), tbPreview->sizeHint().width()), height());
    // Tab goes through the tools and on to the page; each tool is read with its name and, from
    // its hint, its key.
    for (QAction *action : tbPreview->actions())
        if (QWidget *tool = tbPreview->widgetForAction(action); tool && !action->isSeparator()) {
            tool->setFocusPolicy(Qt::TabFocus);
            tool->setAccessibleDescription(action->toolTip());
        }
    setTabOrder(tbPreview->widgetForAction(actClose), pvPage);
    pvPage->setFocus();
}

QAction *TfrmPreview::addTool(const QString &text, const QString &hint, const QKeySequence &keys,
                              const QIcon &icon)
{
    QAction *action = tbPreview->addAction(icon, text);
    action->setToolTip(hint);
    action->setShortcut(keys);
    return action;
}

void TfrmPreview::PrintClick()
{
    bool silent = false;
    {
        const WaitCursor hourglass;
        silent = PrintService::askAndRoute(PrintService::Asking::TrustRecentSilence).silent();
    }
    if (silent) {
        m_messages.error(QStringLiteral("Служба друку не відповідає, тому надрукувати документ "
                                        "зараз не вдасться.\nЙого можна зберегти у PDF "
                                        "і надрукувати пізніше."));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(m_report, printer);
    bool chosen = false;
    if (seams().choosePrinter) {
        chosen = seams().choosePrinter(printer);
    } else {
        // Its "print to file" browser is a file dialog that would remember its folder.
        const ToolkitSettingsAside aside;
        QPrintDialog dialog(&printer, this);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        // The dialog opens on its list of printers; a screen reader is to hear which printer
        // it stands on, not only the list's caption. The list is found by the toolkit's own
        // name for it; should a later toolkit rename it, the list is read as the toolkit has
        // it.
        if (auto *printers = dialog.findChild<QComboBox *>(QStringLiteral("printers")))
            ComboValueAccessible::attach(printers);
        chosen = dialog.exec() == QDialog::Accepted;
    }
    if (!chosen)
        return;
    // A file is written as saving writes it: whole, or not at all, and a failure is told.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        PdfSaving::writePdf(m_report, m_data, printer.outputFileName(), m_messages, this);
    else
        printReport(m_report, m_data, printer);
}

void TfrmPreview::ExportClick()
{
    PdfSaving::saveAsPdf(m_report, m_dm, m_messages, this);
}

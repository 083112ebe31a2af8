#pragma once

#include "documents/DocumentPages.h"
#include "documents/ReportSources.h"
#include "preview/PdfSaving.h"

#include <QDialog>
#include <QPrinter>

#include <functional>
#include <memory>

class PageView;
class QAction;
class QToolBar;
class ReportTemplate;
class TDM;

// The modal preview of one document: its pages rendered afresh from the record, zoomed to show a
// page whole and scrolled, and a toolbar that prints it, zooms, saves it as PDF and closes.
class TfrmPreview final : public QDialog {
    Q_OBJECT

public:
    // What tests put in place of a person. When show is set, Preview hands it the template
    // instead of opening a window; when choosePrinter is set it stands for the print dialog
    // (false cancels the printing).
    struct Seams {
        std::function<void(const ReportTemplate &report)> show;
        std::function<bool(QPrinter &printer)> choosePrinter;
    };
    static Seams &seams();

    // Shows the template's preview modally and returns when the candidate closes it; messages
    // tell the candidate what went wrong while saving.
    static void Preview(const ReportTemplate &report, TDM &dm, const PdfSaving::Messages &messages,
                        QWidget *owner = nullptr);

    TfrmPreview(const ReportTemplate &report, TDM &dm, const PdfSaving::Messages &messages,
                QWidget *owner = nullptr);

    QToolBar *tbPreview = nullptr;
    QAction *actPrint = nullptr;
    QAction *actZoomIn = nullptr;
    QAction *actZoomOut = nullptr;
    QAction *actFitPage = nullptr;
    QAction *actExport = nullptr;
    QAction *actClose = nullptr;
    PageView *pvPage = nullptr;

private:
    QAction *addTool(const QString &text, const QString &hint, const QKeySequence &keys,
                     const QIcon &icon);
    void PrintClick();
    void ExportClick();

    const ReportTemplate &m_report;
    TDM &m_dm;
    const PdfSaving::Messages m_messages;
    const ReportSources m_data;
    const DocumentPages m_pages;
};

/*
 * Checks the five document links on the wizard's side panel: each one opens its own report by a
 * click, by Return or by Space, Tab walks through them in order, and reading them partway through
 * a step changes nothing in the wizard. Each test gets a new Wizard in init, and TfrmPreview's
 * show seam is replaced so that a preview records the report it was asked for instead of opening a
 * window. The last test swaps that seam again to load and page each report for real.
 */
#include "documents/PdfFile.h"
#include "tests/support/WizardFixture.h"
#include "wizard/SidePanel.h"

#include <QTest>

namespace {

// What one preview was asked to show: the report's name, its title and its file name.
struct Opened {
    QString name;
    QString title;
    QString pdfName;
};

// Every field of the record, as text.
QStringList recordFields(const TDM &dm)
{
    QStringList values;
    // Values follow the order of fields(), so two snapshots can be compared field by field.
    for (const FieldDef &field : dm.mdStudent.fields())
        values << dm.mdStudent.value(field.name).toString();
    return values;
}

DocumentLink *link(TfrmMain &frm, int index)
{
    // at() needs an index inside documentLinks; the tests use 0 to 4.
    return frm.pcLeftSide->documentLinks.at(index);
}

} // namespace

// The side panel's five documents opened from the wizard as a candidate opens them.
class tst_InformationLinks : public QObject {
    Q_OBJECT

    std::unique_ptr<Wizard> m_wizard;
    QVector<Opened> m_opened;

    void watchPreviews()
    {
        // Replaces the preview window with a record of what it would have shown; init calls this
        // after clearing m_opened.
        TfrmPreview::seams().show = [this](const ReportTemplate &report) {
            m_opened.append({report.name, report.title, report.fileName});
        };
    }

private slots:
    void init()
    {
        // A new wizard for each test, so no state carries over; cleanup destroys it.
        m_wizard = std::make_unique<Wizard>();
        m_opened.clear();
        watchPreviews();
    }
    void cleanup() { m_wizard.reset(); }

    void linksOpenTheirDocuments_data()
    {
        // index is the link's position in documentLinks, and the other columns are the report that
        // link must open.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("pdfName");
        QTest::newRow("regulations") << 0 << "rptKADOState"
                                     << "Положення про КАДО 2014"
                                     << "Положення про КАДО 2014.pdf";
        QTest::newRow("diseases") << 1 << "rptSickList"
                                  << "Перелік захворювань"
                                  << "Перелік захворювань.pdf";
        QTest::newRow("certificate") << 2 << "rptSchoolBlank"
                                     << "Довідка з навчального закладу"
                                     << "Довідка з навчального закладу.pdf";
        QTest::newRow("admission") << 3 << "rptUmoviVstup"
                                   << "Умови прийому до ВНЗ України в 2014 році"
                                   << "Умови прийому до ВНЗ України в 2014 році.pdf";
        QTest::newRow("law") << 4 << "rptZahist"
                             << "Закон України - Про захист персональних даних"
                             << "Закон України - Про захист персональних даних.pdf";
    }

    void linksOpenTheirDocuments()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, pdfName);
        DocumentLink *label = link(*m_wizard->frm, index);
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);

        // The documents tab is made current so that the link is shown before it is clicked.
        m_wizard->frm->pcLeftSide->setCurrentWidget(m_wizard->frm->pcLeftSide->tsInfDocs);
        QTest::mouseClick(label, Qt::LeftButton);
        label->setFocus();
        QTest::keyClick(label, Qt::Key_Return);
        QTest::keyClick(label, Qt::Key_Space);
        // The click, Return and Space each open the document once, so there are three records, all
        // of the same report.
        QCOMPARE(m_opened.size(), 3);
        for (const Opened &opened : m_opened) {
            QCOMPARE(opened.name, name);
            QCOMPARE(opened.title, title);
            QCOMPARE(opened.pdfName, pdfName);
        }
    }

    // Tab goes from each caption to the next one, as the focus chain leads it.
    void tabWalksThroughTheLinks()
    {
        TfrmMain &frm = *m_wizard->frm;
        frm.pcLeftSide->setCurrentWidget(frm.pcLeftSide->tsInfDocs);
        for (int i = 1; i < 5; ++i) {
            QWidget *next = link(frm, i - 1)->nextInFocusChain();
            // Widgets that take no Tab, are hidden or are disabled are skipped, as Tab itself
            // skips them.
            while (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible()
                   || !next->isEnabled())
                next = next->nextInFocusChain();
            QCOMPARE(next, link(frm, i));
        }
    }

    // A document read in the middle of the data step leaves the candidate where they were.
    void readingLeavesTheWizardAsItWas()
    {
        Wizard &w = *m_wizard;
        w.walkTo(200);
        // Two values are set so that the snapshot holds entered data and not only an empty record.
        w.dm.mdStudent.setValue(QStringLiteral("Phones"), QStringLiteral("0671234567"));
        w.dm.mdStudent.setValue(QStringLiteral("BirthDay"), QDate(1996, 5, 17));
        const QStringList record = recordFields(w.dm);
        const bool forward = w.frm->btnForward->isEnabled();
        const bool inProgress = w.dm.CardInProgress;
        const int processRow = w.dm.mdProcess.recNo();

        // The regulations are read for real, from the table the data module loads on demand.
        TfrmPreview::seams().show = [&w](const ReportTemplate &report) {
            // Each report's tables are opened and at least one page is counted, so the reading
            // runs through the data module.
            openReportTables(w.dm, report);
            QVERIFY(report.pageCount(reportSources(w.dm, report)) >= 1);
        };
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(link(*w.frm, i), Qt::LeftButton);

        // After all five documents the step, every field, the forward button, the card flag, the
        // process row and the record's edit state must be as they were before.
        QCOMPARE(w.frm->activeTag(), 200);
        QCOMPARE(recordFields(w.dm), record);
        QCOMPARE(w.frm->btnForward->isEnabled(), forward);
        QCOMPARE(w.dm.CardInProgress, inProgress);
        QCOMPARE(w.dm.mdProcess.recNo(), processRow);
        QCOMPARE(w.dm.mdStudent.state(), MemTable::State::Edit);
    }
};

QTEST_MAIN(tst_InformationLinks)
#include "tst_InformationLinks.moc"

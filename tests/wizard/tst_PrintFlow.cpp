#include "data/TDM.h"
#include "tests/support/CardFixture.h"
#include "tests/support/WizardFixture.h"
#include "tools/render/RecordFile.h"
#include "wizard/Step310Page.h"
#include "wizard/StepTextView.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTextBlock>
#include <QTextList>

namespace {

const QString kInstructionQuestion =
    QStringLiteral("Інструкція щодо заповнення заяви-реєстраційної картки роздрукована?");
const QString kCardQuestion = QStringLiteral("Заява-реєстраційна картка роздрукована?");
const QString kSheetQuestion = QStringLiteral("Контрольно-інформаційний лист роздруковано?");

// A candidate with every document of the inventory: seven names, of which the sheet shows six.
QJsonObject candidateWithSevenDocuments()
{
    QJsonObject record = sampleRecord();
    record.insert(QStringLiteral("Translate"), 3);
    record.insert(QStringLiteral("IsUaCitizen"), false);
    return record;
}

// On step 300 with the candidate's record, as the data steps leave it: nothing of the card
// prepared and no inventory yet.
void reachPrinting(Wizard &w, const QString &phones = QStringLiteral("0671234567"))
{
    w.walkTo(300);
    applyRecord(w.dm, candidateWithSevenDocuments());
    w.dm.mdStudent.setValue(QStringLiteral("Phones"), phones);
    w.dm.RegCardVariables = ReportVariables();
    w.dm.mdOther.close();
}

// The numbered lines of the sheet, as they stand on the screen.
QStringList sheetListLines(const StepTextView &sheet)
{
    QStringList lines;
    for (QTextBlock block = sheet.document()->begin(); block.isValid(); block = block.next())
        if (block.textList())
            lines << block.text();
    return lines;
}

} // namespace

// The print flow of step 300 driven through its button, with the candidate's answers.
class tst_PrintFlow : public QObject {
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<int>("tag"); // where the candidate is afterwards
        const int yes = TfrmDoalog::ResultYes;
        const int no = TfrmDoalog::ResultNo;
        QTest::newRow("instruction not printed") << QList<int>{no} << QStringList{"rptInstruction"}
                                                 << QStringList{kInstructionQuestion} << 300;
        QTest::newRow("card not printed")
            << QList<int>{yes, no} << QStringList{"rptInstruction", "rptRegCard"}
            << QStringList{kInstructionQuestion, kCardQuestion} << 300;
        QTest::newRow("sheet not printed")
            << QList<int>{yes, yes, no} << QStringList{"rptInstruction", "rptRegCard", "rptOther"}
            << QStringList{kInstructionQuestion, kCardQuestion, kSheetQuestion} << 300;
        QTest::newRow("all printed")
            << QList<int>{yes, yes, yes} << QStringList{"rptInstruction", "rptRegCard", "rptOther"}
            << QStringList{kInstructionQuestion, kCardQuestion, kSheetQuestion} << 310;
    }

    void answers()
    {
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, asked);
        QFETCH(int, tag);
        Wizard w;
        reachPrinting(w);
        QVERIFY(!w.frm->btnForward->isEnabled());
        w.answers = answers;
        QVERIFY(w.perform("print"));

        QCOMPARE(w.shown, shown);
        QCOMPARE(w.asked, asked);
        QCOMPARE(w.frm->activeTag(), tag);
        // The card's barcodes are computed only once the instruction is confirmed.
        QCOMPARE(w.dm.RegCardVariables.contains("BarCode12"), answers.size() > 1);
        QCOMPARE(w.dm.mdOther.isActive(), answers.size() > 2);
        if (tag == 300)
            QVERIFY(!w.frm->btnForward->isEnabled());
    }

    void refusalRestartsFromTheInstruction()
    {
        Wizard w;
        reachPrinting(w);
        w.answers = {TfrmDoalog::ResultYes, TfrmDoalog::ResultYes, TfrmDoalog::ResultNo};
        QVERIFY(w.perform("print"));
        w.shown.clear();
        w.answers = {TfrmDoalog::ResultNo};
        QVERIFY(w.perform("print"));
        QCOMPARE(w.shown, QStringList{"rptInstruction"});
        QVERIFY(!w.frm->btnForward->isEnabled());
    }

    void sendSheetShowsTheRecord()
    {
        Wizard w;
        reachPrinting(w);
        QVERIFY(w.perform("print"));
        QCOMPARE(w.frm->activeTag(), 310);
        const QString sheet = stepPage<Step310Page>(*w.frm).Step310reInfo->toPlainText();
        QVERIFY(!sheet.contains("@@"));
        QVERIFY2(sheet.contains("Заява-реєстраційна картка (номер картки: 0123456789)"),
                 qPrintable(sheet));
        QVERIFY(sheet.contains(w.dm.mdRegCenters.value("RCNameR").toString()));
        QVERIFY(sheet.contains(w.dm.mdRegCenters.value("PostIndex").toString()));
        // Every document that goes into the envelope, the seventh too.
        QVERIFY(!w.dm.mdOther.value("name7").toString().isEmpty());
        for (int line = 1; line <= 7; ++line)
            QVERIFY2(
                sheet.contains(w.dm.mdOther.value(QStringLiteral("name%1").arg(line)).toString()),
                qPrintable(QString::number(line)));
        // Back on step 300 the set has to be confirmed again.
        QVERIFY(w.perform("<"));
        QCOMPARE(w.frm->activeTag(), 300);
        QVERIFY(!w.frm->btnForward->isEnabled());
    }

    // A set of fewer documents than the sheet's six lines numbers only its own, the last ending
    // the list with a full stop: no "4. ;" stands empty.
    void sheetListsOnlyTheDocumentsOfTheSet()
    {
        Wizard w;
        w.walkTo(300);
        applyRecord(w.dm, sampleRecord());
        w.dm.mdOther.close();
        QVERIFY(w.perform("print"));
        QCOMPARE(w.frm->activeTag(), 310);
        QStringList names;
        for (int line = 1; line <= 7; ++line)
            if (const QString name =
                    w.dm.mdOther.value(QStringLiteral("name%1").arg(line)).toString();
                !name.isEmpty())
                names << name;
        QVERIFY(names.size() < 6);
        const QStringList lines = sheetListLines(*stepPage<Step310Page>(*w.frm).Step310reInfo);
        QCOMPARE(lines.size(), names.size());
        for (int i = 0; i < lines.size(); ++i) {
            QVERIFY2(lines[i].startsWith(names[i]), qPrintable(lines[i]));
            QVERIFY2(lines[i].endsWith(i + 1 < lines.size() ? ";" : "."), qPrintable(lines[i]));
        }
    }

    // Minimised and restored, or hidden and shown, the window shows the sheet as it was filled.
    void sheetStaysFilledWhenTheWindowIsShownAgain()
    {
        Wizard w;
        reachPrinting(w);
        QVERIFY(w.perform("print"));
        QCOMPARE(w.frm->activeTag(), 310);
        const QString filled = stepPage<Step310Page>(*w.frm).Step310reInfo->toPlainText();
        QVERIFY(!filled.contains("@@"));
        w.frm->showMinimized();
        QCoreApplication::processEvents();
        w.frm->showNormal();
        QCoreApplication::processEvents();
        QCOMPARE(stepPage<Step310Page>(*w.frm).Step310reInfo->toPlainText(), filled);
        w.frm->hide();
        w.frm->show();
        QCoreApplication::processEvents();
        QCOMPARE(stepPage<Step310Page>(*w.frm).Step310reInfo->toPlainText(), filled);
    }

    // A record forced past what the steps let through (written directly): the card does not
    // prove itself, the candidate is told what to shorten, and no card is shown to print or save.
    void cardThatWouldNotScanIsNotShown()
    {
        Wizard w;
        reachPrinting(w);
        QString street;
        for (int line = 0; line < 25; ++line)
            street += QStringLiteral("Ш\n");
        w.dm.mdStudent.setValue("StreetType", 8);
        w.dm.mdStudent.setValue("StreetName", street);
        w.dm.mdStudent.setValue("HouseNum", QStringLiteral("4\n4\n4\n4\n4\n4\n4\n4\n4\n4\n"));
        QVERIFY(w.perform("print"));
        QCOMPARE(w.shown, QStringList{"rptInstruction"});
        QCOMPARE(w.errors.size(), 1);
        QVERIFY2(w.errors.first().contains("Скоротіть адресу"), qPrintable(w.errors.first()));
        QCOMPARE(w.frm->activeTag(), 300);
        QVERIFY(!w.frm->btnForward->isEnabled());
        QCOMPARE(w.dm.mdStudent.value("StreetName").toString(), street);
    }

    void failedPreparationEndsTheFlow()
    {
        Wizard w;
        reachPrinting(w, QStringLiteral("-12345"));
        QVERIFY(w.perform("print"));
        QCOMPARE(w.shown, QStringList{"rptInstruction"});
        QCOMPARE(w.errors.size(), 1);
        QVERIFY(w.errors.first().contains("not a valid integer value"));
        QCOMPARE(w.frm->activeTag(), 300);
        QVERIFY(!w.frm->btnForward->isEnabled());
    }
};

QTEST_MAIN(tst_PrintFlow)
#include "tst_PrintFlow.moc"

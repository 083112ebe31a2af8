#include "data/TDM.h"
#include "tests/support/CardFixture.h"
#include "tests/support/WizardFixture.h"
#include "tools/render/RecordFile.h"
#include "wizard/Step310Page.h"
#include "wizard/StepTextView.h"

#include <QJsonArray>
#include <QJsonObject>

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
    installFontSubstitutes();
    applyRecord(w.dm, candidateWithSevenDocuments());
    w.dm.mdStudent.setValue(QStringLiteral("Phones"), phones);
    w.dm.RegCardVariables = ReportVariables();
    w.dm.mdOther.close();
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
        const QString sheet = w.frm->tsStep310->Step310reInfo->toPlainText();
        QVERIFY(!sheet.contains("@@"));
        QVERIFY2(sheet.contains("Заява-реєстраційна картка (номер картки: 0123456789)"),
                 qPrintable(sheet));
        QVERIFY(sheet.contains(w.dm.mdRegCenters.value("RCNameR").toString()));
        QVERIFY(sheet.contains(w.dm.mdRegCenters.value("PostIndex").toString()));
        for (int line = 1; line <= 6; ++line)
            QVERIFY2(
                sheet.contains(w.dm.mdOther.value(QStringLiteral("name%1").arg(line)).toString()),
                qPrintable(QString::number(line)));
        const QString seventh = w.dm.mdOther.value("name7").toString();
        QVERIFY(!seventh.isEmpty());
        QVERIFY(!sheet.contains(seventh));
        // Back on step 300 the set has to be confirmed again.
        QVERIFY(w.perform("<"));
        QCOMPARE(w.frm->activeTag(), 300);
        QVERIFY(!w.frm->btnForward->isEnabled());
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

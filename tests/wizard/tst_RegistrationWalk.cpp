// A candidate's whole registration through the real widgets: consent, main data with a school
// from the picker, an address in a city district, special conditions, a translated document,
// four subjects with languages, the print flow, and the card their record prints.
#include "data/Barcodes.h"
#include "pickers/TfrmSchool.h"
#include "pickers/UnitTree.h"
#include "tests/pickers/PickerFixture.h"
#include "tests/support/CardFixture.h"
#include "tests/support/DocumentProbe.h"
#include "tests/support/WizardFixture.h"

#include <QLineEdit>
#include <QTest>

namespace {

// A graduate of a Kyiv lyceum, born 17.04.1996, living in Pechersk district of Kyiv.
void fillMainData(Wizard &w)
{
    Step200Page &page = stepPage<Step200Page>(*w.frm);
    QVERIFY(choose(page.Step200edRegion, "80"));
    commitText(page.Step200edBirthDay, "17.04.1996");
    QVERIFY(choose(page.Step200edDocType, 1));
    commitText(page.Step200edPhones, "0441234567;0501234567");
    QVERIFY(choose(page.Step200edBullLang, 2));
    QVERIFY(choose(page.Step200edRegType, 101));
    PickerForm::seams().runModal = [](PickerForm &shown) {
        auto &form = static_cast<TfrmSchool &>(shown);
        focusUnit(form.tlKOATUU, "м.Київ");
        QTest::mouseClick(form.btnOk, Qt::LeftButton);
        return form.result();
    };
    QTest::mouseClick(page.Step200btnGetSchool, Qt::LeftButton);
    PickerForm::seams() = {};
}

void fillAddressWithConditions(Wizard &w)
{
    Step210Page &page = stepPage<Step210Page>(*w.frm);
    fillAddressStep(page);
    commitText(page.Step210edPostIndex, "01010");
    commitText(page.Step210edHouseNum, "8");
    commitText(page.Step210edFlatNum, "12б");
    clickBox(page.Step210rbtHaveConclusion);
    commitText(page.Step210edOtherNum, "125/4");
    commitText(page.Step210edOtherDate, "10.01.2014");
    clickBox(page.Step210rbtHaveTranslate);
    clickBox(page.Step210cbxDocs);
}

// History of Ukraine and mathematics in Russian, physics in Hungarian, English.
void chooseSubjects(Wizard &w)
{
    Step230Page &page = stepPage<Step230Page>(*w.frm);
    const std::pair<int, int> subjects[] = {{2, 2}, {3, 2}, {5, 3}, {12, 0}};
    for (const auto &[subject, language] : subjects) {
        clickBox(page.checkBox(subject));
        if (language)
            QVERIFY(choose(page.languageList(subject), language));
    }
}

QString ean13(const QString &digits)
{
    return AddEan13CheckDigit(digits);
}

} // namespace

class tst_RegistrationWalk : public QObject {
    Q_OBJECT

private slots:
    void fromConsentToTheSendSheet()
    {
        PickerFixture pickers; // the pickers' wait window without a screen
        Wizard w;
        w.walkTo(200);
        fillMainData(w);
        QVERIFY(w.frm->btnForward->isEnabled());
        QVERIFY(w.perform(">"));
        QCOMPARE(w.frm->activeTag(), 210);
        fillAddressWithConditions(w);
        QVERIFY(w.frm->btnForward->isEnabled());
        QVERIFY(w.perform(">") && w.perform(">"));
        QCOMPARE(w.frm->activeTag(), 230);
        chooseSubjects(w);
        QVERIFY(w.frm->btnForward->isEnabled());
        QVERIFY(w.perform(">"));
        QCOMPARE(w.frm->activeTag(), 300);
        QVERIFY(w.perform("print"));
        QCOMPARE(w.frm->activeTag(), 310);
        QCOMPARE(w.errors, QStringList());
        QCOMPARE(w.shown, (QStringList{"rptInstruction", "rptRegCard", "rptOther"}));

        const MemTable &record = w.dm.mdStudent;
        QCOMPARE(record.value("SCID").toString(),
                 QString("{3F1C7D20-5B8E-4A61-9C02-7E4D2A10B004}"));
        QCOMPARE(record.value("Umovi").toInt(), 9);
        QCOMPARE(record.value("Translate").toInt(), 1);
        QCOMPARE(record.value("FlatNum").toString(), QString("12Б"));

        // The card of this record: every barcode scans as the card's arithmetic gives it.
        const QStringList decoded =
            DocumentProbe::decodeEan13(pageImage(w.dm, reports().rptRegCard));
        const QString birthDays =
            QString::number(QDate(1899, 12, 30).daysTo(QDate(1996, 4, 17))); // 35172
        const QStringList expected = {
            ean13("12" + record.value("RegNum").toString()),
            ean13("13" + record.value("TerPlace").toString()),
            ean13("15"
                  "09001"
                  + birthDays),
            ean13("17"
                  "1"
                  "1"
                  "9"
                  "01"
                  "01010"),
            ean13("18"
                  "0441234567"),
            w.dm.RegCardVariables.text("BarCode19"),
        };
        for (const QString &value : expected)
            QVERIFY2(decoded.contains(value), qPrintable(value + " not in " + decoded.join(' ')));
        // The subjects' code, then the bulletin's language, then the check digit.
        const QString subjects = w.dm.RegCardVariables.text("BarCode19");
        QVERIFY(subjects.startsWith("19"));
        QCOMPARE(subjects.mid(10, 2), QString("02"));
        QCOMPARE(w.dm.RegCardVariables.text("BarCode12"), expected.first());
    }
};

QTEST_MAIN(tst_RegistrationWalk)
#include "tst_RegistrationWalk.moc"

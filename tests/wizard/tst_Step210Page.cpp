/*
 * Drives the address step of the wizard through its own widgets and checks what reaches the
 * record, the data module's tables, the messages shown and whether the page lets the wizard go
 * forward. StepPageFixture supplies the page, the data module, the record reader and the collected
 * messages, and every test builds a fresh Page. The fixture's helpers pick a place through the
 * address picker, commit a field with Return, choose a street type and fill every required answer.
 * Picker tests script the modal run through PickerForm::seams() for one button click only and
 * reset the seams right after it, so later clicks open the picker unaltered.
 */
#include "data/TDM.h"
#include "pickers/TfrmAddress.h"
#include "pickers/UnitTree.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/LookupComboBox.h"
#include "tests/support/AccessibleProbe.h"
#include "tests/support/ChooseRow.h"
#include "tests/support/StepPageFixture.h"
#include "ui/TfrmDoalog.h"
#include "wizard/Step210Page.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

struct Page : StepPageFixture<Step210Page> {
    // Replaces the modal run of the address picker: the lambda selects the region, presses OK and
    // returns the form's result to the page's click handler, so the page takes the place as if a
    // user had chosen it.
    void choosePlace(const QString &region)
    {
        PickerForm::seams().runModal = [region](PickerForm &form) {
            auto &picker = static_cast<TfrmAddress &>(form);
            picker.selectRegion(region);
            QTest::mouseClick(picker.btnOk, Qt::LeftButton);
            return picker.result();
        };
        QTest::mouseClick(page->Step210btnGetAddress, Qt::LeftButton);
        // Resetting here keeps the scripted run from leaking into a later click or test.
        PickerForm::seams() = {};
    }

    // The editor is focused and cleared before typing, then Return is pressed, so the text goes
    // through the editor's own input and commit path instead of being set directly; an empty text
    // commits an emptied field.
    void commit(QLineEdit *editor, const QString &text)
    {
        editor->setFocus();
        editor->clear();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    // On failure QVERIFY returns from this helper only, and the calling test carries on.
    void streetType(int type) { QVERIFY(choose(page->Step210edStreetType, type)); }

    // The address complete but for what a test changes, and both answers "Ні".
    void answerAll()
    {
        // Region "80" gives the place whose code the tests later expect in TerPlace, 8036300000.
        choosePlace("80");
        commit(page->Step210edPostIndex, "01001");
        streetType(1);
        page->Step210edStreetName->setText("Хрещатик");
        // With both answers "no", neither a conclusion number and date nor a ticked translation
        // box is needed to go forward.
        page->Step210rbtWithOutConclusion->click();
        page->Step210rbtNoTranslate->click();
    }
};

} // namespace

class tst_Step210Page : public QObject {
    Q_OBJECT

private slots:
    // Forward stays closed on an empty page and opens once every answer is given; the territory
    // box then shows the KOATUU address of the chosen place.
    void completeAnswersOpenTheStep()
    {
        Page p;
        QVERIFY(!p.forward());
        p.answerAll();
        QVERIFY(p.forward());
        QCOMPARE(p.page->Step210mTerAddress->text(),
                 p.dm.mdKOATUU.lookup("TerID", "8036300000", "TerAddress").toString());
        // The documents are addressed to the centre serving the place's region.
        QCOMPARE(p.dm.mdRegCenters.value("RCID"), p.dm.mdRegions.lookup("RegID", "80", "RCID"));
    }

    // A street type of 0 disables the street name, and a house number alone is then enough; a
    // chosen type needs its name, while the house may stay empty.
    void streetOrHouse_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("street");
        QTest::addColumn<QString>("house");
        QTest::addColumn<bool>("forward");
        QTest::newRow("no street, no house") << 0 << ""
                                             << "" << false;
        QTest::newRow("no street, a house") << 0 << ""
                                            << "12a" << true;
        QTest::newRow("a street without a house") << 1 << "Хрещатик"
                                                  << "" << true;
        QTest::newRow("a street type without its name") << 1 << ""
                                                        << "12" << false;
    }

    void streetOrHouse()
    {
        QFETCH(int, type);
        QFETCH(QString, street);
        QFETCH(QString, house);
        QFETCH(bool, forward);
        Page p;
        p.answerAll();
        p.streetType(type);
        p.page->Step210edStreetName->setText(street);
        // The house number is typed rather than set so that the editor's handling applies; the
        // record keeps it upper-cased, so "12a" is stored as "12A".
        p.page->Step210edHouseNum->clear();
        QTest::keyClicks(p.page->Step210edHouseNum, house);
        QCOMPARE(p.forward(), forward);
        QCOMPARE(p.page->Step210edStreetName->isEnabled(), type != 0);
        if (!house.isEmpty())
            QCOMPARE(p.record("HouseNum").toString(), house.toUpper());
    }

    // Choosing type 0 nulls StreetName in the record and empties its editor, so no stale name is
    // kept behind a disabled field.
    void streetTypeZeroClearsTheStreetName()
    {
        Page p;
        p.answerAll();
        p.streetType(0);
        QVERIFY(p.record("StreetName").isNull());
        QVERIFY(p.page->Step210edStreetName->text().isEmpty());
    }

    // Only five digits are accepted: "6100" is refused with a message and nothing is stored, and
    // letters are dropped while typing, so "6a1b001" arrives as "61001".
    void postalCode_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("refused");
        QTest::newRow("five digits") << "61001"
                                     << "61001" << false;
        QTest::newRow("four digits") << "6100"
                                     << "" << true;
        QTest::newRow("letters cannot be typed") << "6a1b001"
                                                 << "61001" << false;
    }

    void postalCode()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, refused);
        Page p;
        p.answerAll();
        p.commit(p.page->Step210edPostIndex, typed);
        QCOMPARE(p.record("PostIndex").toString(), stored);
        QCOMPARE(p.messages, refused ? QStringList{"Невірний поштовий індекс!"} : QStringList{});
        // Nothing else of the record is lost.
        QCOMPARE(p.record("StreetName").toString(), QString("Хрещатик"));
        // A refused code keeps forward closed, and an accepted one opens it.
        QCOMPARE(p.forward(), !refused);
    }

    // Tab through the empty field is judged only when it wipes a recorded code: otherwise the
    // message would send the focus back each time, and the keyboard could never leave.
    void emptyPostalCode_data()
    {
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<bool>("refused");
        QTest::newRow("never typed") << "" << false;
        QTest::newRow("wiped") << "61001" << true;
    }

    // In both rows PostIndex ends up null; only the row that wiped a recorded code expects the
    // message.
    void emptyPostalCode()
    {
        QFETCH(QString, recorded);
        QFETCH(bool, refused);
        Page p;
        if (!recorded.isEmpty())
            p.commit(p.page->Step210edPostIndex, recorded);
        // Committing an empty text is the same as tabbing through an emptied field.
        p.commit(p.page->Step210edPostIndex, QString());
        QCOMPARE(p.messages, refused ? QStringList{"Невірний поштовий індекс!"} : QStringList{});
        QVERIFY(p.record("PostIndex").isNull());
    }

    // "Have conclusion" sets Umovi to 9, positions mdUmovi on UMID 9 and shows the info label, and
    // forward stays closed until both the number and the date are given. "Without conclusion"
    // nulls both and resets Umovi to 0, and choosing "have" again shows empty editors instead of
    // the earlier entry.
    void specialConditions()
    {
        Page p;
        p.answerAll();
        p.page->Step210rbtHaveConclusion->click();
        QCOMPARE(p.record("Umovi").toInt(), 9);
        QCOMPARE(p.dm.mdUmovi.value("UMID").toInt(), 9);
        QVERIFY(p.page->Step210lbUmoviInfo->isVisible());
        QVERIFY(!p.forward());
        p.page->Step210edOtherNum->setText("15/2");
        p.commit(p.page->Step210edOtherDate, "01.02.2013");
        QVERIFY(p.forward());
        // The date is read day first: "01.02.2013" becomes 1 February 2013.
        QCOMPARE(p.record("ConclusionDate").toDate(), QDate(2013, 2, 1));
        p.page->Step210rbtWithOutConclusion->click();
        QVERIFY(p.record("ConclusionNum").isNull() && p.record("ConclusionDate").isNull());
        QCOMPARE(p.record("Umovi").toInt(), 0);
        p.page->Step210rbtHaveConclusion->click();
        QVERIFY(p.page->Step210edOtherNum->text().isEmpty());
        QVERIFY(p.page->Step210edOtherDate->text().isEmpty());
    }

    // With a birth date of 15.05.1996, and with the rows treating 15.03.2014 as today, a date from
    // the birth date up to today is accepted, one outside that range gets "Неправильна дата!", and
    // an impossible day such as 31 February gets the other message. Short forms are accepted too.
    void conclusionDate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("the birth date") << "15.05.1996"
                                        << "";
        QTest::newRow("a day before birth") << "14.05.1996"
                                            << "Неправильна дата!";
        QTest::newRow("today") << "15.03.2014"
                               << "";
        QTest::newRow("tomorrow") << "16.03.2014"
                                  << "Неправильна дата!";
        QTest::newRow("not a date") << "31.02.2013"
                                    << "Неправильно введена дата!";
        // Read as the birth date is read.
        QTest::newRow("one-digit day and month") << "5.3.2013"
                                                 << "";
        QTest::newRow("eight digits") << "05032013"
                                      << "";
    }

    void conclusionDate()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Page p;
        // The birth date is set before the answers so that the lower bound is known when the date
        // is committed.
        p.dm.mdStudent.setValue("BirthDay", QDate(1996, 5, 15));
        p.answerAll();
        p.page->Step210rbtHaveConclusion->click();
        p.page->Step210edOtherNum->setText("7");
        p.commit(p.page->Step210edOtherDate, typed);
        QCOMPARE(p.messages, message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(p.record("ConclusionDate").isNull(), !message.isEmpty());
        // An accepted entry is redisplayed from the stored date as dd.MM.yyyy, so "5.3.2013" and
        // "05032013" both read "05.03.2013".
        if (message.isEmpty())
            QCOMPARE(p.page->Step210edOtherDate->text(),
                     p.record("ConclusionDate").toDate().toString("dd.MM.yyyy"));
        // The number is kept whether or not the date is refused.
        QCOMPARE(p.record("ConclusionNum").toString(), QString("7"));
    }

    // Translate holds a sum: the identity document adds 1 and the school document adds 2, so both
    // make 3; with nothing ticked, forward stays closed.
    void translation_data()
    {
        QTest::addColumn<bool>("docs");
        QTest::addColumn<bool>("school");
        QTest::addColumn<int>("sum");
        QTest::newRow("nothing ticked") << false << false << 0;
        QTest::newRow("identity document") << true << false << 1;
        QTest::newRow("school document") << false << true << 2;
        QTest::newRow("both") << true << true << 3;
    }

    void translation()
    {
        QFETCH(bool, docs);
        QFETCH(bool, school);
        QFETCH(int, sum);
        Page p;
        p.answerAll();
        p.page->Step210rbtHaveTranslate->click();
        p.page->Step210cbxDocs->setChecked(docs);
        p.page->Step210cbxSchool->setChecked(school);
        QCOMPARE(p.record("Translate").toInt(), sum);
        QCOMPARE(p.forward(), sum != 0);
        // "No translation" zeroes Translate but leaves the boxes ticked and disabled, and "have
        // translation" then rebuilds the same sum from those ticks.
        p.page->Step210rbtNoTranslate->click();
        QCOMPARE(p.record("Translate").toInt(), 0);
        QCOMPARE(p.page->Step210cbxDocs->isChecked(), docs); // the ticks stay
        QVERIFY(!p.page->Step210cbxDocs->isEnabled());
        p.page->Step210rbtHaveTranslate->click();
        QCOMPARE(p.record("Translate").toInt(), sum);
    }

    // A cancelled picker leaves the place chosen by answerAll and the button usable.
    void cancelledPickerKeepsThePlace()
    {
        Page p;
        p.answerAll();
        PickerForm::seams().runModal = [](PickerForm &form) {
            QTest::mouseClick(form.btnCancel, Qt::LeftButton);
            return form.result();
        };
        QTest::mouseClick(p.page->Step210btnGetAddress, Qt::LeftButton);
        PickerForm::seams() = {};
        QCOMPARE(p.record("TerPlace").toString(), QString("8036300000"));
        QVERIFY(p.page->Step210btnGetAddress->isEnabled());
    }

    // Another region browsed and a unit of it focused, then "Відмовитися": the place, its box,
    // the filters and what the card prints are as they were before the picker opened.
    void pickerCancelledAfterSwitchingTheRegionKeepsThePlaceAndTheCard()
    {
        // The box text, the unit filter's region, the full address and the barcode are recorded
        // before the picker opens, so that each can be compared after the cancel.
        Page p;
        p.answerAll();
        const QString box = p.page->Step210mTerAddress->text();
        const QString region = p.dm.unitFilter().region;
        p.dm.PrepareRegCard();
        const QString address = p.record("FullAddress").toString();
        const QString barcode = p.dm.RegCardVariables.text("BarCode13");
        PickerForm::seams().runModal = [](PickerForm &form) {
            auto &picker = static_cast<TfrmAddress &>(form);
            picker.show();
            picker.selectRegion("01");
            focusUnit(picker.tlKOATUU, "м.Алушта");
            QTest::mouseClick(picker.btnCancel, Qt::LeftButton);
            return picker.result();
        };
        QTest::mouseClick(p.page->Step210btnGetAddress, Qt::LeftButton);
        PickerForm::seams() = {};

        QCOMPARE(p.record("TerPlace").toString(), QString("8036300000"));
        QCOMPARE(p.page->Step210mTerAddress->text(), box);
        QCOMPARE(p.dm.unitFilter().region, region);
        p.dm.PrepareRegCard();
        QCOMPARE(p.record("FullAddress").toString(), address);
        QCOMPARE(p.dm.RegCardVariables.text("BarCode13"), barcode);
        // The barcode carries the kept place code 8036300000 after its first two characters.
        QVERIFY(barcode.startsWith("138036300000"));
    }

    // With no document type on the student, the box shows the generic caption. Once DocType is set
    // from mdDocTypes' current row, entering the page again shows that type's name.
    void documentBoxFollowsTheDocumentType()
    {
        Page p;
        p.page->enter(false);
        QCOMPARE(p.page->Step210cbxDocs->text(),
                 QString("паспорт/свідоцтво про народження/паспортний документ"));
        const QVariant type = p.dm.mdDocTypes.value("DocTypeID");
        p.dm.mdStudent.setValue("DocType", type);
        p.page->enter(false);
        QCOMPARE(p.page->Step210cbxDocs->text(), p.dm.mdDocTypes.value("DocTypeName").toString());
    }

    // A new place sends the keyboard on to the postal code; a cancelled picker gives it back to
    // its button, whether a place was chosen before or not.
    void territoryPickerHandsOnTheKeyboard_data()
    {
        QTest::addColumn<bool>("placeBefore");
        QTest::addColumn<bool>("choose");
        QTest::addColumn<bool>("toPostalCode");
        QTest::newRow("the first place chosen") << false << true << true;
        QTest::newRow("cancelled with no place") << false << false << false;
        QTest::newRow("cancelled with a place") << true << false << false;
    }

    // The picker is opened from the keyboard with Space on its button, so the focus hand-over is
    // tested the way a keyboard user meets it.
    void territoryPickerHandsOnTheKeyboard()
    {
        QFETCH(bool, placeBefore);
        QFETCH(bool, choose);
        QFETCH(bool, toPostalCode);
        Page p;
        if (placeBefore)
            p.choosePlace("80");
        PickerForm::seams().runModal = [choose](PickerForm &form) {
            auto &picker = static_cast<TfrmAddress &>(form);
            picker.selectRegion("80");
            QTest::mouseClick(choose ? picker.btnOk : picker.btnCancel, Qt::LeftButton);
            return picker.result();
        };
        QPushButton *button = p.page->Step210btnGetAddress;
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        PickerForm::seams() = {};
        // TerPlace is null only when no place existed before and the picker was cancelled.
        QCOMPARE(p.record("TerPlace").isNull(), !placeBefore && !choose);
        QCOMPARE(p.page->focusWidget(),
                 toPostalCode ? static_cast<QWidget *>(p.page->Step210edPostIndex) : button);
        QVERIFY(button->isEnabled());
        // The place is heard once: with the postal code, where the keyboard goes (read after
        // its caption, and tied to it so that no panel around reads it again), and on the
        // button coming back to it.
        const QString place = p.page->Step210mTerAddress->text();
        const QString hint = p.page->Step210edPostIndex->toolTip();
        const auto description = [](QWidget *widget) {
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
        };
        const QStringList postalLabels = AccessibleProbe::labelsOf(p.page->Step210edPostIndex);
        // With no place, the postal editor has only its caption as a label and its tooltip as its
        // description. With a place, the place text is a second label and is put before the
        // tooltip with ". ", and it alone is the button's description.
        if (p.record("TerPlace").isNull()) {
            QCOMPARE(postalLabels, QStringList{"Поштовий індекс"});
            QCOMPARE(description(p.page->Step210edPostIndex), hint);
        } else {
            QCOMPARE(postalLabels, (QStringList{"Поштовий індекс", place}));
            QCOMPARE(description(p.page->Step210edPostIndex), place + ". " + hint);
            QCOMPARE(description(button), place);
        }
    }
};

QTEST_MAIN(tst_Step210Page)
#include "tst_Step210Page.moc"

// Longer than our files usually are: every rule of the main-data step, each a table of cases on
// the one page fixture, in both editions.
#include "data/TDM.h"
#include "pickers/SchoolList.h"
#include "pickers/TfrmSchool.h"
#include "pickers/UnitTree.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/LookupComboBox.h"
#include "tests/support/AccessibleProbe.h"
#include "tests/support/ChooseRow.h"
#include "tests/support/StepPageFixture.h"
#include "tests/support/WizardFixture.h"
#include "ui/TfrmDoalog.h"
#include "wizard/Step200Page.h"
#include "wizard/Step210Page.h"
#include "wizard/TfrmMain.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace {

const QString kKyivLyceum = QStringLiteral("{3F1C7D20-5B8E-4A61-9C02-7E4D2A10B004}");
const QString kInstitution = QStringLiteral("{3F1C7D20-5B8E-4A61-9C02-7E4D2A10B005}");
const QString kCertificateRefused =
    QStringLiteral("На жаль, Ви не можете використовувати свідоцтво для реєстрації!");
const QString kNotADate = QStringLiteral("Неправильно введена дата!");
const QString kWrongDate = QStringLiteral("Неправильна дата!");
const QString kShortPhone = QStringLiteral(
    "Неправильно введена інформація!\nТелефонний номер не може бути менше 5-ти знаків.");

// Step 200 on its own, with the school picker answered by choosing the first establishment of a
// unit.
struct Page : StepPageFixture<Step200Page> {

    // Types as a person does and commits with Enter.
    void commit(QLineEdit *editor, const QString &text)
    {
        editor->setFocus();
        editor->clear();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    void chooseSchoolIn(const QString &unit)
    {
        whenShown<TfrmSchool>([unit](TfrmSchool &form) { focusUnit(form.tlKOATUU, unit); },
                              [](TfrmSchool &form) { return form.btnOk; });
        QTest::mouseClick(page->Step200btnGetSchool, Qt::LeftButton);
        PickerForm::seams() = {};
    }

    // Everything the rule asks for but the establishment, with the category a test gives.
    void answerAll(int category)
    {
        QVERIFY(choose(page->Step200edRegion, "80"));
        commit(page->Step200edBirthDay, "17.04.1996");
        QVERIFY(choose(page->Step200edDocType, 1));
        QVERIFY(choose(page->Step200edBullLang, 2));
        QVERIFY(choose(page->Step200edRegType, category));
    }
};

} // namespace

class tst_Step200Page : public QObject {
    Q_OBJECT

private slots:
    void birthDate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("stored");
        QTest::addColumn<QString>("message");
        QTest::newRow("a date") << "17.04.1996" << QDate(1996, 4, 17) << "";
        QTest::newRow("one-digit day and month") << "1.9.1997" << QDate(1997, 9, 1) << "";
        QTest::newRow("today") << "15.03.2014" << kFixtureToday << "";
        QTest::newRow("tomorrow") << "16.03.2014" << QDate() << kWrongDate;
        QTest::newRow("the first day allowed") << "01.01.1900" << QDate(1900, 1, 1) << "";
        QTest::newRow("the day before it") << "31.12.1899" << QDate() << kWrongDate;
        QTest::newRow("no such day") << "31.02.2000" << QDate() << kNotADate;
        QTest::newRow("not finished") << "17.04" << QDate() << kNotADate;
        QTest::newRow("eight digits") << "05031997" << QDate(1997, 3, 5) << "";
        QTest::newRow("eight digits of no day") << "31022000" << QDate() << kNotADate;
        QTest::newRow("letters cannot be typed") << "1a7.0b4.19c96" << QDate(1996, 4, 17) << "";
        QTest::newRow("nothing") << "" << QDate() << "";
    }

    void birthDate()
    {
        QFETCH(QString, typed);
        QFETCH(QDate, stored);
        QFETCH(QString, message);
        Page p;
        p.commit(p.page->Step200edPhones, "0441234567");
        p.commit(p.page->Step200edBirthDay, typed);
        QCOMPARE(p.record("BirthDay").toDate(), stored);
        QCOMPARE(p.messages.join('|'), message);
        // A refused date leaves the editor empty and the keyboard in it; nothing else is lost.
        QCOMPARE(p.page->Step200edBirthDay->text(),
                 stored.isValid() ? stored.toString("dd.MM.yyyy") : QString());
        if (!message.isEmpty())
            QCOMPARE(QApplication::focusWidget(), p.page->Step200edBirthDay);
        QCOMPARE(p.record("Phones").toString(), QString("0441234567"));
    }

    void birthCertificate_data()
    {
        QTest::addColumn<QStringList>("dates"); // committed one after the other
        QTest::addColumn<bool>("kept");
        QTest::newRow("no birth date yet") << QStringList() << true;
        QTest::newRow("born on the limit") << QStringList{"01.09.1997"} << false;
        QTest::newRow("born the day after") << QStringList{"02.09.1997"} << true;
        QTest::newRow("born long before") << QStringList{"17.04.1980"} << false;
    }

    void birthCertificate()
    {
        QFETCH(QStringList, dates);
        QFETCH(bool, kept);
        Page p;
        for (const QString &date : dates)
            p.commit(p.page->Step200edBirthDay, date);
        // A refused certificate leaves the list empty, so the choice does not hold.
        QCOMPARE(choose(p.page->Step200edDocType, 2), kept);
        p.forward();
        QCOMPARE(p.record("DocType").isNull(), !kept);
        QCOMPARE(p.page->Step200edDocType->keyValue().isNull(), !kept);
        QCOMPARE(p.messages, kept ? QStringList() : QStringList{kCertificateRefused});
    }

    // The arrows on the closed list pass the certificate without a word: only the type the
    // person stops at, and commits, is judged.
    void arrowsPassTheCertificateToTheThirdType()
    {
        Page p;
        p.commit(p.page->Step200edBirthDay, "17.04.1980");
        LookupComboBox *types = p.page->Step200edDocType;
        types->setFocus();
        for (int press = 0; press < 3; ++press)
            QTest::keyClick(types, Qt::Key_Down);
        QCOMPARE(types->currentText(), QStringLiteral("інший паспортний документ"));
        QVERIFY(p.messages.isEmpty());
        QTest::keyClick(types, Qt::Key_Tab);
        QCOMPARE(p.record("DocType").toInt(), 3);
        QVERIFY(p.messages.isEmpty());
        // Stopping at the certificate and committing it is judged as before.
        types->setFocus();
        QTest::keyClick(types, Qt::Key_Up);
        QTest::keyClick(types, Qt::Key_Return);
        QCOMPARE(p.messages, QStringList{kCertificateRefused});
        QVERIFY(p.record("DocType").isNull());
    }

    // A typo in the date is refused on its own: the certificate chosen before it stays.
    void mistypedBirthDateKeepsTheCertificate()
    {
        Page p;
        p.commit(p.page->Step200edBirthDay, "02.09.1997");
        QVERIFY(choose(p.page->Step200edDocType, 2));
        p.commit(p.page->Step200edBirthDay, "31.02.2000");
        QCOMPARE(p.messages, QStringList{kNotADate});
        QVERIFY(p.record("BirthDay").isNull());
        QCOMPARE(p.record("DocType").toInt(), 2);
        QCOMPARE(p.page->Step200edDocType->keyValue().toInt(), 2);
    }

    void earlierBirthDateTakesTheCertificateBack()
    {
        Page p;
        p.commit(p.page->Step200edBirthDay, "02.09.1997");
        QVERIFY(choose(p.page->Step200edDocType, 2));
        QCOMPARE(p.record("DocType").toInt(), 2);
        p.commit(p.page->Step200edBirthDay, "01.09.1997");
        QCOMPARE(p.messages, QStringList{kCertificateRefused});
        QVERIFY(p.record("DocType").isNull());
        QCOMPARE(p.record("BirthDay").toDate(), QDate(1997, 9, 1));
    }

    void phones_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("message");
        QTest::newRow("four digits") << "1234" << QVariant() << kShortPhone;
        QTest::newRow("five digits") << "12345" << QVariant("12345") << "";
        QTest::newRow("two numbers")
            << "0441234567;0501234567" << QVariant("0441234567;0501234567") << "";
        QTest::newRow("letters and spaces cannot be typed")
            << "044 123-45 67x" << QVariant("0441234567") << "";
        QTest::newRow("no more than 26 characters")
            << "0441234567;0501234567;0671234567" << QVariant("0441234567;0501234567;0671") << "";
        QTest::newRow("none") << "" << QVariant() << "";
    }

    void phones()
    {
        QFETCH(QString, typed);
        QFETCH(QVariant, stored);
        QFETCH(QString, message);
        Page p;
        p.commit(p.page->Step200edBirthDay, "17.04.1996");
        p.commit(p.page->Step200edPhones, typed);
        QCOMPARE(p.record("Phones"), stored);
        QCOMPARE(p.page->Step200edPhones->text(), stored.toString());
        QCOMPARE(p.messages.join('|'), message);
        QCOMPARE(p.record("BirthDay").toDate(), QDate(1996, 4, 17));
    }

    void categoryAndEstablishment_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("groupShown");
        QTest::addColumn<QString>("caption");
        QTest::newRow("school graduate") << 101 << true << " Навчальний заклад: ";
        QTest::newRow("vocational school graduate") << 102 << false << "";
        QTest::newRow("college graduate") << 103 << false << "";
        QTest::newRow("graduate abroad") << 107 << false << "";
        QTest::newRow("graduate of past years") << 109 << false << "";
    }

    void categoryAndEstablishment()
    {
        QFETCH(int, category);
        QFETCH(bool, groupShown);
        QFETCH(QString, caption);
        Page p;
        p.answerAll(category);
        QCOMPARE(p.page->gbxEOInfo->isVisible(), groupShown);
        if (groupShown)
            QCOMPARE(p.page->gbxEOInfo->title(), caption);
        // Only a category that needs an establishment waits for one.
        QCOMPARE(p.forward(), !groupShown);
        if (!groupShown)
            return;
        p.chooseSchoolIn("м.Київ");
        QCOMPARE(p.record("SCID").toString(), kKyivLyceum);
        QVERIFY(p.page->Step200mSchool->text().startsWith("Київський ліцей № 10"));
        QVERIFY(p.page->Step200mSchool->text().contains("\nРозташування закладу: "));
        QVERIFY(p.forward());
        QVERIFY(p.page->Step200btnGetSchool->isEnabled());
    }

    // Browsing other establishments and cancelling leaves the one chosen before: on the step, in
    // the record, and on the card (its school section and the establishment's digits of
    // BarCode15), wherever the picker left the table standing.
    void pickerCancelledAfterBrowsingKeepsTheChosenEstablishment()
    {
        Page p;
        p.answerAll(101);
        p.chooseSchoolIn("м.Київ");
        const QVariant chosen = p.record("SCID");
        const QString shown = p.page->Step200mSchool->text();
        QString browsed;
        p.whenShown<TfrmSchool>(
            [&browsed](TfrmSchool &form) {
                focusUnit(form.tlKOATUU, "м.Сімферополь");
                form.grdSchools->viewSchools->setFocus();
                QTest::keyClick(form.grdSchools->viewSchools, Qt::Key_End);
                browsed = form.grdSchools->currentKey().toString();
            },
            [](TfrmSchool &form) { return form.btnCancel; });
        QTest::mouseClick(p.page->Step200btnGetSchool, Qt::LeftButton);
        PickerForm::seams() = {};
        QVERIFY2(!browsed.isEmpty() && browsed != chosen.toString(), qPrintable(browsed));

        QCOMPARE(p.record("SCID"), chosen);
        QCOMPARE(p.page->Step200mSchool->text(), shown);
        p.dm.PrepareRegCard();
        const auto school = [&](const char *field) {
            return p.dm.mdSchools.lookupAnyRow("EOID", chosen, field).toString();
        };
        QCOMPARE(p.record("FullSchoolInfo").toString(), school("FullInfo"));
        QCOMPARE(p.dm.RegCardVariables.text("BarCode15").mid(2, 5), school("EONID"));
    }

    void changingTheCategoryClearsTheEstablishment_data()
    {
        QTest::addColumn<QList<int>>("categories"); // chosen after the school
        QTest::addColumn<bool>("schoolKept");
        QTest::newRow("the same category again") << QList<int>{101} << true;
        QTest::newRow("to 109 and back to 101") << QList<int>{109, 101} << false;
    }

    void changingTheCategoryClearsTheEstablishment()
    {
        QFETCH(QList<int>, categories);
        QFETCH(bool, schoolKept);
        Page p;
        p.answerAll(101);
        p.chooseSchoolIn("м.Київ");
        for (int category : categories)
            QVERIFY(choose(p.page->Step200edRegType, category));
        QCOMPARE(p.record("SCID").isNull(), !schoolKept);
        QCOMPARE(p.forward(), schoolKept);
        if (!schoolKept)
            QCOMPARE(p.page->Step200mSchool->text(), QString("<Не визначено>"));
    }

    // The list that opened by itself on the school graduates is closed by Esc with nothing
    // chosen: the category is empty again and the keyboard stays in its box.
    void escClosesTheCategoryListWithNothingChosen()
    {
        Page p;
        LookupComboBox *list = p.page->Step200edRegType;
        p.page->Step200edBullLang->setFocus();
        QTest::keyClick(p.page->Step200edBullLang, Qt::Key_Tab);
        QTRY_VERIFY(list->view()->isVisible());
        QTest::keyClick(list->view(), Qt::Key_Escape);
        QTRY_VERIFY(!list->view()->isVisible());
        QTest::qWait(20); // the closing is told after the list has gone
        QVERIFY(list->keyValue().isNull());
        QCOMPARE(list->currentIndex(), -1);
        QVERIFY(p.record("RegType").isNull());
        QVERIFY(!p.page->gbxEOInfo->isVisible());
        QCOMPARE(QApplication::focusWidget(), list);
        // Chosen by Enter, the same row stands.
        list->showPopup();
        QTRY_VERIFY(list->view()->isVisible());
        QTest::keyClick(list->view(), Qt::Key_Return);
        QTRY_VERIFY(!list->view()->isVisible());
        QTest::qWait(20);
        QCOMPARE(list->keyValue(), QVariant(101));
        QCOMPARE(p.record("RegType").toInt(), 101);
        QVERIFY(p.page->gbxEOInfo->isVisible());
    }

    void categoryListOpensOnEntryWithTheSchoolCategory()
    {
        Page p;
        LookupComboBox *list = p.page->Step200edRegType;
        p.page->Step200edBullLang->setFocus();
        QTest::keyClick(p.page->Step200edBullLang, Qt::Key_Tab);
        QTRY_VERIFY(list->view()->isVisible());
        QCOMPARE(list->keyValue(), QVariant(101));
        QCOMPARE(p.record("RegType").toInt(), 101);
        // The list as wide as the editor and 300 pixels high, one row per category of the
        // edition, each with its description under the name.
        QCOMPARE(list->view()->window()->size(), QSize(list->width(), 300));
        QCOMPARE(list->count(), 5);
        QCOMPARE(list->view()->currentIndex().data().toString(),
                 QString("Випускник загальноосвітнього навчального закладу 2014 року"));
        const QModelIndex first = list->model()->index(0, list->modelColumn());
        const QSize row = list->view()->itemDelegate()->sizeHint(QStyleOptionViewItem(), first);
        QVERIFY(row.height() > 2 * list->fontMetrics().height());

        QTest::keyClick(list->view(), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), p.page->Step200btnGetSchool);
        const QPoint centre =
            p.page->Step200btnGetSchool->mapToGlobal(p.page->Step200btnGetSchool->rect().center());
        QVERIFY((QCursor::pos() - centre).manhattanLength() <= 2);
        // Entering the editor again with a category chosen leaves the list closed.
        p.page->Step200edBullLang->setFocus();
        QTest::keyClick(p.page->Step200edBullLang, Qt::Key_Tab);
        QTest::qWait(20);
        QVERIFY(!list->view()->isVisible());
    }

    // Tab in the open list takes the highlighted category and moves on as Tab from the closed
    // editor does; the list is no trap for the keyboard.
    void tabInTheOpenListTakesTheHighlightedRowAndMovesOn()
    {
        Page p;
        LookupComboBox *list = p.page->Step200edRegType;
        p.page->Step200edBullLang->setFocus();
        QTest::keyClick(p.page->Step200edBullLang, Qt::Key_Tab);
        QTRY_VERIFY(list->view()->isVisible());
        QTest::keyClick(list->view(), Qt::Key_Down);
        const int row = list->view()->currentIndex().row();
        QTest::keyClick(list->view(), Qt::Key_Tab);
        QTRY_VERIFY(!list->view()->isVisible());
        QCOMPARE(list->currentIndex(), row);
        QCOMPARE(p.record("RegType"), list->keyValue());
        QVERIFY(list->keyValue() != QVariant(101));
        // The window's own focus: where the keyboard is when the window is active.
        QWidget *reached = p.page->focusWidget();
        QVERIFY(reached && reached != list);
        // Where Tab from the closed editor goes.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Tab);
        QCOMPARE(p.page->focusWidget(), reached);
    }

    // The list's closing acts on the row it was closed on: leaving the school graduates'
    // category keeps the keyboard in the editor, not on the button of a group that goes.
    void closingTheListActsOnTheNewChoice()
    {
        Page p;
        p.answerAll(101);
        LookupComboBox *list = p.page->Step200edRegType;
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(list->view()->isVisible());
        QTest::keyClick(list->view(), Qt::Key_End);
        QTest::keyClick(list->view(), Qt::Key_Return);
        QTRY_VERIFY(!list->view()->isVisible());
        QCOMPARE(p.record("RegType").toInt(), 109);
        QTest::qWait(20);
        // The window's own focus: where the keyboard is when the window is active.
        QCOMPARE(p.page->focusWidget(), list);
    }

    // The picker's button has the keyboard again when the picker closes, chosen or not.
    void schoolPickerGivesTheKeyboardBackToItsButton()
    {
        Page p;
        p.answerAll(101);
        p.whenShown<TfrmSchool>([](TfrmSchool &) {},
                                [](TfrmSchool &form) { return form.btnCancel; });
        p.page->Step200btnGetSchool->setFocus();
        QTest::keyClick(p.page->Step200btnGetSchool, Qt::Key_Space);
        PickerForm::seams() = {};
        QCOMPARE(p.page->focusWidget(), p.page->Step200btnGetSchool);
        QVERIFY(p.page->Step200btnGetSchool->isEnabled());
    }

    // Back from the picker on its button, a screen reader hears which establishment is chosen
    // now: the button tells it with its name.
    void theChosenEstablishmentIsHeardOnTheButton()
    {
        Page p;
        p.answerAll(101);
        QAccessibleInterface *button =
            QAccessible::queryAccessibleInterface(p.page->Step200btnGetSchool);
        QCOMPARE(button->text(QAccessible::Description), QString("<Не визначено>"));
        p.chooseSchoolIn("м.Бахчисарай");
        const QString heard = button->text(QAccessible::Description);
        QVERIFY2(heard.startsWith("Бахчисарайська загальноосвітня школа"), qPrintable(heard));
        QCOMPARE(heard, p.page->Step200mSchool->text().simplified());
    }

    // The grey notes under the phone and the bulletin's language belong to those fields: a
    // screen reader reads each with its field, not all of them on entering the step and again
    // each time the keyboard comes back from a dialog or a picker.
    void theNotesAreReadWithTheirFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("note");
        QTest::newRow("phone") << "Step200edPhones"
                               << "Уведіть номер контактного телефону:"
                               << "Номер слід уводити з кодом оператора";
        QTest::newRow("bulletin") << "Step200edBullLang"
                                  << "Здійсніть вибір мови, якою необхідно перекласти "
                                     "інформаційний бюлетень:"
                                  << "Інформаційний бюлетень українською мовою надійде";
    }

    void theNotesAreReadWithTheirFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, label);
        QFETCH(QString, note);
        Page p;
        QWidget *editor = p.page->findChild<QWidget *>(field);
        // Read first is the caption, then the description; the note is tied to the field.
        const QStringList labels = AccessibleProbe::labelsOf(editor);
        QCOMPARE(labels.size(), 2);
        QCOMPARE(labels.first(), label);
        QVERIFY2(labels.last().startsWith(note), qPrintable(labels.last()));
        const QString description =
            QAccessible::queryAccessibleInterface(editor)->text(QAccessible::Description);
        QVERIFY2(description.startsWith(note), qPrintable(description));
    }

    void regionFeedsTheTerritorialFilterOnly()
    {
        Page p;
        p.answerAll(109);
        QVERIFY(p.forward());
        const QVariant student = p.dm.mdStudent.value("RegType");
        QCOMPARE(p.dm.unitFilter().region, QString("80"));
        p.page->Step200edRegion->setFocus();
        QTest::keyClick(p.page->Step200edRegion, Qt::Key_Delete);
        QCOMPARE(p.dm.unitFilter().region, QString());
        QVERIFY(p.page->Step200edRegion->keyValue().isNull());
        QVERIFY(!p.forward());
        QCOMPARE(p.dm.mdStudent.value("RegType"), student);
    }

    void everyRuleGivesANewRegistrationNumber()
    {
        Page p;
        p.forward();
        const QVariant number = p.record("RegNum");
        const QVariant key = p.record("STID");
        p.forward();
        QVERIFY(p.record("RegNum") != number);
        QVERIFY(p.record("STID") != key);
    }

    // The main window filters the categories by edition after the page is built; a rebuilt
    // list must not show a category the record does not hold.
    void theMainWindowOpensTheStepEmpty()
    {
        PickerFixture f;
        TfrmMain frm(f.dm);
        Step200Page &page = stepPage<Step200Page>(frm);
        for (LookupComboBox *list : {page.Step200edRegion, page.Step200edDocType,
                                     page.Step200edBullLang, page.Step200edRegType}) {
            QVERIFY2(list->keyValue().isNull(), qPrintable(list->objectName()));
            QCOMPARE(list->currentText(), QString());
        }
        QVERIFY(page.Step200edBirthDay->text().isEmpty());
        QVERIFY(page.Step200edPhones->text().isEmpty());
        QVERIFY(!page.gbxEOInfo->isVisibleTo(&page));
        QCOMPARE(f.dm.unitFilter().region, QString("00"));
    }

    void penalInstitutionEdition()
    {
        PickerFixture f; // the pickers' seams and wait window
        TDM prison(1);
        prison.openAllTables();
        TfrmMain frm(prison);
        frm.show();
        Step200Page &page = stepPage<Step200Page>(frm);
        QVERIFY(!page.Step200edRegType->isEnabled());
        QCOMPARE(page.Step200edRegType->keyValue(), QVariant(104));
        QCOMPARE(page.Step200edRegType->count(), 1);
        QVERIFY(page.gbxEOInfo->isVisibleTo(&page));
        QCOMPARE(page.gbxEOInfo->title(), QString(" Установа виконання покарань: "));
        QCOMPARE(page.Step200lbRegName->text(),
                 QString("Укажіть назву регіону, у якому розташована установа виконання "
                         "покарань:"));

        frm.pcSteps->setCurrentWidget(&page);
        f.whenShown<TfrmSchool>([](TfrmSchool &form) { focusUnit(form.tlKOATUU, "м.Алушта"); },
                                [](TfrmSchool &form) { return form.btnOk; });
        QTest::mouseClick(page.Step200btnGetSchool, Qt::LeftButton);
        QCOMPARE(prison.mdStudent.value("SCID").toString(), kInstitution);
        // The institution's address is the candidate's, within the institution's region.
        QVERIFY(!prison.unitFilter().topLevels);
        QCOMPARE(prison.unitFilter().region, QString("01"));
        Step210Page &address = stepPage<Step210Page>(frm);
        QCOMPARE(prison.mdStudent.value("TerPlace").toString(), QString("0110300000"));
        QCOMPARE(address.Step210mTerAddress->text(),
                 QString("м.Алушта, Автономна Республіка Крим"));
        QCOMPARE(address.Step210edPostIndex->text(), QString("98500"));
        QCOMPARE(prison.mdStudent.value("PostIndex").toString(), QString("98500"));
        QCOMPARE(address.Step210edStreetType->keyValue().toInt(), 1);
        QCOMPARE(prison.mdStudent.value("StreetName").toString(), QString("Таврійська"));
        QCOMPARE(prison.mdStudent.value("HouseNum").toString(), QString("3"));
        QVERIFY(prison.mdStudent.isNull("FlatNum"));
        QVERIFY(address.ValidPlaceAddress());
    }
};

QTEST_MAIN(tst_Step200Page)
#include "tst_Step200Page.moc"

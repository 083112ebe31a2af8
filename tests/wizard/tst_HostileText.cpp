/*
 * Checks that the address, conclusion and phone editors of steps 200 and 210 clean and cut what is
 * pasted or typed before it reaches the student record, and that the registration card built from
 * such a record stays whole. Each test builds a fresh Steps, which puts both pages on one prepared
 * data module and catches every dialog text through TfrmDoalog's respond seam instead of showing a
 * window. Pastes go through the real clipboard and Ctrl+V, so the editors' own paste handling
 * runs. Expected messages are compared with the constants below, and the card is checked by
 * rendering it to an image and reading its ink and its barcodes.
 */
#include "tests/support/CardFixture.h"
#include "tests/support/DocumentProbe.h"
#include "ui/TfrmDoalog.h"
#include "wizard/Step200Page.h"
#include "wizard/Step210Page.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace DocumentProbe;

namespace {

// Expected when characters were taken out of a paste; when the same paste is also cut, this
// message comes first and the two are joined by a line break.
const QString kRemoved =
    QStringLiteral("Неправильно введена інформація!\nУ цьому полі можна вводити лише літери, "
                   "цифри, пробіли та розділові знаки; інші символи вилучено.");
// Expected when a paste is longer than the field; %1 is filled with the field's width: 50 for the
// street, 20 for the house and 10 for the flat in the rows below.
const QString kCut = QStringLiteral(
    "Текст задовгий: поле вміщує не більше %1 знаків, тому залишено лише ті, що вмістилися.");
// Expected on Return when the conclusion number would not fit the card's box; the number is then
// not stored.
const QString kConclusionTooLong =
    QStringLiteral("Номер висновку не вміщується у відведене для нього поле "
                   "заяви-реєстраційної картки.\nУведіть лише номер висновку, без дати та інших "
                   "відомостей.");
// Expected when a phone paste held characters other than digits and separators, as the "тел. "
// before a number in phones_data.
const QString kPhoneRemoved = QStringLiteral(
    "Неправильно введена інформація!\nНомер телефону може містити лише цифри; кілька номерів "
    "розділяйте крапкою з комою «;». Інші символи вилучено.");
// Expected when the numbers pasted pass the phone field's 26 characters; numbers that do not fit
// are dropped whole when separators are present.
const QString kPhonesCut =
    QStringLiteral("Перелік номерів задовгий: поле вміщує не більше 26 знаків, тому залишено "
                   "лише номери, що вмістилися.");
// Expected on Return when the phone text holds no number at all, as with five semicolons.
const QString kShortPhone = QStringLiteral(
    "Неправильно введена інформація!\nТелефонний номер не може бути менше 5-ти знаків.");

// The card's page: the foot (photo frame and barcodes) starts 248.9 mm below the top margin.
constexpr double kTop = 4.0;
// The margins that the positions below and the scanned strip are measured from.
constexpr double kLeft = 5.0;
// 4.0 + 248.9 = 252.9 from the page's top edge.
constexpr double kFootTop = kTop + 248.9;
// The rule above section 5, at 4.0 + 226.8 = 230.8; the card's body must end between it and the
// foot.
constexpr double kSection5Rule = kTop + 226.8;

// Pastes as a person does: the text on the clipboard, then Ctrl+V in the editor.
void paste(QLineEdit *editor, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    editor->setFocus();
    // Everything is selected first, so the paste replaces the editor's whole text rather than
    // adding to it.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
}

// The steps over the sample candidate's record, every message kept.
struct Steps {
    // dm is declared before the two pages so that it already exists when they are built on *dm.
    std::unique_ptr<TDM> dm = preparedModule();
    Step200Page step200{*dm};
    Step210Page step210{*dm};
    QStringList messages;

    Steps()
    {
        // The address editors open as the step's rule opens them for the record's street type.
        step210.CheckEditorsState();
        step210.Step210rbtHaveConclusion->click();
        for (QWidget *page : {static_cast<QWidget *>(&step200), static_cast<QWidget *>(&step210)})
            page->show();
        // Every dialog is answered OK at once and its text is kept, so tests compare messages
        // instead of waiting on a window.
        TfrmDoalog::seams().respond = [this](const QString &text, TfrmDoalog::Kind) {
            messages << text;
            return int(TfrmDoalog::ResultOk);
        };
    }
    // The seam is cleared so that a later test does not write into the list of a destroyed Steps.
    ~Steps() { TfrmDoalog::seams().respond = nullptr; }

    QLineEdit *editor(const QString &name)
    {
        auto *found = step210.findChild<QLineEdit *>(name);
        // Step 210 is searched first; a name found on neither page gives null, which the callers'
        // QVERIFY catches.
        return found ? found : step200.findChild<QLineEdit *>(name);
    }
};

} // namespace

// Whatever is typed or pasted into the free-text fields, the record takes printable text only,
// and the card made from it still scans and keeps its body above the foot.
class tst_HostileText : public QObject {
    Q_OBJECT

private slots:
    // Each row gives an editor's object name, the record field it writes, the text pasted, the
    // text expected in both the editor and the record, and the message expected, empty for none.
    void freeText_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message"); // on the paste
        const QString street = "Step210edStreetName";
        // Fifty letters, as many as the street's field holds.
        const QString street50 = "Двадцять пʼятої Бригади Прикордонних Військ Сходуу";
        QTest::newRow("plain street") << street << "StreetName"
                                      << "Хрещатик"
                                      << "Хрещатик" << QString();
        QTest::newRow("twenty line breaks") << street << "StreetName"
                                            << "Хре" + QString("\n").repeated(20) + "щатик"
                                            << "Хрещатик" << kRemoved;
        QTest::newRow("right-to-left override") << street << "StreetName"
                                                << "Поштова\u202E 12"
                                                << "Поштова 12" << kRemoved;
        QTest::newRow("control characters")
            << street << "StreetName" << QString("A\u0001B\u0007C\u001BD\u007F") << "ABCD"
            << kRemoved;
        // 49 letters and an emoji that takes two UTF-16 units: the emoji is removed and the 49
        // letters fit, so only the removal is told.
        QTest::newRow("an emoji at the limit")
            << street << "StreetName" << QString("ш").repeated(49) + "\U0001F600"
            << QString("ш").repeated(49) << kRemoved;
        // The text is composed and cleaned before it is cut: nothing taken out costs a letter.
        QTest::newRow("soft hyphens in a street as wide as the field")
            << street << "StreetName" << QString(street50).insert(40, "\u00AD\u00AD\u00AD")
            << street50 << kRemoved;
        // 49 letters plus и and a combining breve are 51 units; composed into й they are 50,
        // exactly the width, so nothing is removed or cut and nothing is told.
        QTest::newRow("a decomposed letter at the field's end")
            << street << "StreetName" << street50.left(49) + "и\u0306" << street50.left(49) + "й"
            << QString();
        // 10000 letters are cut to the street's 50 with only the cut message, since nothing was
        // removed.
        QTest::newRow("ten thousand letters are cut, and told")
            << street << "StreetName" << QString("а").repeated(10000) << QString("а").repeated(50)
            << kCut.arg(50);
        // The 120 characters first lose their 60 line breaks; the 60 letters left are then cut to
        // 50, so both messages are told.
        QTest::newRow("a long paste with characters taken out")
            << street << "StreetName" << QString("б\n").repeated(60) << QString("б").repeated(50)
            << kRemoved + "\n" + kCut.arg(50);
        QTest::newRow("ten thousand characters in the house number")
            << "Step210edHouseNum"
            << "HouseNum" << QString("1").repeated(10000) << QString("1").repeated(20)
            << kCut.arg(20);
        QTest::newRow("ten thousand characters in the flat number")
            << "Step210edFlatNum"
            << "FlatNum" << QString("2").repeated(10000) << QString("2").repeated(10)
            << kCut.arg(10);

        // Of four repeated combining accents only one is kept, and that counts as a removal.
        QTest::newRow("stacked combining marks") << street << "StreetName"
                                                 << "Зале\u0301\u0301\u0301\u0301сся"
                                                 << "Зале\u0301сся" << kRemoved;
        // и followed by a combining breve is composed into й; composing is not a removal, so no
        // message is expected.
        QTest::newRow("a letter written in two code points") << street << "StreetName"
                                                             << "Гаи\u0306дамацька"
                                                             << "Гайдамацька" << QString();
        QTest::newRow("apostrophes and the numero sign")
            << street << "StreetName"
            << "Володимира Великого ʼ’' №1"
            << "Володимира Великого ʼ’' №1" << QString();
        // The house number is stored in capitals, 12а becoming 12А, and the line breaks are told
        // as removed.
        QTest::newRow("house with line breaks, in capitals") << "Step210edHouseNum"
                                                             << "HouseNum"
                                                             << "12а\r\n\r\n"
                                                             << "12А" << kRemoved;
        QTest::newRow("flat with a tab") << "Step210edFlatNum"
                                         << "FlatNum"
                                         << "5\t6"
                                         << "56" << kRemoved;
        QTest::newRow("conclusion number with a line break") << "Step210edOtherNum"
                                                             << "ConclusionNum"
                                                             << "№ 15/3\r\n"
                                                             << "№ 15/3" << kRemoved;
    }

    void freeText()
    {
        QFETCH(QString, editor);
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        // A fresh Steps for each row; the value is compared in the editor and in the record
        // straight after the paste, with no Return pressed.
        Steps s;
        QLineEdit *edit = s.editor(editor);
        QVERIFY(edit && edit->isEnabled());
        paste(edit, pasted);
        QCOMPARE(edit->text(), stored);
        QCOMPARE(s.dm->mdStudent.value(field).toString(), stored);
        // Events run before the messages are read, so a message raised from a queued call is
        // counted too.
        QCoreApplication::processEvents();
        QCOMPARE(s.messages, message.isEmpty() ? QStringList{} : QStringList{message});
    }

    // The card prints the conclusion's number in a box of fixed size: a number the box would cut
    // off is not taken, and the candidate is told to shorten it, the text kept to work on.
    void conclusionNumberTheCardCannotHoldIsRefused()
    {
        Steps s;
        QLineEdit *number = s.editor("Step210edOtherNum");
        paste(number, "1234/ВЛК-2014 від 10.02");
        // The 23-character number is refused on Return but left in the editor to be shortened, and
        // ConclusionNum stays null.
        QTest::keyClick(number, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(s.messages, QStringList{kConclusionTooLong});
        QCOMPARE(number->text(), QString("1234/ВЛК-2014 від 10.02"));
        QVERIFY(s.dm->mdStudent.value("ConclusionNum").isNull());
        // The list is cleared so the second Return is judged on its own; the shorter number is
        // then stored with no message.
        s.messages.clear();
        paste(number, "1234/ВЛК");
        QTest::keyClick(number, Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(s.messages.isEmpty());
        QCOMPARE(s.dm->mdStudent.value("ConclusionNum").toString(), QString("1234/ВЛК"));
    }

    // A key past the field's width is refused quietly, as a full field refuses it, wherever the
    // cursor stands.
    void keysPastTheWidthAreRefused()
    {
        Steps s;
        QLineEdit *flat = s.editor("Step210edFlatNum");
        flat->setFocus();
        // Ten digits fill the flat number's width of 10, so the "a" typed at the start and the "5"
        // typed at the end are both dropped without a message.
        QTest::keyClicks(flat, "1234567890");
        QTest::keyClick(flat, Qt::Key_Home);
        QTest::keyClicks(flat, "a");
        QTest::keyClick(flat, Qt::Key_End);
        QTest::keyClicks(flat, "5");
        QCOMPARE(flat->text(), QString("1234567890"));
        QCoreApplication::processEvents();
        QVERIFY(s.messages.isEmpty());
    }

    void phones_data()
    {
        // Each row gives the paste, the text the editor shows after it and the message; spaces,
        // brackets, dashes and the +380 prefix are dropped, and a comma between numbers becomes a
        // semicolon.
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message"); // on the paste
        QTest::newRow("spaces") << "067 123 45 67"
                                << "0671234567"
                                << "";
        QTest::newRow("country prefix") << "+380 67 123 45 67"
                                        << "0671234567"
                                        << "";
        QTest::newRow("brackets, dashes and a comma") << "(044) 123-45-67, 050 765-43-21"
                                                      << "0441234567;0507654321"
                                                      << "";
        // The first two numbers and their separator take 21 characters; the third would bring the
        // total to 32, past 26, so it is dropped whole.
        QTest::newRow("three numbers, the third does not fit")
            << "0671234567; 0441234567; 0501234567"
            << "0671234567;0441234567" << kPhonesCut;
        // With no separators the digits are simply cut at 26.
        QTest::newRow("ten thousand digits")
            << QString("0").repeated(10000) << QString("0").repeated(26) << kPhonesCut;
        QTest::newRow("letters") << "тел. 0671234567"
                                 << "0671234567" << kPhoneRemoved;
    }

    void phones()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        Steps s;
        QLineEdit *phones = s.step200.Step200edPhones;
        paste(phones, pasted);
        QCOMPARE(phones->text(), shown);
        QCoreApplication::processEvents();
        QCOMPARE(s.messages, message.isEmpty() ? QStringList{} : QStringList{message});
        s.messages.clear();
        // After the paste's messages are checked and cleared, Return commits the shown text to
        // Phones without raising another message.
        QTest::keyClick(phones, Qt::Key_Return);
        QCOMPARE(s.dm->mdStudent.value("Phones").toString(), shown);
        QVERIFY(s.messages.isEmpty());
    }

    void phoneWithoutANumberIsRefused()
    {
        Steps s;
        QLineEdit *phones = s.step200.Step200edPhones;
        phones->setFocus();
        QTest::keyClicks(phones, ";;;;;");
        // Semicolons are accepted key by key; only Return finds that no number is there, clears
        // the editor and leaves Phones null.
        QCOMPARE(phones->text(), QString(";;;;;"));
        QTest::keyClick(phones, Qt::Key_Return);
        QCOMPARE(s.messages, QStringList{kShortPhone});
        QVERIFY(phones->text().isEmpty());
        QCOMPARE(s.dm->mdStudent.value("Phones"), QVariant());
    }

    // Typing past the field or a character no number has is refused key by key, as before.
    void phoneKeysBeyondTheFieldAreRefused()
    {
        Steps s;
        QLineEdit *phones = s.step200.Step200edPhones;
        phones->setFocus();
        // 10 + 1 + 10 + 1 + 4 = 26 characters fill the field, so the following "2" is refused for
        // width and the "x" because no number holds it, both without a message.
        QTest::keyClicks(phones, "0671234567;0441234567;0501");
        QTest::keyClicks(phones, "2x");
        QCOMPARE(phones->text(), QString("0671234567;0441234567;0501"));
        QCoreApplication::processEvents();
        QVERIFY(s.messages.isEmpty());
    }

    // Every hostile paste at once, and the widest letters as long as the fields take them, with
    // the longest place and establishment of the reference tables: the card still carries six
    // readable barcodes and its body ends above the foot.
    void cardStaysWhole_data()
    {
        // Each row gives four texts, pasted in the order of the editors listed in cardStaysWhole.
        QTest::addColumn<QStringList>("pastes"); // street, house, flat, conclusion number
        QTest::newRow("hostile pastes") << QStringList{
            QString("Ш\n").repeated(30) + "\u202E12", QString("\r\n").repeated(10) + "4",
            "\u200F\u202D7", QString("\n").repeated(20) + "17/214"};
        QTest::newRow("widest letters at the limits")
            << QStringList{QString("Ш").repeated(50), QString("Ш").repeated(20),
                           QString("Ш").repeated(10), QString("Ш").repeated(50)};
    }

    void cardStaysWhole()
    {
        QFETCH(QStringList, pastes);
        Steps s;
        MemTable &record = s.dm->mdStudent;
        // The place and the school come from longestRow over their reference tables, so the card
        // carries the longest texts those tables hold.
        record.setValue("TerPlace", longestRow(s.dm->mdKOATUU, "TerAddress", "TerID"));
        const QVariant school = longestRow(s.dm->mdSchools, "FullInfo", "EOID");
        record.setValue("SCID", school);
        // RegType is chosen by the picked school's IsPrison flag, so the record matches the school
        // it names.
        const bool prison = s.dm->mdSchools.lookupAnyRow("EOID", school, "IsPrison").toInt() != 0;
        record.setValue("RegType", prison ? 104 : 101);
        record.setValue("StreetType", 8);
        const char *editors[] = {"Step210edStreetName", "Step210edHouseNum", "Step210edFlatNum",
                                 "Step210edOtherNum"};
        // pastes[i] goes into editors[i], so each data row must keep this order.
        for (int i = 0; i < 4; ++i)
            paste(s.editor(QString::fromLatin1(editors[i])), pastes[i]);
        QCoreApplication::processEvents();
        // Events run first so that every paste has reached the record before the card is prepared.
        s.dm->PrepareRegCard();

        const QImage page = pdfPageImage(pagePdf(*s.dm, reports().rptRegCard), kScanDpi);
        // The strip starts 0.5 below the section-5 rule at 230.8 and is 252.9 - 230.8 - 0.5 = 21.6
        // high and 160 wide from the left margin.
        const auto ink = inkBands(
            page, QRectF(kLeft, kSection5Rule + 0.5, 160.0, kFootTop - kSection5Rule - 0.5));
        QVERIFY(!ink.isEmpty());
        // The lowest band of ink must end before 252.4, half a unit above the foot.
        QCOMPARE_LT(ink.last().second, kFootTop - 0.5);
        const QStringList decoded = decodeEan13(page);
        for (const char *name :
             {"BarCode12", "BarCode13", "BarCode15", "BarCode17", "BarCode18", "BarCode19"}) {
            const QString value = s.dm->RegCardVariables.text(QString::fromLatin1(name));
            // Each of the six barcode values must be decoded exactly once from the page, so a
            // barcode that is lost, unreadable or duplicated fails the test.
            QVERIFY2(decoded.count(value) == 1, name);
        }
    }
};

QTEST_MAIN(tst_HostileText)
#include "tst_HostileText.moc"

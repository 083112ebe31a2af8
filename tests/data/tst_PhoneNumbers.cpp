/*
 * Exercises PhoneNumbers::normalise, which turns a typed phone field into its stored form, and
 * PhoneNumbers::isAcceptable, which decides whether stored text holds a usable number. Normalise
 * rows give the typed text, the kept text and two flags: whether characters other than digits and
 * separators were dropped, and whether a number was dropped or cut for lack of room. Each row also
 * normalises the kept text again, so the stored form must be a fixed point.
 */
#include "data/PhoneNumbers.h"

#include <QTest>

// Telephone numbers as people write them, taken in the record's form.
class tst_PhoneNumbers : public QObject {
    Q_OBJECT

private slots:
    void normalise_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("removedOther");
        QTest::addColumn<bool>("cut");
        QTest::newRow("digits") << "0671234567"
                                << "0671234567" << false << false;
        QTest::newRow("spaces") << "067 123 45 67"
                                << "0671234567" << false << false;
        QTest::newRow("dashes, dots and brackets") << "(044) 123-45.67"
                                                   << "0441234567" << false << false;
        // The +380 country prefix is replaced by a leading 0, whether or not the plus is typed.
        QTest::newRow("international prefix") << "+380 67 123 45 67"
                                              << "0671234567" << false << false;
        QTest::newRow("country code without the plus") << "380671234567"
                                                       << "0671234567" << false << false;
        // Any other country code stays as digits; only the plus is removed.
        QTest::newRow("a foreign number keeps its code") << "+48 22 123 45 67"
                                                         << "48221234567" << false << false;
        // A comma is stored as a semicolon and the space after it is dropped.
        QTest::newRow("comma separates as the semicolon does")
            << "0671234567, 0441234567"
            << "0671234567;0441234567" << false << false;
        // A trailing separator is kept, so one that is still being typed is not erased.
        QTest::newRow("a separator being typed") << "0671234567;"
                                                 << "0671234567;" << false << false;
        // This input is 26 characters, the same length as the longest single number kept below, so
        // it fits whole and nothing is cut.
        QTest::newRow("exactly the field") << "0671234567;0441234567;0501"
                                           << "0671234567;0441234567;0501" << false << false;
        // The third number would pass the 26-character limit, so it is dropped whole, together
        // with its separator, and cut is set.
        QTest::newRow("the number that does not fit is left out")
            << "0671234567;0441234567;0501234567"
            << "0671234567;0441234567" << false << true;
        // A single number longer than the field is truncated to its first 26 digits.
        QTest::newRow("one number longer than the field")
            << "123456789012345678901234567890"
            << "12345678901234567890123456" << false << true;
        QTest::newRow("letters") << "тел.0671234567"
                                 << "0671234567" << true << false;
        // A plus anywhere but the start counts as another character and is removed.
        QTest::newRow("a plus inside") << "067+1234567"
                                       << "0671234567" << true << false;
        // Separators alone are kept as typed; isAcceptable is what rejects them.
        QTest::newRow("only separators") << ";;;;;"
                                         << ";;;;;" << false << false;
        QTest::newRow("empty") << ""
                               << "" << false << false;
    }

    void normalise()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(bool, removedOther);
        QFETCH(bool, cut);
        const PhoneNumbers::Normalised taken = PhoneNumbers::normalise(typed);
        QCOMPARE(taken.text, kept);
        QCOMPARE(taken.removedOther, removedOther);
        QCOMPARE(taken.cut, cut);
        // Normalising the kept text again must return it unchanged and must not drop anything
        // further.
        QCOMPARE(PhoneNumbers::normalise(kept).text, kept);
    }

    void acceptable_data()
    {
        QTest::addColumn<QString>("phones");
        QTest::addColumn<bool>("acceptable");
        // A piece needs at least five digits: separators alone or only shorter pieces are
        // rejected, while one long enough piece is sufficient.
        QTest::newRow("a number") << "0671234567" << true;
        QTest::newRow("five digits") << "12345" << true;
        QTest::newRow("four digits") << "1234" << false;
        QTest::newRow("separators only") << ";;;;;" << false;
        QTest::newRow("short pieces") << "1234;1234;1234" << false;
        QTest::newRow("one number among short pieces") << "12;34567" << true;
    }

    void acceptable()
    {
        QFETCH(QString, phones);
        QFETCH(bool, acceptable);
        QCOMPARE(PhoneNumbers::isAcceptable(phones), acceptable);
    }
};

QTEST_MAIN(tst_PhoneNumbers)
#include "tst_PhoneNumbers.moc"

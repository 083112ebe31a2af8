/*
 * Checks which characters PrintableText::clean keeps from arbitrary text for a line of a printed
 * form, and how leftCharacters and characterCount count characters. Each clean case also feeds the
 * kept text back in and expects it unchanged. A scan of every code point checks that isAllowed
 * never admits a character that takes two UTF-16 units.
 */
#include "platform/PrintableText.h"

#include <QTest>

// What a line of a printed form keeps of any text.
class tst_PrintableText : public QObject {
    Q_OBJECT

private slots:
    void clean_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        QTest::newRow("Ukrainian letters, digits, punctuation")
            << "вул. Івана Франка, 12-А/3 (корп. 2)"
            << "вул. Івана Франка, 12-А/3 (корп. 2)";
        QTest::newRow("Latin letters") << "Sunny Street"
                                       << "Sunny Street";
        QTest::newRow("apostrophes and signs") << "Мʼята Пʼятницька’s №5 °C"
                                               << "Мʼята Пʼятницька’s №5 °C";
        // Line breaks and tabs are removed outright, unlike the other white space below, which
        // becomes a space.
        QTest::newRow("line breaks and tabs") << "a\r\nb\tc\nd"
                                              << "abcd";
        QTest::newRow("control characters") << QString("x\u0001\u0007\u001B\u007F\u0085y") << "xy";
        QTest::newRow("bidirectional overrides and marks") << "ab\u202E12\u202C\u200F\u2066c\u2069"
                                                           << "ab12c";
        QTest::newRow("invisible characters") << "a\u200Bb\u00ADc\uFEFFd"
                                              << "abcd";
        // A no-break space and an em space each become one plain space.
        QTest::newRow("any white space is one plain space") << "a\u00A0b\u2003c"
                                                            << "a b c";
        // A base letter followed by a combining breve comes out as the single precomposed letter.
        QTest::newRow("a letter in two code points is composed") << "и\u0306"
                                                                 << "й";
        // Stacked acute accents are cut down to one, so a stress mark survives but a pile of them
        // does not.
        QTest::newRow("one stress mark kept, the stack dropped") << "за\u0301\u0301\u0301\u0301мок"
                                                                 << "за\u0301мок";
        // A combining mark at the very start has no letter to sit on and is dropped.
        QTest::newRow("a mark without a letter") << "\u0301a"
                                                 << "a";
        QTest::newRow("an emoji") << "дім\U0001F3E0"
                                  << "дім";
        // A lone high surrogate is dropped without taking the next letter with it.
        QTest::newRow("half of a surrogate pair") << QString("a") + QChar(0xD83D) + "b"
                                                  << "ab";
        // Hebrew, Chinese and Greek letters are dropped, while the Latin letters around them stay.
        QTest::newRow("letters of other scripts") << "aשלוםb中文cλδ"
                                                  << "abc";
        // Latin letters with diacritics, and the ĳ ligature, are all kept.
        QTest::newRow("letters of the neighbours' alphabets") << "Łódź Győr Ștefan Šaľa ĳ"
                                                              << "Łódź Győr Ștefan Šaľa ĳ";
        // The thumbs-up and its skin tone are both dropped, but the space before them stays.
        QTest::newRow("a pictograph with its skin tone") << "Шевченка \U0001F44D\U0001F3FD"
                                                         << "Шевченка ";
        QTest::newRow("a skin-tone modifier alone") << "12\U0001F3FB"
                                                    << "12";
        QTest::newRow("mathematical digits") << "буд. \U0001D7CF\U0001D7D0"
                                             << "буд. ";
        QTest::newRow("enclosed alphanumerics") << "кв.\U0001F101\U0001F10C"
                                                << "кв.";
        // These symbols go, though № and ° survive in the apostrophes case.
        QTest::newRow("signs of no address") << "a\u2665b\u00A9c\u20ACd\u221Ee"
                                             << "abcde";
        QTest::newRow("Cyrillic signs and combining titlos") << "а\u0482б\u0483в"
                                                             << "абв";
        // An Arabic-Indic digit is dropped between ASCII digits.
        QTest::newRow("digits of other scripts") << "1٢3"
                                                 << "13";
        QTest::newRow("private use") << "a\uE000b"
                                     << "ab";
        QTest::newRow("empty") << ""
                               << "";
    }

    void clean()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QCOMPARE(PrintableText::clean(text), kept);
        // Cleaning twice must change nothing.
        QCOMPARE(PrintableText::clean(kept), kept);
    }

    // Every character kept is one UTF-16 unit, so that an editor's length limit counts
    // characters: nothing outside the Basic Multilingual Plane is allowed.
    void nothingBeyondOneUnitIsAllowed()
    {
        // The loop covers every code point, the surrogate block included. The bound of 0xD800
        // means that an allowed character must also lie below the surrogates.
        for (char32_t c = 0; c <= 0x10FFFF; ++c)
            if (PrintableText::isAllowed(c))
                QVERIFY2(c < 0xD800, qPrintable(QString::number(uint(c), 16)));
    }

    void leftCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("left");
        QTest::newRow("shorter") << "abc" << 5 << "abc";
        QTest::newRow("cut") << "abcdef" << 3 << "abc";
        // The emoji takes two UTF-16 units but counts as one character, so two characters reach
        // past it.
        QTest::newRow("a pair counts once") << "a\U0001F600b" << 2 << "a\U0001F600";
        // With a count of 3 the whole pair is kept, never only its first unit.
        QTest::newRow("never half a pair") << "ab\U0001F600" << 3 << "ab\U0001F600";
        QTest::newRow("none") << "abc" << 0 << "";
    }

    void leftCharacters()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QString, left);
        QCOMPARE(PrintableText::leftCharacters(text, count), left);
        // The result holds min(count, total) characters. For example, "abc" with a count of 5
        // holds 3.
        QCOMPARE(PrintableText::characterCount(left),
                 qMin(count, PrintableText::characterCount(text)));
    }
};

QTEST_MAIN(tst_PrintableText)
#include "tst_PrintableText.moc"

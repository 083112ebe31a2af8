/*
 * Pins down how MatchesWildcard compares a text with a pattern in which ? stands for one character
 * and * for any run, with an option to ignore case. Each data row names the text, the pattern, the
 * case flag and the expected answer, and the single test slot compares the function's result with
 * it. The rows cover exact behaviour on tails, empty inputs, repeated stars, Cyrillic case folding
 * and ten-digit territorial-code masks.
 */
#include "data/MatchesWildcard.h"

#include <QTest>

class tst_MatchesWildcard : public QObject {
    Q_OBJECT

private slots:
    void matches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("ignoreCase");
        QTest::addColumn<bool>("result");
        QTest::newRow("equal") << "abc"
                               << "abc" << false << true;
        QTest::newRow("question mark") << "abc"
                                       << "a?c" << false << true;
        QTest::newRow("both empty") << ""
                                    << "" << false << true;
        QTest::newRow("empty text, star") << ""
                                          << "*" << false << true;
        QTest::newRow("empty text, letter") << ""
                                            << "a" << false << false;
        // Stars on both sides let the code match anywhere inside the text.
        QTest::newRow("code inside stars") << "x0110100000y"
                                           << "*0110100000*" << false << true;
        QTest::newRow("other code") << "0510100000"
                                    << "*0110100000*" << false << false;
        // The segment after the last star is matched against the end of the text and may overlap
        // the prefix: "ab" and "bc" share the b of "abc".
        QTest::newRow("tail against the whole text") << "abc"
                                                     << "ab*bc" << false << true;
        // The expected result is true although the text has no c, as the row's name records.
        QTest::newRow("only the last character is checked") << "ab"
                                                            << "abc*" << false << true;
        // Here the text runs out before the pattern's last segment, and the answer is false.
        QTest::newRow("text used up, pattern not") << "xyzab"
                                                   << "xy*ab*ab" << false << false;
        QTest::newRow("case differs") << "abc"
                                      << "ABC" << false << false;
        QTest::newRow("case ignored") << "abc"
                                      << "ABC" << true << true;
        // Our own cases.
        QTest::newRow("Cyrillic case ignored") << "ізобільне"
                                               << "ІЗОБІЛЬНЕ" << true << true;
        QTest::newRow("Cyrillic case kept") << "ізобільне"
                                            << "ІЗОБІЛЬНЕ" << false << false;
        // Each ? consumes exactly one digit, so a five-digit prefix followed by five ? matches
        // only ten-digit codes starting with that prefix.
        QTest::newRow("district mask") << "0120410100"
                                       << "01204?????" << true << true;
        QTest::newRow("other district") << "0120710100"
                                        << "01204?????" << true << false;
        QTest::newRow("initial mask passes nothing") << "0120410100"
                                                     << "0000000000" << true << false;
        // A ? needs a character to consume, so a nine-digit code fails a ten-character mask.
        QTest::newRow("mask longer than code") << "012041010"
                                               << "01204?????" << true << false;
        QTest::newRow("stars collapse") << "abc"
                                        << "a***c" << false << true;
        QTest::newRow("only stars") << "anything"
                                    << "***" << false << true;
        // An empty pattern matches only the empty text, as the both-empty row shows.
        QTest::newRow("empty pattern") << "abc"
                                       << "" << false << false;
        // Middle segments are searched for in order, each after the previous match.
        QTest::newRow("segment search") << "one-two-three"
                                        << "*two*three" << false << true;
        QTest::newRow("segment with question mark") << "one-two-three"
                                                    << "*t?o*e" << false << true;
        QTest::newRow("missing segment") << "one-two-three"
                                         << "*four*e" << false << false;
        // A star in the text is an ordinary character here, matched by the pattern's star.
        QTest::newRow("literal star in text") << "a*c"
                                              << "a*c" << false << true;
        QTest::newRow("text left over") << "abcd"
                                        << "abc" << false << false;
        QTest::newRow("tail longer than text") << "ab"
                                               << "*abc" << false << false;
        QTest::newRow("tail with question mark") << "abc"
                                                 << "*?c" << false << true;
        // Case folding uses full upper-casing, in which ß becomes SS, so the compared forms can
        // differ in length from the inputs.
        QTest::newRow("full upper-casing") << "straße"
                                           << "STRASSE" << true << true;
    }

    void matches()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(bool, ignoreCase);
        QFETCH(bool, result);
        // Each row runs MatchesWildcard once and compares the boolean result.
        QCOMPARE(MatchesWildcard(text, pattern, ignoreCase), result);
    }
};

QTEST_GUILESS_MAIN(tst_MatchesWildcard)
#include "tst_MatchesWildcard.moc"

/*
 * Checks two startup rules in isolation: when the missing-printer question is asked for a list of
 * printer names, and which English toolkit texts the program's table turns into Ukrainian ones for
 * a given translation context. The last test installs the table on the running application and
 * reads texts through QCoreApplication::translate, as the toolkit's widgets read them.
 */
#include "platform/PrinterRule.h"
#include "platform/ToolkitTexts.h"

#include <QCoreApplication>
#include <QTest>

class tst_StartupRules : public QObject {
    Q_OBJECT

private slots:
    void printerQuestion_data()
    {
        QTest::addColumn<QStringList>("printers");
        QTest::addColumn<bool>("asks");
        // From these rows, the question comes for an empty list or for exactly one entry equal to
        // one of the two writer names, letter case included; a case change, a suffix or a second
        // entry leaves it unasked.
        QTest::newRow("no printer") << QStringList{} << true;
        QTest::newRow("only the XPS writer")
            << QStringList{"Microsoft XPS Document Writer"} << true;
        QTest::newRow("only the image writer")
            << QStringList{"Microsoft Office Document Image Writer"} << true;
        QTest::newRow("one real printer") << QStringList{"HP LaserJet"} << false;
        QTest::newRow("writer name in other case")
            << QStringList{"Microsoft XPS document writer"} << false;
        QTest::newRow("writer name with a suffix")
            << QStringList{"Microsoft XPS Document Writer (redirected)"} << false;
        QTest::newRow("two virtual printers")
            << QStringList{"Microsoft XPS Document Writer",
                           "Microsoft Office Document Image Writer"}
            << false;
    }

    void printerQuestion()
    {
        QFETCH(QStringList, printers);
        QFETCH(bool, asks);
        QCOMPARE(PrinterRule::mustAskAboutPrinter(printers), asks);
    }

    void toolkitTexts_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("shown");
        // Rows without a class use an empty context; the same source can translate differently in
        // a named context, as the two &OK rows show.
        QTest::newRow("colour") << ""
                                << "Black"
                                << "чорний";
        QTest::newRow("no colour") << ""
                                   << "Color not selected"
                                   << "Без кольору";
        QTest::newRow("invalid date") << ""
                                      << "Invalid Date"
                                      << "Невірне значення дати";
        QTest::newRow("today") << ""
                               << "today"
                               << "сьогодні";
        // now comes out the same as today: two sources can map to one text.
        QTest::newRow("now set twice") << ""
                                       << "now"
                                       << "сьогодні";
        QTest::newRow("group-by prompt")
            << ""
            << "Drag a column header here to group by that column"
            << "Перетягніть сюди необхідну(і) колонку(и) для групування";
        QTest::newRow("recurrence OK") << "RecurrenceDialog"
                                       << "&OK"
                                       << "З&годен";
        // The leading and trailing blanks of the source survive in the translation.
        QTest::newRow("copies keeps blanks") << ""
                                             << " Copies "
                                             << " Копії ";
        QTest::newRow("sort") << ""
                              << "Sort Ascending"
                              << "Сортувати по зростанню";
        QTest::newRow("key field") << ""
                                   << "Key Field not found"
                                   << "Не знайдено ключового поля";
        QTest::newRow("first record") << ""
                                      << "First record"
                                      << "Перший запис";
        // When the table holds the same source twice for a context, the later value is the one
        // returned.
        QTest::newRow("paste: second value wins") << "QLineEdit"
                                                  << "&Paste"
                                                  << "Вставити";
        // With an empty context &OK comes back unchanged, while RecurrenceDialog gets its own
        // text; a source the table leaves untranslated is returned as given, as the next row shows
        // too.
        QTest::newRow("editor OK: back to English") << ""
                                                    << "&OK"
                                                    << "&OK";
        QTest::newRow("conversion error kept") << ""
                                               << "Could not convert to date"
                                               << "Could not convert to date";
        // The file mask after the bar stays as it is; only the caption before it is translated.
        QTest::newRow("filter file mask") << ""
                                          << "Filters (*.flt)|*.flt"
                                          << "Фільтри (*.flt)|*.flt";
    }

    void toolkitTexts()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, shown);
        // The translator is built straight from the table, with nothing installed on the
        // application.
        ToolkitTranslator translator(ToolkitTexts::table());
        QCOMPARE(translator.translate(context.toUtf8(), source.toUtf8()), shown);
    }

    void installedTextsReachQtsOwnWidgets()
    {
        ToolkitTexts::TranslateToolkitStrings(*QCoreApplication::instance());
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Paste"), QString("Вставити"));
        // A text our table leaves alone comes from Qt's own Ukrainian catalogue.
        QCOMPARE(QCoreApplication::translate("QFileDialog", "&Open"), QString("&Відкрити"));
    }
};

QTEST_GUILESS_MAIN(tst_StartupRules)
#include "tst_StartupRules.moc"

// The card and the control sheet print what the record holds, read by its keys: wherever the
// reference tables' cursors stand when the documents are prepared (a picker the candidate
// browsed leaves them anywhere), the pages come out the same.
#include "tests/support/CardFixture.h"

#include <QTest>

namespace {

// Every table the documents read besides the record itself.
QList<MemTable *> readTables(TDM &dm)
{
    return {&dm.mdRegions,  &dm.mdKOATUU,      &dm.mdSchools,    &dm.mdEOTypes,
            &dm.mdDocTypes, &dm.mdStreetTypes, &dm.mdRegTypes,   &dm.mdSubjects,
            &dm.mdLangs,    &dm.mdLangsLitW,   &dm.mdStudyLangs, &dm.mdSubjLangTrans,
            &dm.mdUmovi,    &dm.mdRegCenters,  &dm.mdSubjLang};
}

} // namespace

class tst_CardByKey : public QObject {
    Q_OBJECT

private slots:
    void pagesDoNotFollowTheCursors_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<bool>("toLastRow");
        for (const char *report : {"rptRegCard", "rptOther"}) {
            QTest::addRow("%s, cursors on the last rows", report) << report << true;
            QTest::addRow("%s, cursors on the first rows", report) << report << false;
        }
    }

    void pagesDoNotFollowTheCursors()
    {
        QFETCH(QString, report);
        QFETCH(bool, toLastRow);
        const ReportTemplate &document = *reports().named(report);
        const auto dm = preparedModule();
        const QImage before = pageImage(*dm, document);

        for (MemTable *table : readTables(*dm)) {
            if (!table->isActive())
                continue;
            if (toLastRow)
                table->last();
            else
                table->first();
        }
        dm->PrepareRegCard();
        dm->GetOpys();
        QVERIFY(pageImage(*dm, document) == before);
    }
};

QTEST_MAIN(tst_CardByKey)
#include "tst_CardByKey.moc"

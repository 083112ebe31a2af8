/*
 * Checks the start screen's fade-in loading sequence against a shared TDM. Creation sets opacity
 * 130, shows the first label and starts a 100 ms timer. Each timerTimer call raises the opacity by
 * 31, capped at 255, and loads one group of reference tables. The last tick accepts the dialog.
 * One test drives the ticks by hand to check each phase in order; another lets Appear run the
 * whole sequence.
 */
#include "ui/TfrmStart.h"

#include "data/TDM.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

class tst_TfrmStart : public QObject {
    Q_OBJECT

private slots:
    void creationShowsTheFirstLabelAtOpacity130()
    {
        TDM dm;
        TfrmStart screen(dm);
        QCOMPARE(screen.alphaBlendValue(), 130);
        QCOMPARE(screen.lbInfo->text(), QString("Перевірка пам'яті"));
        QCOMPARE(screen.timer.interval(), 100);
        QVERIFY(screen.timer.isActive());
        QCOMPARE(screen.prbStatus->maximum(), 5);
        QCOMPARE(screen.size(), QSize(339, 163));
    }

    void phasesLoadInOrderWhileFadingIn()
    {
        TDM dm;
        TfrmStart screen(dm);
        // Without this, a real tick could move on a phase between the manual tick and its checks.
        screen.timer.stop(); // the test drives the ticks itself

        struct Phase {
            int opacity;
            const char *label;
            std::function<bool()> done;
        };
        // Each row gives the opacity expected after one tick, the label then shown and a check of
        // what that tick loaded. Most checks also require the next group to be still closed, so a
        // tick that loads two groups fails. Opacity goes 130+31=161, 192, 223, 254, then clamps at
        // 255 on the fifth tick. The result is still 0 after the fourth tick and becomes Accepted
        // on the fifth.
        const Phase phases[] = {
            {161, "Завантаження довідника навчальних закладів",
             [&] { return dm.mdSchools.isActive() && !dm.mdKOATUU.isActive(); }},
            {192, "Завантаження довідника територіального устрою України",
             [&] { return dm.mdKOATUU.isActive() && !dm.mdProcess.isActive(); }},
            {223, "Завантаження інших довідників",
             [&] {
                 for (MemTable *table : dm.smallReferenceTables())
                     if (!table->isActive())
                         return false;
                 return dm.mdStudent.recordCount() == 1
                        && dm.mdStudent.state() == MemTable::State::Edit;
             }},
            {254, "Запуск", [&] { return screen.result() == 0; }},
            {255, "Запуск", [&] { return screen.result() == QDialog::Accepted; }},
        };
        for (const Phase &phase : phases) {
            screen.timerTimer();
            QCOMPARE(screen.alphaBlendValue(), phase.opacity);
            QCOMPARE(screen.lbInfo->text(), QString::fromUtf8(phase.label));
            QVERIFY2(phase.done(), phase.label);
        }
        // These tables are expected to stay closed through the whole start sequence.
        QVERIFY(!dm.mdKADOState.isActive());
        QVERIFY(!dm.mdEOTypes.isActive());
        QVERIFY(!dm.mdSubjLang.isActive());
        QVERIFY(!dm.mdOther.isActive());
        // The fourth phase put the toolkit's texts into Ukrainian.
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Paste"), QString("Вставити"));
    }

    void appearRunsToTheEnd()
    {
        TDM dm;
        // Appear returns true once the sequence completes; mdStudent is then left with one record
        // whose fields are all null.
        QVERIFY(TfrmStart::Appear(dm));
        QCOMPARE(dm.mdStudent.recordCount(), 1);
        for (const FieldDef &field : dm.mdStudent.fields())
            QVERIFY2(dm.mdStudent.isNull(field.name), qPrintable(field.name));
    }
};

QTEST_MAIN(tst_TfrmStart)
#include "tst_TfrmStart.moc"

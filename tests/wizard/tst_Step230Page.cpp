/*
 * Drives the subject-choice step through its check boxes and language lists, and checks the
 * mdSubjects rows, the student's registration number, which boxes stay enabled and when forward
 * opens. The fixture ticks a subject by its SubjID with a mouse click, but only when the box's
 * state differs, so a repeated tick(id) leaves it as wanted. It chooses a language by its visible
 * name and reads a subject's field by looking up its SubjID. Every test builds a fresh Page.
 */
#include "data/TDM.h"
#include "platform/widgets/LookupComboBox.h"
#include "tests/support/ChooseRow.h"
#include "tests/support/StepPageFixture.h"
#include "wizard/Step230Page.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>

namespace {

struct Page : StepPageFixture<Step230Page> {
    void tick(int subjId, bool on = true)
    {
        QCheckBox *box = page->checkBox(subjId);
        if (box->isChecked() != on)
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    }

    void chooseLanguage(int subjId, const QString &name)
    {
        LookupComboBox *list = page->languageList(subjId);
        // findText returns -1 for an unknown name, and QVERIFY2 then reports the name that was
        // sought.
        const int row = list->findText(name);
        QVERIFY2(row >= 0, qPrintable(name));
        QVERIFY(chooseRow(list, row));
    }

    QVariant subject(int subjId, const char *field)
    {
        return dm.mdSubjects.lookup("SubjID", subjId, QString::fromLatin1(field));
    }

    QString regNum() { return dm.mdStudent.value("RegNum").toString(); }
};

} // namespace

class tst_Step230Page : public QObject {
    Q_OBJECT

private slots:
    void forwardOpensWithOneSubject_data()
    {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<bool>("forward");
        QTest::newRow("none") << QList<int>{} << false;
        QTest::newRow("Ukrainian alone") << QList<int>{1} << true;
        QTest::newRow("a foreign language alone") << QList<int>{12} << true;
    }

    // Ticking a single subject of any kind is enough to open forward.
    void forwardOpensWithOneSubject()
    {
        QFETCH(QList<int>, ticked);
        QFETCH(bool, forward);
        Page p;
        for (int subjId : ticked)
            p.tick(subjId);
        QCOMPARE(p.page->CheckEditorsState().forwardEnabled, forward);
    }

    // Ticking subject 2 gives Ukrainian (LangID 1), Checked 1 and a bold caption, and Polish then
    // stores LangID 6. Unticking zeroes both fields, clears and disables the list and unbolds the
    // caption. Ticking again returns to Ukrainian, not to the earlier Polish.
    void languageFollowsTheTick()
    {
        Page p;
        p.tick(2);
        QCOMPARE(p.page->languageList(2)->currentText(), QString("українська"));
        QCOMPARE(p.subject(2, "LangID").toInt(), 1);
        QCOMPARE(p.subject(2, "Checked").toInt(), 1);
        QVERIFY(p.page->checkBox(2)->font().bold());
        p.chooseLanguage(2, "польська");
        QCOMPARE(p.subject(2, "LangID").toInt(), 6);
        p.tick(2, false);
        QCOMPARE(p.subject(2, "LangID").toInt(), 0);
        QCOMPARE(p.subject(2, "Checked").toInt(), 0);
        QCOMPARE(p.page->languageList(2)->currentIndex(), -1);
        QVERIFY(!p.page->languageList(2)->isEnabled());
        QVERIFY(!p.page->checkBox(2)->font().bold());
        p.tick(2);
        QCOMPARE(p.subject(2, "LangID").toInt(), 1);
    }

    // Subject 17's list holds just two languages and starts on Ukrainian.
    void worldLiteratureOffersTwoLanguages()
    {
        Page p;
        p.tick(17);
        LookupComboBox *list = p.page->languageList(17);
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->currentText(), QString("українська"));
        QCOMPARE(p.subject(17, "LangID").toInt(), 1);
    }

    // For subjects 1, 16 and 12 the list stays hidden and LangID stays 0 even when ticked.
    void subjectsWithoutALanguageKeepNone_data()
    {
        QTest::addColumn<int>("subjId");
        QTest::newRow("Ukrainian") << 1;
        QTest::newRow("Russian") << 16;
        QTest::newRow("English") << 12;
    }

    void subjectsWithoutALanguageKeepNone()
    {
        QFETCH(int, subjId);
        Page p;
        p.tick(subjId);
        QCOMPARE(p.subject(subjId, "Checked").toInt(), 1);
        QCOMPARE(p.subject(subjId, "LangID").toInt(), 0);
        QVERIFY(p.page->languageList(subjId)->isHidden());
    }

    // The rows show a limit of four subjects, after which every unticked box is disabled, and a
    // limit of one subject among 12 to 15: once one of them is ticked, the other three are
    // disabled while other subjects stay open.
    void limits_data()
    {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QList<int>>("enabled");
        QTest::addColumn<QList<int>>("disabled");
        QTest::newRow("four subjects") << QList<int>{1, 2, 3, 4} << QList<int>{1, 2, 3, 4}
                                       << QList<int>{5, 6, 7, 8, 17, 16, 12, 13, 14, 15};
        QTest::newRow("one foreign language")
            << QList<int>{12} << QList<int>{12, 16, 1, 2} << QList<int>{13, 14, 15};
        QTest::newRow("three with a foreign language")
            << QList<int>{1, 2, 13} << QList<int>{3, 16, 17, 13} << QList<int>{12, 14, 15};
    }

    void limits()
    {
        QFETCH(QList<int>, ticked);
        QFETCH(QList<int>, enabled);
        QFETCH(QList<int>, disabled);
        Page p;
        for (int subjId : ticked)
            p.tick(subjId);
        for (int subjId : enabled)
            QVERIFY2(p.page->checkBox(subjId)->isEnabled(), qPrintable(QString::number(subjId)));
        for (int subjId : disabled)
            QVERIFY2(!p.page->checkBox(subjId)->isEnabled(), qPrintable(QString::number(subjId)));
        // Unticking one lets the others back in (the foreign-language limit aside).
        p.tick(ticked.first(), false);
        QVERIFY(p.page->checkBox(5)->isEnabled());
    }

    void registrationNumberChangesOnEveryAnswer()
    {
        Page p;
        QString before = p.regNum();
        // The check compares with the last number seen and then moves the baseline, so each step
        // must change the number on its own.
        const auto changed = [&] {
            const QString now = p.regNum();
            const bool differs = now != before;
            before = now;
            return differs;
        };
        p.tick(3);
        QVERIFY(changed());
        p.chooseLanguage(3, "угорська");
        QVERIFY(changed());
        p.tick(3, false);
        QVERIFY(changed());
    }

    // Counting gives 2 subjects, of which 1 is foreign (12), and leaves mdSubjects on the row it
    // was moved to, SubjID 7.
    void countingKeepsTheTablesRow()
    {
        Page p;
        p.tick(12);
        p.tick(5);
        p.dm.mdSubjects.locate("SubjID", 7);
        QCOMPARE(p.page->SubjCnt(), 2);
        QCOMPARE(p.page->ForeignCnt(), 1);
        QCOMPARE(p.dm.mdSubjects.value("SubjID").toInt(), 7);
    }

    // setChecked without a click still emits answerChanged exactly once and writes Checked to the
    // subject's row.
    void aBoxToggledWithoutAClickRunsTheRule()
    {
        Page p;
        QSignalSpy answered(p.page.get(), &Step230Page::answerChanged);
        p.page->checkBox(4)->setChecked(true); // as assistive technology does
        QCOMPARE(answered.count(), 1);
        QCOMPARE(p.subject(4, "Checked").toInt(), 1);
    }

    // Entering the page with true refills the emptied list of a ticked subject with Ukrainian and
    // writes LangID 1 back to the row.
    void entrySetsEmptyListsToUkrainian()
    {
        Page p;
        p.tick(6);
        p.page->languageList(6)->setKeyValue(QVariant());
        p.page->enter(true);
        QCOMPARE(p.page->languageList(6)->currentText(), QString("українська"));
        QCOMPARE(p.subject(6, "LangID").toInt(), 1);
    }
};

QTEST_MAIN(tst_Step230Page)
#include "tst_Step230Page.moc"

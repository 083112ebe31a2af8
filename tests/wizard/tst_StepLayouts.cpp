// The data steps laid out in the main window of either edition, with the longest texts their
// records can show: every control lies inside its page, and no wrapped text is cut.
#include "data/TDM.h"
#include "platform/widgets/LookupComboBox.h"
#include "tests/support/ChooseRow.h"
#include "tests/support/StepPageOf.h"
#include "wizard/Step200Page.h"
#include "wizard/TfrmMain.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

namespace {

// Where a widget is cut: outside the page, or a wrapped label shorter than its text needs.
QStringList cutWidgets(QWidget *page)
{
    // One message is gathered per fault, so a single run reports every cut widget and not only the
    // first.
    QStringList cut;
    const QRect pageRect = page->rect();
    // findChildren searches the whole tree, so widgets nested in layouts and group boxes are
    // checked too; each one's rectangle is mapped into the page's own coordinates before it is
    // compared.
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        // Widgets hidden relative to the page are skipped. The combo box's popup container is a
        // child of the combo box but is shown in a window of its own, so its geometry says nothing
        // about the page.
        if (!widget->isVisibleTo(page) || widget->inherits("QComboBoxPrivateContainer"))
            continue;
        const QRect inPage(widget->mapTo(page, QPoint(0, 0)), widget->size());
        // A widget with no object name is reported by its class name, so every message still names
        // something.
        const QString name = widget->objectName().isEmpty()
                                 ? QString::fromLatin1(widget->metaObject()->className())
                                 : widget->objectName();
        // contains() needs the whole rectangle inside the page, so a widget that sticks out by a
        // single pixel counts as cut.
        if (!pageRect.contains(inPage))
            cut << name + " outside the page";
        if (auto *label = qobject_cast<QLabel *>(widget); label && label->wordWrap()) {
            // heightForWidth gives the height the wrapped text needs at the label's present width.
            // If the layout gave the label less height, its lower lines are cut off, and the
            // message quotes the first 40 characters of the text so the label can be found.
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height())
                cut << name
                           + QStringLiteral(" needs %1 px, has %2: ")
                                 .arg(needed)
                                 .arg(label->height())
                           + label->text().left(40);
        }
    }
    return cut;
}

} // namespace

class tst_StepLayouts : public QObject {
    Q_OBJECT

private slots:
    void nothingCut_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("tag");
        // This makes six rows: each of the two editions on each of the three steps.
        for (int edition : {0, 1})
            for (int tag : {200, 210, 230})
                QTest::addRow("%s edition, step %d", edition ? "penal-institution" : "general", tag)
                    << edition << tag;
    }

    void nothingCut()
    {
        QFETCH(int, edition);
        QFETCH(int, tag);
        TDM dm(edition);
        dm.openAllTables();
        TfrmMain frm(dm);
        frm.show();
        // The establishment with the longest description the data holds, on step 200.
        if (tag == 200) {
            // On the general edition, choose must first select 101 in the step's registration
            // combo box, and the row fails if it cannot; after that the longest description is put
            // into the text field.
            Step200Page &page = stepPage<Step200Page>(frm);
            if (edition == 0) {
                QVERIFY(choose(page.Step200edRegType, 101));
            }
            page.Step200mSchool->setText(QStringLiteral(
                "Комунальний заклад «Навчально-виховний комплекс "
                "«Загальноосвітня школа І-ІІІ ступенів з поглибленим вивченням "
                "іноземних мов, інформатики та математики – ліцей – дошкільний "
                "навчальний заклад – позашкільний центр художньо-естетичного "
                "виховання і творчого розвитку дітей та молоді» № 100 районної у "
                "місті ради обласної ради»\nРозташування закладу: с.Новоолександрівка, "
                "Новоолександрівська сільська рада, Дніпропетровський район, "
                "Дніпропетровська область"));
        }
        // The page is looked up by its tag and brought forward, so the page that is checked is the
        // one shown on screen.
        QWidget *page = frm.pageByTag(tag);
        frm.pcSteps->setCurrentWidget(page);
        QVERIFY(QTest::qWaitForWindowExposed(&frm));
        // Layout requests arrive as posted events. Sending them now settles every geometry, so the
        // sizes read below are the ones the page would be painted with.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); // as before painting
        // The window's fixed size is checked first, since every fit check below is measured
        // against it.
        QCOMPARE(frm.size(), QSize(835, 515));
        const QStringList cut = cutWidgets(page);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    }
};

QTEST_MAIN(tst_StepLayouts)
#include "tst_StepLayouts.moc"

#include "pickers/TfrmAddress.h"
#include "platform/ActionGuard.h"
#include "tests/pickers/PickerFixture.h"
#include "tests/support/KadoTestMain.h"
#include "ui/TfrmDoalog.h"
#include "wizard/Step210Page.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <stdexcept>

// A failure nobody expected ends the action it happened in, and only that: the program goes on
// with everything entered, and the user is told once in the program's message dialog.
class tst_ActionBoundary : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        told.clear();
        KadoApplication::reportSeam() = [this](const QString &message) { told << message; };
    }

    void failingPickerLeavesTheStepAsItWas()
    {
        PickerFixture f;
        Step210Page page(f.dm);
        page.show();
        choosePlace(page, "80");
        const QVariant place = f.dm.mdStudent.value("TerPlace");
        const QString box = page.Step210mTerAddress->text();
        const QString region = f.dm.unitFilter().region;
        QVERIFY(!place.isNull());

        PickerForm::seams().duringPreparation = [](PickerForm &) {
            throw std::runtime_error("the tree could not be built");
        };
        bool shown = false;
        PickerForm::seams().runModal = [&shown](PickerForm &form) {
            shown = true;
            return form.result();
        };
        QTest::mouseClick(page.Step210btnGetAddress, Qt::LeftButton);
        PickerForm::seams() = {};

        QTRY_COMPARE(told, QStringList{KadoApplication::failureMessage()});
        QVERIFY(!shown);
        QCOMPARE(f.dm.mdStudent.value("TerPlace"), place);
        QCOMPARE(page.Step210mTerAddress->text(), box);
        QCOMPARE(f.dm.unitFilter().region, region);
        QVERIFY(page.Step210btnGetAddress->isEnabled());
        // The wait window the preparation showed is gone again.
        QVERIFY(!f.dm.wtWait.Visible());

        // The program goes on: the picker works again.
        choosePlace(page, "85");
        QVERIFY(f.dm.mdStudent.value("TerPlace").toString().startsWith("85"));
        QCOMPARE(told.size(), 1);
    }

    // Failures that come together, before the message is up, are told once.
    void failuresTogetherAreToldOnce()
    {
        for (int i = 0; i < 3; ++i)
            QTimer::singleShot(0, this, ActionGuard::guarded([] {
                                   throw std::logic_error("a table was misused");
                               }));
        QTRY_COMPARE(told, QStringList{KadoApplication::failureMessage()});
        QTest::qWait(20);
        QCOMPARE(told.size(), 1);
        // A later failure is a new one, told again.
        QTimer::singleShot(0, this, ActionGuard::guarded([] { throw 42; }));
        QTRY_COMPARE(told.size(), 2);
    }

    // A failure in a step's handler stops at the handler's guard: the toolkit's frames are never
    // unwound, and the same click works once the cause is gone.
    void failingCommitStopsAtTheGuard()
    {
        PickerFixture f;
        Step210Page page(f.dm);
        page.show();
        f.dm.mdStudent.close(); // the record misused: every value stored now fails
        page.Step210edPostIndex->setFocus();
        QTest::keyClicks(page.Step210edPostIndex, "01001");
        QTest::keyClick(page.Step210edPostIndex, Qt::Key_Return);
        QTRY_COMPARE(told, QStringList{KadoApplication::failureMessage()});
        QCOMPARE(page.Step210edPostIndex->text(), QString("01001"));
    }

private:
    static void choosePlace(Step210Page &page, const QString &region)
    {
        PickerForm::seams().runModal = [region](PickerForm &form) {
            auto &picker = static_cast<TfrmAddress &>(form);
            picker.selectRegion(region);
            QTest::mouseClick(picker.btnOk, Qt::LeftButton);
            return picker.result();
        };
        QTest::mouseClick(page.Step210btnGetAddress, Qt::LeftButton);
        PickerForm::seams() = {};
    }

    QStringList told;
};

KADO_TEST_MAIN(tst_ActionBoundary)

#include "tst_ActionBoundary.moc"

/*
 * Checks that InfoDlg's message dialog is owned by the main window as its transient parent. It
 * also checks that, once the dialog closes, the window manager gives activation and keyboard focus
 * back to the main window's start button. A zero-delay timer reaches the dialog while InfoDlg is
 * still open, records its title and owner, then accepts it so InfoDlg returns.
 */
#include "data/TDM.h"
#include "tests/support/WindowManager.h"
#include "ui/TfrmDoalog.h"
#include "wizard/TfrmMain.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

// Runs on an Xvfb of its own (see tests/CMakeLists.txt) under a real window manager, which is
// what decides where the keyboard goes when a window closes.
class tst_WindowOwners : public QObject {
    Q_OBJECT

private slots:
    // The window manager must be running before any window is shown, since it decides activation.
    void initTestCase() { QVERIFY2(m_windowManager.waitUntilRunning(), "openbox did not start"); }

    void messageBelongsToTheMainWindowAndGivesTheKeyboardBack()
    {
        TDM dm;
        dm.openAllTables();
        TfrmMain frm(dm);
        frm.show();
        frm.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frm));
        // Focus starts on btnStart, so the last check shows that focus came back rather than never
        // leaving.
        QTRY_COMPARE(frm.focusWidget(), frm.btnStart);

        QString title;
        QWindow *owner = nullptr;
        // The timer can only fire once an event loop runs, which here is the loop inside InfoDlg;
        // the comparisons after InfoDlg depend on it having run there.
        QTimer::singleShot(0, this, [&] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<TfrmDoalog *>(window);
                if (!dialog || !dialog->isVisible())
                    continue;
                title = dialog->windowTitle();
                owner = dialog->windowHandle()->transientParent();
                dialog->accept();
            }
        });
        InfoDlg(QStringLiteral("Перевірка"));
        QCOMPARE(title, QString("КАДО 2014 - Інформація"));
        QCOMPARE(owner, frm.windowHandle());
        // QTRY because activation passes through the window manager and arrives later.
        QTRY_COMPARE(QApplication::activeWindow(), &frm);
        QCOMPARE(QApplication::focusWidget(), frm.btnStart);
    }

private:
    WindowManager m_windowManager;
};

QTEST_MAIN(tst_WindowOwners)
#include "tst_WindowOwners.moc"

#include "data/TDM.h"
#include "ui/TfrmDoalog.h"
#include "wizard/TfrmMain.h"

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

// Runs on an Xvfb of its own (see tests/CMakeLists.txt) under a real window manager, which is
// what decides where the keyboard goes when a window closes.
namespace {

// A window manager that follows the usual desktop conventions announces itself on the root
// window; until it has, windows are not managed.
bool windowManagerRunning()
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, std::strlen(name), name), nullptr);
    bool running = false;
    if (atom && atom->atom != XCB_ATOM_NONE) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_get_property_reply_t *property = xcb_get_property_reply(
            c, xcb_get_property(c, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
        running = property && xcb_get_property_value_length(property) == 4;
        std::free(property);
    }
    std::free(atom);
    xcb_disconnect(c);
    return running;
}

} // namespace

class tst_WindowOwners : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        QVERIFY2(m_windowManager.waitForStarted(), "openbox is not installed");
        QTRY_VERIFY_WITH_TIMEOUT(windowManagerRunning(), 10000);
    }

    void cleanupTestCase()
    {
        m_windowManager.terminate();
        m_windowManager.waitForFinished();
    }

    void messageBelongsToTheMainWindowAndGivesTheKeyboardBack()
    {
        TDM dm;
        dm.openAllTables();
        TfrmMain frm(dm);
        frm.show();
        frm.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frm));
        QTRY_COMPARE(frm.focusWidget(), frm.btnStart);

        QString title;
        QWindow *owner = nullptr;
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
        QTRY_COMPARE(QApplication::activeWindow(), &frm);
        QCOMPARE(QApplication::focusWidget(), frm.btnStart);
    }

private:
    QProcess m_windowManager;
};

QTEST_MAIN(tst_WindowOwners)
#include "tst_WindowOwners.moc"

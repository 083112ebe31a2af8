#include "game/widgets/TfrmTetris.h"

#include "tests/support/ScriptedRandom.h"
#include "tests/support/WindowManager.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

// The game window under a real window manager on an Xvfb of its own (see tests/CMakeLists.txt):
// a tool window of the window that opened it, which asks for no minimise button and, minimised
// all the same, comes back with its owner. openbox minimises a window's owner with it, so a
// minimised game used to leave the whole program hidden behind its modal window.
class tst_GameWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(m_windowManager.waitUntilRunning(), "openbox did not start"); }

    void gameWindowDoesNotStayMinimised()
    {
        QWidget owner;
        owner.resize(400, 300);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));

        bool shown = false;
        bool backTogether = false;
        QTimer::singleShot(0, this, [&] {
            auto *game = qobject_cast<TfrmTetris *>(QApplication::activeModalWidget());
            if (!game)
                return;
            shown = QTest::qWaitForWindowExposed(game);
            WindowManager::askToMinimise(*game);
            // The manager takes the windows down, and the game brings them back.
            QTest::qWait(300);
            backTogether = QTest::qWaitFor([&] {
                return game->windowHandle()->isExposed() && owner.windowHandle()->isExposed()
                       && !game->isMinimized() && !owner.isMinimized();
            });
            game->close();
        });
        TfrmTetris frm(std::make_unique<ScriptedRandom>(QVector<int>{1, 1, 1}), &owner);
        QCOMPARE(frm.windowType(), Qt::Tool);
        QCOMPARE(frm.windowFlags() & Qt::WindowMinimizeButtonHint, Qt::WindowFlags());
        frm.exec();

        QVERIFY(shown);
        QVERIFY(backTogether);
    }

private:
    WindowManager m_windowManager;
};

QTEST_MAIN(tst_GameWindow)
#include "tst_GameWindow.moc"

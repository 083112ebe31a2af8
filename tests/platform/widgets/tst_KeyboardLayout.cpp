#include "platform/widgets/KeyboardLayout.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include <X11/XKBlib.h>

// Runs on a real X server (see tests/CMakeLists.txt): the keymap is set with setxkbmap and the
// locked group is read back from the server.
class tst_KeyboardLayout : public QObject {
    Q_OBJECT

private:
    static unsigned lockedGroup()
    {
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        XkbStateRec state{};
        XkbGetState(x11->display(), XkbUseCoreKbd, &state);
        return state.locked_group;
    }

    static void setLayouts(const QString &layouts)
    {
        QCOMPARE(QProcess::execute("setxkbmap", {"-layout", layouts}), 0);
    }

private slots:
    void switchesToTheUkrainianGroup_data()
    {
        QTest::addColumn<QString>("layouts");
        QTest::addColumn<bool>("switched");
        QTest::addColumn<int>("group"); // -1: the group stays as it was
        QTest::newRow("second group") << "us,ua" << true << 1;
        QTest::newRow("third group") << "us,ru,ua" << true << 2;
        QTest::newRow("no Ukrainian layout") << "us,ru" << false << -1;
    }

    void switchesToTheUkrainianGroup()
    {
        QFETCH(QString, layouts);
        QFETCH(bool, switched);
        QFETCH(int, group);
        setLayouts(layouts);
        const unsigned before = lockedGroup();
        QCOMPARE(SwitchToUkrainianLayout(), switched);
        QTRY_COMPARE(lockedGroup(), group < 0 ? before : unsigned(group));
    }
};

QTEST_MAIN(tst_KeyboardLayout)
#include "tst_KeyboardLayout.moc"

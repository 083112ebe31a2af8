#include "app/Startup.h"

#include "ui/TfrmDoalog.h"
#include "platform/widgets/PrinterList.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

// Records the class of every window shown, in order, and closes the main window once it is up.
class ShownWindows final : public QObject {
public:
    QStringList shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            const QString name = watched->metaObject()->className();
            shown << name;
            if (name == "TfrmMain")
                QTimer::singleShot(0, static_cast<QWidget *>(watched), &QWidget::close);
        }
        return false;
    }
};

} // namespace

class tst_Startup : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        PrinterList::setSource({});
        TfrmDoalog::seams().respond = nullptr;
    }

    void refusingToGoOnWithoutPrinterEndsAtOnce()
    {
        PrinterList::setSource([] { return QStringList{"Microsoft XPS Document Writer"}; });
        QStringList questions;
        TfrmDoalog::seams().respond = [&](const QString &text, TfrmDoalog::Kind) {
            questions << text;
            return int(TfrmDoalog::ResultNo);
        };
        ShownWindows windows;
        qApp->installEventFilter(&windows);
        QCOMPARE(Startup::run(*qApp), 0);
        qApp->removeEventFilter(&windows);
        QCOMPARE(questions, QStringList{"На вашому робочому місці не встановлено жодного "
                                        "принтера!\nПродовжувати, незважаючи на це?"});
        QVERIFY(windows.shown.isEmpty());
    }

    void loadingScreenComesBeforeTheMainWindow_data()
    {
        QTest::addColumn<QStringList>("printers");
        QTest::addColumn<int>("questions");
        QTest::newRow("no printer, answered yes") << QStringList{} << 1;
        QTest::newRow("a real printer, no question") << QStringList{"HP LaserJet"} << 0;
    }

    void loadingScreenComesBeforeTheMainWindow()
    {
        QFETCH(QStringList, printers);
        QFETCH(int, questions);
        PrinterList::setSource([printers] { return printers; });
        int asked = 0;
        TfrmDoalog::seams().respond = [&](const QString &, TfrmDoalog::Kind) {
            ++asked;
            return int(TfrmDoalog::ResultYes);
        };
        ShownWindows windows;
        qApp->installEventFilter(&windows);
        QCOMPARE(Startup::run(*qApp), 0);
        qApp->removeEventFilter(&windows);
        QCOMPARE(asked, questions);
        QCOMPARE(windows.shown, (QStringList{"TfrmStart", "TfrmMain"}));
    }
};

QTEST_MAIN(tst_Startup)
#include "tst_Startup.moc"

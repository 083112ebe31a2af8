#include "pickers/PickerForm.h"
#include "platform/LinkOpener.h"
#include "preview/PdfSaving.h"
#include "tests/pickers/PickerFixture.h"
#include "tests/support/KadoTestMain.h"
#include "tests/support/PrivateCups.h"
#include "tests/support/WizardFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>

namespace {

// Ends the program when no action has been made for this long: the interface froze.
constexpr auto kFrozenAfter = std::chrono::seconds(30);

// What the monkey pastes now and then: the texts that once broke the card.
const QString kHostile[] = {
    QStringLiteral("Хре\n\n\n\n\nщатик"),       QStringLiteral("12\u202Eвул"),
    QStringLiteral("\u0001\u0007\u001B\u007F"), QStringLiteral("+380 67 123 45 67"),
    QStringLiteral("\U0001F600\U0001F600"),     QString(200, QLatin1Char('9')),
};

const Qt::Key kKeys[] = {Qt::Key_Tab,    Qt::Key_Backtab,  Qt::Key_Return,   Qt::Key_Up,
                         Qt::Key_Down,   Qt::Key_Left,     Qt::Key_Right,    Qt::Key_Space,
                         Qt::Key_Home,   Qt::Key_End,      Qt::Key_PageDown, Qt::Key_Escape,
                         Qt::Key_Delete, Qt::Key_Backspace};
const QString kCharacters = QStringLiteral("0123456789.;аШ");

// Watches from a thread of its own that the interface goes on making actions.
class Watchdog final {
public:
    Watchdog()
        : m_thread([this] { watch(); })
    {}
    ~Watchdog()
    {
        m_stop = true;
        m_thread.join();
    }
    void acted(std::string what)
    {
        std::lock_guard lock(m_mutex);
        m_last = std::move(what);
        ++m_actions;
    }
    long actions() const { return m_actions; }

private:
    void watch()
    {
        long seen = -1;
        auto since = std::chrono::steady_clock::now();
        while (!m_stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (m_actions != seen) {
                seen = m_actions;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > kFrozenAfter) {
                std::lock_guard lock(m_mutex);
                std::fprintf(stderr, "FROZEN after %ld actions, the last: %s\n", seen,
                             m_last.c_str());
                std::abort();
            }
        }
    }

    std::atomic<long> m_actions{0};
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::string m_last;
    std::thread m_thread;
};

// The window that takes input now: an open list, then a modal window, then the active one.
QWidget *inputWindow(QWidget *main)
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return main;
}

QList<QWidget *> clickable(QWidget *window)
{
    QList<QWidget *> found;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible() || !widget->isEnabled())
            continue;
        if (auto *view = qobject_cast<QAbstractItemView *>(widget))
            found << view->viewport();
        else if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QComboBox *>(widget)
                 || qobject_cast<QLineEdit *>(widget))
            found << widget;
    }
    return found;
}

std::string describe(const QWidget *widget)
{
    return (QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ')
            + widget->objectName())
        .toStdString();
}

// The process's home folder set to one of the test's own for a while: the print dialog offers
// printing into a file there.
class HomeAside final {
public:
    HomeAside()
        : m_saved(qgetenv("HOME"))
    {
        qputenv("HOME", m_home.path().toLocal8Bit());
    }
    ~HomeAside() { qputenv("HOME", m_saved); }
    QString path() const { return m_home.path(); }

private:
    QTemporaryDir m_home;
    QByteArray m_saved;
};

} // namespace

// Random keys and clicks, from a fixed seed, on the whole program for a while: windows open and
// close, pickers run modally, texts are pasted. Nothing may crash, freeze or fail unexpectedly.
// The time is shared among starting points along the steps, as random input seldom gets far.
class tst_Monkey : public QObject {
    Q_OBJECT

private slots:
    void randomKeysAndClicks_data()
    {
        QTest::addColumn<int>("startTag");
        // From step 300 the print flow runs for real: its previews, the print dialog on a
        // private print queue, and the save dialog writing into a folder of the test's own.
        QTest::newRow("from the start") << 100;
        QTest::newRow("from the address") << 210;
        QTest::newRow("printing for real") << 300;
    }

    void randomKeysAndClicks()
    {
        QFETCH(int, startTag);
        const int seconds = (qEnvironmentVariableIsSet("KADO_MONKEY_SECONDS")
                                 ? qEnvironmentVariableIntValue("KADO_MONKEY_SECONDS")
                                 : 60)
                            / 3;
        QStringList failures;
        KadoApplication::reportSeam() = [&failures](const QString &message) {
            failures << message;
        };
        LinkOpener::opener() = [](const QUrl &) { return true; };
        const bool printing = startTag == 300;
        PrivateCups cups;
        if (printing) {
            if (!PrivateCups::installed())
                QSKIP("cupsd is not installed");
            QString why;
            QVERIFY2(cups.start(&why), qPrintable(why));
            QVERIFY(cups.addPdfQueue());
        }
        const HomeAside home;
        PdfSaving::seams().openFile = [](const QUrl &) { return true; };
        Wizard w;
        w.dm.SaveDialogInitialDir = home.path();
        w.walkTo(startTag);
        if (printing)
            TfrmPreview::seams().show = nullptr;
        std::mt19937 random(20141 + startTag);
        const auto chance = [&random](int percent) {
            return std::uniform_int_distribution<int>(0, 99)(random) < percent;
        };
        const auto pick = [&random](int count) {
            return std::uniform_int_distribution<int>(0, count - 1)(random);
        };
        // Random answers, but the program is never closed: the monkey is to go on.
        TfrmDoalog::seams().respond = [&](const QString &text, TfrmDoalog::Kind) {
            if (text.contains(QStringLiteral("Завершити роботу?")))
                return int(TfrmDoalog::ResultNo);
            return chance(50) ? int(TfrmDoalog::ResultYes) : int(TfrmDoalog::ResultNo);
        };

        Watchdog watchdog;
        QElapsedTimer clock;
        clock.start();
        bool finished = false;
        QSet<int> stepsSeen;
        QSet<QString> windowsSeen;
        bool printStarted = !printing;
        std::function<void()> step;
        // Each action first asks for the next one: a timer whose action opened a modal window
        // is not fired again until that window closes, a new one is, inside the window's loop.
        step = [&] {
            if (clock.elapsed() > seconds * 1000) {
                watchdog.acted("closing");
                finished = closeOneWindow();
                if (!finished)
                    QTimer::singleShot(1, this, step);
                return;
            }
            QTimer::singleShot(1, this, step);
            if (!w.frm->isVisible())
                w.frm->show();
            stepsSeen.insert(w.frm->activeTag());
            QWidget *window = inputWindow(w.frm.get());
            windowsSeen.insert(QString::fromLatin1(window->metaObject()->className()));
            if (!printStarted) {
                // The flow opens its previews modally: this action returns when they close.
                printStarted = true;
                watchdog.acted("print");
                w.perform(QStringLiteral("print"));
                return;
            }
            act(window, watchdog, chance, pick);
        };
        QTimer::singleShot(0, this, step);
        QTRY_VERIFY_WITH_TIMEOUT(finished, (seconds + 120) * 1000);
        QList<int> steps = stepsSeen.values();
        std::sort(steps.begin(), steps.end());
        QStringList visited;
        for (int tag : steps)
            visited << QString::number(tag);
        QStringList windows = windowsSeen.values();
        windows.sort();
        qInfo("%ld actions in %lld s on the steps %s, in the windows %s", watchdog.actions(),
              clock.elapsed() / 1000, qPrintable(visited.join(QLatin1Char(' '))),
              qPrintable(windows.join(QLatin1Char(' '))));
        if (printing) {
            qInfo("saved %lld and printed %lld documents",
                  qlonglong(QDir(home.path()).entryList({"*.pdf"}, QDir::Files).size()),
                  qlonglong(cups.printedSinceStart().size()));
            QVERIFY(windowsSeen.contains(QStringLiteral("TfrmPreview")));
        }
        PdfSaving::seams() = {};
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    }

private:
    // One action on the window that takes input: a click somewhere on a control, a paste of a
    // hostile text, a character typed or a key pressed where the keyboard is.
    template <typename Chance, typename Pick>
    static void act(QWidget *window, Watchdog &watchdog, Chance &chance, Pick &pick)
    {
        // A file dialog is answered as a person would: a name typed, then saved or cancelled.
        // Random clicks there could browse out of the test's folder and delete what they find.
        if (auto *files = qobject_cast<QFileDialog *>(window)) {
            QWidget *focus = files->focusWidget() ? files->focusWidget() : files;
            if (chance(40) && qobject_cast<QLineEdit *>(focus)) {
                const QString typed(kCharacters[pick(int(kCharacters.size()))]);
                watchdog.acted("character " + typed.toStdString() + " to the file dialog");
                typeText(focus, typed);
            } else {
                const Qt::Key key = chance(70) ? Qt::Key_Return : Qt::Key_Escape;
                watchdog.acted("key " + std::to_string(key) + " to the file dialog");
                QTest::keyClick(focus, key);
            }
            return;
        }
        if (chance(45)) {
            const QList<QWidget *> targets = clickable(window);
            if (targets.isEmpty())
                return;
            QWidget *target = targets[pick(int(targets.size()))];
            const QPoint at(pick(qMax(1, target->width())), pick(qMax(1, target->height())));
            watchdog.acted("click on " + describe(target));
            QTest::mouseClick(target, Qt::LeftButton, {}, at);
            return;
        }
        QWidget *focus = window->focusWidget() ? window->focusWidget() : window;
        if (chance(10) && qobject_cast<QLineEdit *>(focus)) {
            QApplication::clipboard()->setText(kHostile[pick(int(std::size(kHostile)))]);
            watchdog.acted("paste into " + describe(focus));
            QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
            return;
        }
        if (chance(40)) {
            const QString typed(kCharacters[pick(int(kCharacters.size()))]);
            watchdog.acted("character " + typed.toStdString() + " to " + describe(focus));
            typeText(focus, typed);
            return;
        }
        const Qt::Key key = kKeys[pick(int(std::size(kKeys)))];
        watchdog.acted("key " + std::to_string(key) + " to " + describe(focus));
        QTest::keyClick(focus, key);
    }

    // Once the time is up, the windows left open are closed one an action, innermost first;
    // true once none is left.
    static bool closeOneWindow()
    {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            popup->close();
        } else if (QWidget *modal = QApplication::activeModalWidget()) {
            if (auto *picker = qobject_cast<PickerForm *>(modal))
                picker->btnCancel->click();
            else if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        } else {
            return true;
        }
        return false;
    }
};

KADO_TEST_MAIN(tst_Monkey)

#include "tst_Monkey.moc"

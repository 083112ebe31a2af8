/*
 * Tests the about box over a loaded data module: its fixed geometry, the version line, which
 * regional-centre link it shows for a place of residence, how both links open by mouse and
 * keyboard, the tab order and accessible names, the hand cursor while a link has the focus, and
 * the game opened from the picture. Each test builds its own AboutBox, which fills the record,
 * replaces LinkOpener's opener with one that records each URL, and shows the box until it is
 * active. Its destructor deletes the box before it clears the opener, so the box cannot open a
 * link once the recorder is gone.
 */
#include "wizard/TfrmAbout.h"

#include "data/TDM.h"
#include "game/widgets/TfrmTetris.h"
#include "platform/LinkOpener.h"
#include "tests/support/AccessibleProbe.h"
#include "tests/support/RecordFixture.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// A loaded data module whose record has the given place of residence (null for none), the box
// over it, shown and active, and every link opened remembered instead of reaching a browser.
struct AboutBox {
    // dm is declared before frm, so it is built first and destroyed last, and the box never
    // outlives the data it shows.
    TDM dm;
    std::unique_ptr<TfrmAbout> frm;
    // Each URL the box asks to open, in the order it was asked.
    QList<QUrl> opened;

    explicit AboutBox(const QVariant &place = QVariant())
    {
        dm.openAllTables();
        // A null QVariant leaves the record with no place of residence, which the regional-centre
        // tests use as the case before step 210.
        fillRecord(dm, {{"TerPlace", place}});
        // The replacement captures this, so it writes into this fixture until the destructor
        // clears it. Returning true reports each link as opened.
        LinkOpener::opener() = [this](const QUrl &url) {
            opened << url;
            return true;
        };
        frm = std::make_unique<TfrmAbout>(dm);
        frm->show();
        // A constructor cannot use QVERIFY, so qFatal stops the run instead; without an active
        // window the focus and key tests would test nothing.
        if (!QTest::qWaitForWindowActive(frm.get()))
            qFatal("the about box did not become active");
    }
    ~AboutBox()
    {
        // The box is deleted first so it cannot call the opener after it has been cleared.
        frm.reset();
        LinkOpener::opener() = nullptr;
    }
};

} // namespace

class tst_TfrmAbout : public QObject {
    Q_OBJECT

private slots:
    void layout()
    {
        AboutBox b;
        TfrmAbout &f = *b.frm;
        QCOMPARE(f.size(), QSize(337, 197));
        QVERIFY(f.windowFlags() & Qt::FramelessWindowHint);
        // Where each part stands on the box, in the box's own coordinates.
        const auto on = [&f](const QWidget *part) {
            // Maps each part's top-left corner into the box, so parts at any depth of nesting are
            // compared in one frame.
            return QRect(part->mapTo(&f, QPoint(0, 0)), part->size());
        };
        QCOMPARE(on(f.Shape1), QRect(0, 0, 337, 197));
        QCOMPARE(on(f.Shape2), QRect(8, 8, 68, 181));
        QCOMPARE(f.Shape2->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(on(f.imInfo), QRect(24, 24, 32, 32));
        // The caption box right of the band, the links under it, the button in the corner.
        const QRect caption = on(f.cxGroupBox1);
        QCOMPARE(caption.left(), 82);
        // QRect::right() is left plus width minus one, so this places the caption's right edge 8
        // px in from the box's edge.
        QCOMPARE(caption.right(), 337 - 8 - 1);
        QCOMPARE(caption.top(), 8);
        for (const QWidget *label : {f.cxLabel2, f.lbvi, f.cxLabel1})
            QVERIFY(caption.contains(on(label)));
        QVERIFY(on(f.cxLabel2).bottom() < on(f.lbvi).top());
        QVERIFY(on(f.lbvi).bottom() < on(f.cxLabel1).top());
        QCOMPARE(on(f.hlPortal).left(), 82);
        QVERIFY(on(f.hlPortal).top() > caption.bottom());
        // The same arithmetic for both axes: the button's bottom-right corner stands 8 px in from
        // the box's right and bottom edges.
        QCOMPARE(on(f.cxButton1).bottomRight(), QPoint(337 - 8 - 1, 197 - 8 - 1));
        QVERIFY(on(f.cxButton1).width() >= 73);
        QVERIFY(f.cxLabel2->text().startsWith("ПРОГРАМА\nстворення"));
        QVERIFY(f.hlPortal->text().endsWith(".example"));
    }

    // The links stand on the box's face as its text does: the corner of each link's box,
    // where no letter reaches, has the face's colour, not an editor's white.
    void linksStandOnTheBoxsFace()
    {
        // A place is given so that the regional link is shown and both links can be sampled.
        AboutBox b(QVariant("0500000000"));
        TfrmAbout &f = *b.frm;
        QVERIFY(f.hlRegCenter->isVisible());
        const QImage box = f.grab().toImage();
        const QColor face = f.Shape1->palette().color(QPalette::Window);
        for (const QLineEdit *link : {f.hlPortal, f.hlRegCenter}) {
            // geometry() is taken in the link's parent's coordinates; the point is then scaled by
            // the image's device pixel ratio, so it hits the same spot on a dense screen.
            const QPoint corner = link->geometry().bottomRight() - QPoint(2, 2);
            QCOMPARE(box.pixelColor(corner * box.devicePixelRatio()), face);
        }
    }

    void versionLine_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("line");
        QTest::newRow("the build's") << KADO_VERSION << "Версія 1.0.0.4";
        // An empty application version gives an empty line rather than the word for version with
        // nothing after it.
        QTest::newRow("none") << ""
                              << "";
    }

    void versionLine()
    {
        QFETCH(QString, version);
        QFETCH(QString, line);
        // The version is set before the fixture builds the box, so it is already in place when the
        // box fills its version line.
        QCoreApplication::setApplicationVersion(version);
        AboutBox b;
        QCOMPARE(b.frm->lbvi->text(), line);
        QVERIFY(b.frm->isVisible());
    }

    void regionalCentre_data()
    {
        QTest::addColumn<QVariant>("place");
        QTest::addColumn<QString>("address"); // empty: the link stays hidden
        QTest::addColumn<int>("centre");
        // The centre column is not read when the address is empty, so 0 there only fills the row.
        QTest::newRow("before step 210") << QVariant() << "" << 0;
        QTest::newRow("Сімферополь")
            << QVariant("0110100000") << "www.simferopol.rc-kado.example" << 9;
        QTest::newRow("a village of Крим")
            << QVariant("0120480401") << "www.simferopol.rc-kado.example" << 9;
        QTest::newRow("Вінницька область")
            << QVariant("0500000000") << "www.vinnytsia.rc-kado.example" << 5;
        QTest::newRow("no such region") << QVariant("9900000000") << "" << 0;
    }

    void regionalCentre()
    {
        QFETCH(QVariant, place);
        QFETCH(QString, address);
        QFETCH(int, centre);
        AboutBox b(place);
        QCOMPARE(b.frm->hlRegCenter->isVisible(), !address.isEmpty());
        // When the link is hidden, neither its text nor the centre is checked.
        if (address.isEmpty())
            return;
        QCOMPARE(b.frm->hlRegCenter->text(), address);
        // The data module's regional-centres table is left on the row it matched, so its RCID
        // shows which centre was chosen.
        QCOMPARE(b.dm.mdRegCenters.value("RCID").toInt(), centre);
    }

    void linksOpenInTheBrowser_data()
    {
        QTest::addColumn<bool>("regional");
        QTest::addColumn<QString>("url");
        QTest::newRow("portal") << false << "http://www.kado2014.example";
        QTest::newRow("regional centre") << true << "http://www.lviv.rc-kado.example";
    }

    void linksOpenInTheBrowser()
    {
        QFETCH(bool, regional);
        QFETCH(QString, url);
        // Both rows use the same place, so the regional link is shown whichever link is clicked.
        AboutBox b("4610100000");
        QLineEdit *link = regional ? b.frm->hlRegCenter : b.frm->hlPortal;
        QTest::mouseClick(link, Qt::LeftButton);
        // Exactly one URL is expected, with the http scheme added, so a single click opens its
        // link once and never twice.
        QCOMPARE(b.opened, QList<QUrl>{QUrl(url)});
    }

    void linksOpenByTheKeyboard_data()
    {
        QTest::addColumn<bool>("regional");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("url");
        // Enter and Space both open the portal; the regional link is checked with Enter only.
        QTest::newRow("portal, Enter")
            << false << int(Qt::Key_Return) << "http://www.kado2014.example";
        QTest::newRow("portal, Space")
            << false << int(Qt::Key_Space) << "http://www.kado2014.example";
        QTest::newRow("regional centre, Enter")
            << true << int(Qt::Key_Return) << "http://www.lviv.rc-kado.example";
    }

    void linksOpenByTheKeyboard()
    {
        QFETCH(bool, regional);
        QFETCH(int, key);
        QFETCH(QString, url);
        AboutBox b("4610100000");
        QLineEdit *link = regional ? b.frm->hlRegCenter : b.frm->hlPortal;
        link->setFocus();
        QTest::keyClick(link, Qt::Key(key));
        QCOMPARE(b.opened, QList<QUrl>{QUrl(url)});
        // The key opens the link without closing the box, so Enter on a focused link does not
        // press the default button.
        QVERIFY(b.frm->isVisible());
    }

    void tabGoesRoundAsTheBoxReads_data()
    {
        QTest::addColumn<QVariant>("place");
        QTest::addColumn<QStringList>("chain");
        QTest::newRow("no place yet")
            << QVariant() << QStringList{"Закрити", "Інформація", "Портал КАДО"};
        QTest::newRow("place chosen")
            << QVariant("4610100000")
            << QStringList{"Закрити", "Інформація", "Портал КАДО", "Сайт регіонального центру"};
    }

    void tabGoesRoundAsTheBoxReads()
    {
        QFETCH(QVariant, place);
        QFETCH(QStringList, chain);
        AboutBox b(place);
        // The regional link joins the chain only when a place is set.
        QCOMPARE(AccessibleProbe::tabChain(b.frm.get()), chain);
        // The names are joined and compared with an empty string, so a failure prints the names of
        // the unnamed controls.
        QCOMPARE(AccessibleProbe::unnamedControls(b.frm.get()).join(", "), QString());
        // The box itself is announced by its name when it opens.
        QCOMPARE(AccessibleProbe::nameOf(b.frm.get()), QString("Про програму"));
    }

    void enterOnThePictureOpensTheGame()
    {
        AboutBox b;
        TfrmAbout &f = *b.frm;
        bool gameShown = false;
        // Queued before the key is sent, so it runs inside the event loop of any modal window the
        // key opens. It records whether the game window is shown, then leaves the game through its
        // exit action so the key click can return.
        QTimer::singleShot(0, &f, [&] {
            auto *game = qobject_cast<TfrmTetris *>(QApplication::activeModalWidget());
            gameShown = game && game->isVisible();
            if (game)
                game->mnuExit->trigger();
        });
        // The focus is put on the picture so that Enter reaches it rather than the dialog's
        // default button.
        f.imInfo->setFocus();
        QTest::keyClick(f.imInfo, Qt::Key_Return);
        QVERIFY(gameShown);
    }

    void handCursorWhileALinkHasTheFocus()
    {
        AboutBox b("4610100000");
        TfrmAbout &f = *b.frm;
        // The override cursor is set only while a link has the focus, so none is set at the start.
        QVERIFY(!QApplication::overrideCursor());
        f.hlPortal->setFocus();
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
        f.hlRegCenter->setFocus();
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
        f.cxButton1->setFocus();
        QVERIFY(!QApplication::overrideCursor());
        f.hlPortal->setFocus();
        // Destroying the box while a link has the focus must also remove the override cursor.
        b.frm.reset();
        QVERIFY(!QApplication::overrideCursor());
    }

    void enterCloses()
    {
        AboutBox b;
        // The focus starts on a control where Enter accepts the dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!b.frm->isVisible());
        QCOMPARE(b.frm->result(), int(QDialog::Accepted));
    }

    void doubleClickOpensTheGame()
    {
        AboutBox b;
        TfrmAbout &f = *b.frm;
        bool gameShown = false;
        QTimer::singleShot(0, &f, [&] {
            auto *game = qobject_cast<TfrmTetris *>(QApplication::activeModalWidget());
            gameShown = game && game->isVisible();
            if (game)
                game->mnuExit->trigger();
        });
        QTest::mouseDClick(f.imInfo, Qt::LeftButton);
        QVERIFY(gameShown);
        QVERIFY(f.isVisible());
        // Once the game is closed, no game window is left behind as a child of the box.
        QVERIFY(f.findChildren<TfrmTetris *>().isEmpty());
    }
};

QTEST_MAIN(tst_TfrmAbout)
#include "tst_TfrmAbout.moc"

/*
 * Checks the real X11 backend on a display. The owner thread sleeps 2 s without handling events
 * while a watcher thread, on its own xcb connection, samples the screen every 100 ms. Each sample
 * finds the top-level window named "WaitNew", reads its opacity property and reads one screen
 * pixel inside it. The test expects the background colour in more than five samples and the
 * opacity rising to fully opaque. This shows that the window's own thread paints and fades the
 * window without the owner's event loop.
 */
#include "waitwindow/TCWindowThread.h"
#include "waitwindow/X11WaitWindow.h"

#include <QTest>

#include <xcb/xcb.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <thread>

// Runs on its own Xvfb (see tests/CMakeLists.txt). The owner's thread blocks for two seconds
// right after asking for the window; a watcher with a connection of its own meanwhile looks at
// the screen the way a person would.
namespace {

// One observation; found stays false when no wait window exists yet, and pixel holds RGB without
// alpha.
struct Sample {
    bool found = false;
    uint32_t opacity = 0;
    QRgb pixel = 0;
};

xcb_window_t findWaitWindow(xcb_connection_t *c, xcb_window_t root)
{
    // Only direct children of the root are searched. Each name is read up to 16 32-bit units and
    // must match exactly 7 bytes.
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree)
        return 0;
    xcb_window_t found = 0;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
        xcb_get_property_reply_t *name = xcb_get_property_reply(
            c, xcb_get_property(c, 0, children[i], XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 16),
            nullptr);
        if (name && xcb_get_property_value_length(name) == 7
            && std::memcmp(xcb_get_property_value(name), "WaitNew", 7) == 0)
            found = children[i];
        // xcb replies are allocated with malloc and released with free; free of a null reply does
        // nothing.
        std::free(name);
    }
    std::free(tree);
    return found;
}

Sample look(xcb_connection_t *c, xcb_screen_t *screen, xcb_atom_t opacityAtom, QPoint at)
{
    Sample sample;
    const xcb_window_t window = findWaitWindow(c, screen->root);
    if (!window)
        return sample;
    sample.found = true;
    xcb_get_property_reply_t *opacity = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, opacityAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    // The opacity property is one 32-bit CARDINAL; any other length leaves opacity at 0.
    if (opacity && xcb_get_property_value_length(opacity) == 4)
        sample.opacity = *static_cast<uint32_t *>(xcb_get_property_value(opacity));
    std::free(opacity);
    // A 1 x 1 image taken from the root reads the pixel as shown on screen. The mask drops the top
    // byte, leaving 24-bit RGB.
    xcb_get_image_reply_t *image =
        xcb_get_image_reply(c,
                            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root,
                                          int16_t(at.x()), int16_t(at.y()), 1, 1, ~0u),
                            nullptr);
    if (image && xcb_get_image_data_length(image) >= 4)
        sample.pixel = *reinterpret_cast<const uint32_t *>(xcb_get_image_data(image)) & 0xFFFFFF;
    std::free(image);
    return sample;
}

} // namespace

class tst_X11WaitWindow : public QObject {
    Q_OBJECT

private slots:
    void paintsAndFadesInWhileTheOwnerIsBlocked()
    {
        setWaitWindowBackendFactory([] { return std::make_unique<X11WaitWindow>(); });
        TCWindowThread wait;
        wait.setInterval(10);
        wait.setAlphaShow(true);
        wait.setColor(QColor(198, 198, 255));
        wait.setPercent(0);
        wait.setText(QStringLiteral("Завантаження довідника"));
        wait.setPosition(pwtDesigned);
        wait.setBoundsRect(QRect(300, 200, 285, 58));

        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        QVERIFY(!xcb_connection_has_error(c));
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        // The atom name comes from the backend, so the test reads the same property the window
        // sets.
        const char *name = X11WaitWindow::opacityAtomName();
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t opacityAtom = atom->atom;
        std::free(atom);

        QVector<Sample> samples;
        std::atomic<bool> watching{true};
        std::thread watcher([&] {
            // Only the watcher touches samples and the connection until join, so neither needs a
            // lock.
            while (watching) {
                // Inside the frame, between the icon and the text: the background colour.
                samples.append(look(c, screen, opacityAtom, QPoint(300 + 44, 200 + 4)));
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
        wait.setVisible(true);
        QThread::msleep(2000); // the owner is busy and pumps nothing
        watching = false;
        watcher.join();
        xcb_disconnect(c);

        int painted = 0;
        QVector<uint32_t> opacities;
        for (const Sample &s : std::as_const(samples)) {
            if (!s.found)
                continue;
            opacities << s.opacity;
            // rgb() carries alpha 0xFF in its top byte; subtracting it leaves the 24-bit colour
            // the masked pixel is compared with.
            if (s.pixel == QColor(198, 198, 255).rgb() - 0xFF000000u)
                ++painted;
        }
        QVERIFY2(painted > 5, qPrintable(QString::number(painted)));
        QVERIFY(opacities.size() > 5);
        QVERIFY(std::is_sorted(opacities.begin(), opacities.end()));
        // The first sample must be below full opacity and the last at 0xFFFFFFFF, so the fade was
        // seen while it was still rising.
        QVERIFY(opacities.first() < 0xFFFFFFFFu);
        QCOMPARE(opacities.last(), 0xFFFFFFFFu);
        wait.setVisible(false);
    }
};

QTEST_MAIN(tst_X11WaitWindow)
#include "tst_X11WaitWindow.moc"

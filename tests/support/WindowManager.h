#pragma once

#include <QProcess>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

// openbox on the test's own X server: what a real window manager decides about our windows
// (where the keyboard goes, which buttons a frame gets) is seen only under one.
class WindowManager {
public:
    WindowManager()
    {
        m_process.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    }
    ~WindowManager()
    {
        m_process.terminate();
        m_process.waitForFinished();
    }
    WindowManager(const WindowManager &) = delete;
    WindowManager &operator=(const WindowManager &) = delete;

    // Started and managing windows. openbox announces itself on the root window before it
    // takes windows in; a window of ours, framed, says it does.
    bool waitUntilRunning()
    {
        if (!m_process.waitForStarted())
            return false;
        return QTest::qWaitFor([] { return announced(); }, 10000) && probeWindowFramed();
    }

    // Asks the manager to minimise the window, as a taskbar or a key binding would.
    static void askToMinimise(const QWidget &window)
    {
        Connection c;
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = xcb_window_t(window.winId());
        message.type = c.atom("WM_CHANGE_STATE");
        message.data.data32[0] = XCB_ICCCM_WM_STATE_ICONIC_VALUE;
        xcb_send_event(c.c, 0, c.root(),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&message));
        xcb_flush(c.c);
    }

private:
    static constexpr uint32_t XCB_ICCCM_WM_STATE_ICONIC_VALUE = 3;

    struct Connection {
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        ~Connection() { xcb_disconnect(c); }
        bool ok() const { return !xcb_connection_has_error(c); }
        xcb_window_t root() const { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }
        xcb_atom_t atom(const char *name) const
        {
            xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
                c, xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name), nullptr);
            const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(reply);
            return atom;
        }
    };

    static bool announced()
    {
        Connection c;
        if (!c.ok())
            return false;
        const xcb_atom_t check = c.atom("_NET_SUPPORTING_WM_CHECK");
        if (check == XCB_ATOM_NONE)
            return false;
        xcb_get_property_reply_t *property = xcb_get_property_reply(
            c.c, xcb_get_property(c.c, 0, c.root(), check, XCB_ATOM_WINDOW, 0, 1), nullptr);
        const bool running = property && xcb_get_property_value_length(property) == 4;
        std::free(property);
        return running;
    }

    // A window mapped before the manager listens is never framed: each try maps a new one.
    static bool probeWindowFramed()
    {
        for (int attempt = 0; attempt < 20; ++attempt)
            if (framedWithin(500))
                return true;
        return false;
    }

    static bool framedWithin(int milliseconds)
    {
        Connection c;
        const xcb_window_t probe = xcb_generate_id(c.c);
        xcb_create_window(c.c, XCB_COPY_FROM_PARENT, probe, c.root(), 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_map_window(c.c, probe);
        xcb_flush(c.c);
        const bool framed = QTest::qWaitFor(
            [&] {
                xcb_query_tree_reply_t *tree =
                    xcb_query_tree_reply(c.c, xcb_query_tree(c.c, probe), nullptr);
                const bool reparented = tree && tree->parent != c.root();
                std::free(tree);
                return reparented;
            },
            milliseconds);
        xcb_destroy_window(c.c, probe);
        xcb_flush(c.c);
        return framed;
    }

    QProcess m_process;
};

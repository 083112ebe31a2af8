/*
 * Implements the wait window backend directly on an X server through xcb, on its own connection
 * per window. create opens the connection and builds an override-redirect window with a graphics
 * context and the opacity atom. present uploads frames in chunks and keeps the last one. pollInput
 * turns pointer events into queue messages and repaints on exposure.
 * installX11WaitWindowWhenAvailable makes this the backend only under the xcb platform.
 */
#include "waitwindow/X11WaitWindow.h"

#include "platform/MessageQueue.h"

#include <QGuiApplication>

#include <cstdlib>
#include <stdexcept>

namespace {

// Interning costs a round trip, and a failed request yields XCB_ATOM_NONE. xcb allocates the reply
// with malloc, so free releases it.
xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

} // namespace

X11WaitWindow::~X11WaitWindow()
{
    destroy();
}

void X11WaitWindow::create(const QRect &rect, int opacity)
{
    // A null display name makes xcb use the DISPLAY environment variable. Even a failed connection
    // must be released with xcb_disconnect.
    m_connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        m_connection = nullptr;
        throw std::runtime_error("cannot connect to the X server");
    }
    // Only the first screen is used.
    m_screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    m_window = xcb_generate_id(m_connection);
    // Values follow the mask's bit order: background pixel, override-redirect 1, event mask.
    // Override-redirect keeps the window manager from framing or placing the window.
    const uint32_t values[] = {m_screen->black_pixel, 1,
                               XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_BUTTON_PRESS
                                   | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION};
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, m_screen->root,
                      int16_t(rect.x()), int16_t(rect.y()), uint16_t(rect.width()),
                      uint16_t(rect.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      m_screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    const char title[] = "WaitNew";
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, sizeof title - 1, title);
    m_gc = xcb_generate_id(m_connection);
    xcb_create_gc(m_connection, m_gc, m_window, 0, nullptr);
    // The atom must be known before setOpacity runs, so it is interned before the first opacity is
    // set and before mapping.
    m_opacityAtom = atom(m_connection, opacityAtomName());
    setOpacity(opacity);
    xcb_map_window(m_connection, m_window);
    const uint32_t onTop[] = {XCB_STACK_MODE_ABOVE};
    // Raised above its siblings once it is mapped.
    xcb_configure_window(m_connection, m_window, XCB_CONFIG_WINDOW_STACK_MODE, onTop);
    xcb_flush(m_connection);
}

void X11WaitWindow::destroy()
{
    // With no connection this returns at once, so the destructor may follow an explicit destroy.
    if (!m_connection)
        return;
    xcb_free_gc(m_connection, m_gc);
    xcb_destroy_window(m_connection, m_window);
    xcb_flush(m_connection);
    xcb_disconnect(m_connection);
    m_connection = nullptr;
    m_window = 0;
}

void X11WaitWindow::move(const QRect &rect)
{
    const uint32_t values[] = {uint32_t(rect.x()), uint32_t(rect.y()), uint32_t(rect.width()),
                               uint32_t(rect.height())};
    xcb_configure_window(m_connection, m_window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                             | XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(m_connection);
}

void X11WaitWindow::setOpacity(int opacity)
{
    // The window manager's convention: 0xFFFFFFFF is opaque.
    const uint32_t value = uint32_t(qBound(0, opacity, 255) * 0x01010101u);
    // Multiplying by 0x01010101 repeats the byte in all four: 255 gives 0xFFFFFFFF, and 128 gives
    // 0x80808080.
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, m_opacityAtom,
                        XCB_ATOM_CARDINAL, 32, 1, &value);
    xcb_flush(m_connection);
}

void X11WaitWindow::present(const QImage &frame)
{
    // The converted frame is kept so an exposure can be repainted without a new frame from the
    // owner.
    m_lastFrame = frame.convertToFormat(QImage::Format_RGB32);
    // A 24-bit server takes 32-bit pixels in this order on little-endian machines, in rows
    // small enough for one request each batch.
    const int rowsPerRequest = qMax(1, int((xcb_get_maximum_request_length(m_connection) * 4 - 64)
                                           / uint32_t(m_lastFrame.bytesPerLine())));
    // The maximum request length is in 4-byte units, and 64 bytes are kept for the header. For
    // 65535 units and 1600-byte rows: (262140 - 64) / 1600 = 163 rows per request.
    for (int top = 0; top < m_lastFrame.height(); top += rowsPerRequest) {
        const int rows = qMin(rowsPerRequest, m_lastFrame.height() - top);
        xcb_put_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_window, m_gc,
                      uint16_t(m_lastFrame.width()), uint16_t(rows), 0, int16_t(top), 0,
                      m_screen->root_depth, uint32_t(rows * m_lastFrame.bytesPerLine()),
                      m_lastFrame.constScanLine(top));
    }
    xcb_flush(m_connection);
}

void X11WaitWindow::pollInput(MessageQueue &queue)
{
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        // The high bit marks events sent by other clients. Masking it treats them like server
        // events.
        switch (event->response_type & 0x7f) {
        case XCB_BUTTON_PRESS: {
            const auto *press = reinterpret_cast<xcb_button_press_event_t *>(event);
            queue.post({Msg::ButtonDown, 0, QPoint(press->root_x, press->root_y), {}});
            break;
        }
        case XCB_BUTTON_RELEASE: {
            const auto *release = reinterpret_cast<xcb_button_release_event_t *>(event);
            queue.post({Msg::ButtonUp, 0, QPoint(release->root_x, release->root_y), {}});
            break;
        }
        case XCB_MOTION_NOTIFY: {
            const auto *motion = reinterpret_cast<xcb_motion_notify_event_t *>(event);
            queue.post({Msg::MouseMove, 0, QPoint(motion->root_x, motion->root_y), {}});
            break;
        }
        case XCB_EXPOSE:
            // Before the first frame there is nothing to repaint.
            if (!m_lastFrame.isNull())
                present(m_lastFrame);
            break;
        default:
            break;
        }
        // Each event is allocated by xcb with malloc and must be freed.
        std::free(event);
    }
}

void installX11WaitWindowWhenAvailable()
{
    // Under any other platform plugin the factory is left unchanged, and the headless backend
    // stays.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        setWaitWindowBackendFactory([] { return std::make_unique<X11WaitWindow>(); });
}

#pragma once

#include "waitwindow/WaitWindowBackend.h"

#include <xcb/xcb.h>

// The wait window on an X server. The window's thread opens a connection of its own, so the
// window is painted, faded and dragged even while the program's main thread is blocked. The
// window is override-redirect: no border, above the others, never given the focus.
class X11WaitWindow final : public WaitWindowBackend {
public:
    ~X11WaitWindow() override;

    void create(const QRect &rect, int opacity) override;
    void destroy() override;
    void move(const QRect &rect) override;
    void setOpacity(int opacity) override;
    void present(const QImage &frame) override;
    void pollInput(MessageQueue &queue) override;

    // The name of the window-manager property that carries a window's opacity.
    static const char *opacityAtomName() { return "_NET_WM_WINDOW_OPACITY"; }

private:
    xcb_connection_t *m_connection = nullptr;
    xcb_screen_t *m_screen = nullptr;
    xcb_window_t m_window = 0;
    xcb_gcontext_t m_gc = 0;
    xcb_atom_t m_opacityAtom = 0;
    QImage m_lastFrame;
};

// Installs the X11 backend for new wait windows when the program runs on an X server.
void installX11WaitWindowWhenAvailable();

#include "X11Session.h"

#include <cstdlib>
#include <cstring>

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

xcb_connection_t* X11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* const reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_query_tree_reply_t* const tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    if (!tree) return XCB_WINDOW_NONE;
    const xcb_window_t root = tree->root;
    std::free(tree);
    return root;
}

std::vector<xcb_window_t> StackingOrder(xcb_connection_t* connection, xcb_window_t root)
{
    // Far more windows than a desktop shows at once.
    constexpr uint32_t MostWindows = 4096;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, root, Atom(connection, "_NET_CLIENT_LIST_STACKING"),
                         XCB_ATOM_WINDOW, 0, MostWindows);
    xcb_get_property_reply_t* const reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::vector<xcb_window_t> order;
    if (reply && reply->type == XCB_ATOM_WINDOW && reply->format == 32) {
        const auto* const windows = static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
        order.assign(windows, windows + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return order;
}

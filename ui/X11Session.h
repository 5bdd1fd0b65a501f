#pragma once
// The program's own requests to the X server, for what the window manager
// keeps and Qt does not read or write itself.

#include <vector>

#include <xcb/xcb.h>

// The X11 connection of the program, null on every other platform (the
// offscreen one too, which may answer for X11 without a server).
xcb_connection_t* X11Connection();

xcb_atom_t Atom(xcb_connection_t* connection, const char* name);

// The root window of the screen the window is on; none if the server does
// not know the window.
xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window);

// The windows the window manager manages on the root window's screen, bottom
// to top (_NET_CLIENT_LIST_STACKING); empty with a window manager that keeps
// no such list.
std::vector<xcb_window_t> StackingOrder(xcb_connection_t* connection, xcb_window_t root);

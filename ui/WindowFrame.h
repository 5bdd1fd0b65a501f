#pragma once
// Windows of this program have a fixed size and can never be maximised: the
// maximise button is removed, and any request to maximise (a window manager's
// double click on the title bar, a system menu entry, a state change asked for
// by code) is undone at once.

#include <QFont>
#include <QSize>
#include <Qt>

class QTabWidget;
class QWidget;

void MakeFixedWindow(QWidget* window, QSize size);

// The one font of body text in every window and message box. The Japanese
// family is named outright, so that no fallback search runs at start-up; the
// size is in pixels, the unit the fixed window sizes are given in.
QFont WindowFont();

// Tabs drawn as a row of buttons, the chosen one pressed in; the one design of
// every window whose tabs are buttons.
void DrawTabsAsButtons(QTabWidget* pages);

// A secondary window that is closed and shown again comes back where the user
// left it, not where the window manager would place a new window.
void KeepPlaceWhenHidden(QWidget* window);

// A secondary window: its own window, owned by the main window. The dialog
// type is what makes the X11 window manager see it as transient for its owner,
// so that it is minimised with it and kept above it; it stays modeless.
inline constexpr Qt::WindowFlags SecondaryWindowFlags = Qt::Dialog;

// Only the main window has a task-bar entry: on X11 the window asks the
// window manager to leave it off the task bar and the pager each time it is
// shown. Elsewhere this does nothing.
void KeepOffTheTaskBar(QWidget* window);

// Everything a secondary window is, once its controls exist: a fixed frame of
// the given size, its place kept while hidden, no task-bar entry, and the
// Alt-letter rules of a window without a menu bar.
void MakeSecondaryWindow(QWidget* window, QSize size);

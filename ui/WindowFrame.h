#pragma once
// Windows of this program have a fixed size and can never be maximised: the
// maximise button is removed, and any request to maximise (a window manager's
// double click on the title bar, a system menu entry, a state change asked for
// by code) is undone at once.

#include <QSize>

class QWidget;

void MakeFixedWindow(QWidget* window, QSize size);

// An Alt+letter that no accelerator of the window takes types nothing into a
// field and picks no entry of a list, where a plain letter would.
void IgnoreUnusedAltLetters(QWidget* window);

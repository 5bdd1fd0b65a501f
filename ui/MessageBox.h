#pragma once
// The program's one kind of message box: modal over the active window, the
// application title as caption, the critical icon and a single OK button.

#include <QString>

// The application title, which is also the caption of every message box.
QString ApplicationTitle();

void ShowErrorMessage(const QString& text);

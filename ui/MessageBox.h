#pragma once
// The program's one kind of message box: above every window of the program
// and modal to the whole program, the application title as caption, the critical icon and
// a single OK button without an icon of its own.

#include <QString>

// The application title, which is also the caption of every message box.
QString ApplicationTitle();

void ShowErrorMessage(const QString& text);

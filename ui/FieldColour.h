#pragma once
// How every window shows a field that the current choice does not read.

class QLineEdit;

// Enables or disables the field; a disabled field takes the button-face
// colour, an enabled one the window colour. The text stays.
void SetFieldEnabled(QLineEdit* field, bool enabled);

#pragma once
// The one typography of every window and message box: the body font, the
// height of a field, the width a result needs, and tabs drawn as buttons.

#include <QFont>
#include <QSize>
#include <QString>

class QLabel;
class QTabWidget;
class QWidget;

// The one font of body text in every window and message box. The Japanese
// family is named outright, so that no fallback search runs at start-up; the
// size is in pixels, the unit the fixed window sizes are given in.
QFont WindowFont();

// The font of the menu bar and its menus: the window font drawn without
// antialiasing. The menus' half-width katakana carry a separate voiced mark
// (ﾞ), which antialiasing at this size leaves as a faint grey dot beside its
// letter; drawn whole-pixel it is as dark and crisp as the letters.
QFont MenuFont();

// Tabs drawn as a row of buttons, the chosen one pressed in; the one design of
// every window whose tabs are buttons.
void DrawTabsAsButtons(QTabWidget* pages);

// The height of every field and unit list of every window: a line of the
// window font with the frame around it.
int FieldHeight();

// Gives every field and unit list of the window the one field height.
void SetFieldHeights(QWidget* window);

// The widest text a result field can be asked to show: a negative number of
// sixteen significant digits with a three-digit negative exponent, the
// longest text FloatToStr writes (22 characters).
QString WidestResultText();

// The width of a field that shows WidestResultText whole in the window
// font, with the field's frame and margins.
int ResultFieldWidth();

// The size QLabel::sizeHint gives the label, from one layout of its text where
// it is one line of plain text, or rich text without a shortcut letter, with
// no frame, margin or indent (sizeHint lays a text out three times, for its
// minimum size too, and rich text twice each time, without a width and again
// at the label's: at start-up, up to six shapings of a caption); any other
// label's sizeHint itself.
QSize CaptionSize(QLabel* label);

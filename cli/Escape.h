#pragma once
// A text of the user's that the program shows again, on a terminal or in a
// table cell, made safe: nothing in it can move the cursor, change colours or
// turn the direction of the text that follows it.

#include <string>
#include <string_view>

// Control characters (C0, DEL and C1) and bytes that are not valid UTF-8
// become escapes (\n, \t, \x1b, \xc2\x9b, \xff), the direction controls
// (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069) become
// <U+202E> and the like, as the windows' message boxes show them; every other
// character stays as it is. The backslash and the apostrophe become \\ and
// \' too, so that the text can stand between apostrophes.
std::string EscapeForMessage(std::string_view utf8);
// The same for a whole message, whose apostrophes and backslashes stay. A
// text escaped so comes out of it again unchanged.
std::string EscapeControls(std::string_view utf8);
// A cell of a table: as a whole message, but the tab and the line breaks
// stay, which each table format writes in its own way. Returns utf8 itself
// when nothing in it needs an escape, else its escaped copy in storage.
std::string_view EscapeForCell(std::string_view utf8, std::string& storage);

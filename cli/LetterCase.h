#pragma once
// Names that the command line reads whatever their letter case (commands'
// formats, the columns of an input file), compared in ASCII: the names are
// ASCII, and a letter outside it is never the same as another.

#include <string_view>

inline char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

inline bool SameIgnoringCase(std::string_view typed, std::string_view name)
{
    if (typed.size() != name.size()) return false;
    for (std::size_t i = 0; i < typed.size(); ++i)
        if (LowerAscii(typed[i]) != LowerAscii(name[i])) return false;
    return true;
}

inline bool StartsIgnoringCase(std::string_view text, std::string_view start)
{
    return text.size() >= start.size() && SameIgnoringCase(text.substr(0, start.size()), start);
}

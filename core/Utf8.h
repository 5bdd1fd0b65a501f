#pragma once
// UTF-8 <-> UTF-16 for the program's narrow texts: the messages of standard
// exceptions, and the command line's arguments and output.

#include <string>
#include <string_view>

// A byte that does not start or continue a valid sequence becomes U+FFFD.
std::u16string FromUtf8(std::string_view text);
// An unpaired surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

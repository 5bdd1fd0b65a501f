/*
 * Holds one decimal separator for the whole program, a full stop until SetDecimalSeparator
 * replaces it; SystemDecimalSeparator answers a full stop whatever has been set.
 */
#include "TextConversion.h"

#include "Exceptions.h"

namespace {
char16_t separator = u'.';
}

char16_t DecimalSeparator() { return separator; }
void SetDecimalSeparator(char16_t value) { separator = value; }
char16_t SystemDecimalSeparator() { return u'.'; }

long double StrToFloat(std::u16string_view text)
{
    throw EConvertError(u"'" + std::u16string(text) + u"' は浮動小数点数ではありません");
}

int StrToInt(std::u16string_view text)
{
    throw EConvertError(u"'" + std::u16string(text) + u"' は整数ではありません");
}

std::u16string FloatToStr(long double) { return u"0"; }

#pragma once
// Sets the decimal separator for one scope and puts the previous one back
// however the scope ends, also when a failed assertion or an error leaves it.

#include "TextConversion.h"

class DecimalSeparatorScope {
public:
    explicit DecimalSeparatorScope(char16_t separator) : saved_(DecimalSeparator())
    {
        SetDecimalSeparator(separator);
    }
    ~DecimalSeparatorScope() { SetDecimalSeparator(saved_); }
    DecimalSeparatorScope(const DecimalSeparatorScope&) = delete;
    DecimalSeparatorScope& operator=(const DecimalSeparatorScope&) = delete;

private:
    char16_t saved_;
};

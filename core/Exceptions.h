#pragma once
// The program's own error family: conversion errors and floating-point faults.
// It deliberately does not derive from std::exception: the error reports tell
// the two families apart, and a conversion error or a floating-point fault
// must never be caught as a standard exception.

#include <string>
#include <utility>

#include "Translation.h"
#include "Utf8.h"

class Exception {
public:
    explicit Exception(std::u16string message) : message_(std::move(message)) {}
    virtual ~Exception() = default;

    const std::u16string& Message() const noexcept { return message_; }

private:
    std::u16string message_;
};

// A text that is not a number of the required kind.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Floating-point faults: the arithmetic raises these at once instead of
// producing an infinity or a NaN (see FloatingPoint.h).
class EMathError : public Exception {
public:
    using Exception::Exception;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError(FromUtf8(i18n::translate("Exceptions", "不正な浮動小数点数演算命令")))
    {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError(FromUtf8(i18n::translate("Exceptions", "0 による浮動小数点数除算")))
    {}
};

class EOverflow : public EMathError {
public:
    EOverflow()
        : EMathError(FromUtf8(i18n::translate("Exceptions", "浮動小数点数のオーバーフロー")))
    {}
};

// A value that is not 0 but too small for the double format. The arithmetic
// itself never raises it; the readers of the winding design's fields do, so
// that a positive value is never taken as 0.
class EUnderflow : public EMathError {
public:
    EUnderflow()
        : EMathError(FromUtf8(i18n::translate("Exceptions", "浮動小数点数のアンダーフロー")))
    {}
};

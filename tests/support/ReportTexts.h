#pragma once
// The report texts that the user reads, as the tests of every front end expect
// them (UTF-8): the calculate handlers' own, the bisection's and the event
// loop's reports of the floating-point faults.

namespace report_texts {

inline constexpr const char* InvalidInput =
    "入力項目に有効な数値以外が入力されているか、何も入力されていない欄があります。";
inline constexpr const char* ZeroPitch = "ピッチは 0 を指定できません。";
inline constexpr const char* SameSign =
    "KaMath: TKaBisection<T>::bisection: function(initial_x1) and function(initial_x2) are same "
    "sign";
inline constexpr const char* ZeroDivide = "0 による浮動小数点数除算.";
inline constexpr const char* InvalidOperation = "不正な浮動小数点数演算命令.";
inline constexpr const char* Overflow = "浮動小数点数のオーバーフロー.";

}  // namespace report_texts

#pragma once
// The texts with which the program reports a failed calculation, in the
// language in use. Both front ends show these: the windows in a message box,
// spirelo-calc on stderr.

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "Exceptions.h"
#include "Translation.h"

namespace reports {

// What the calculate handlers of the main window and of the tool windows show
// for a conversion error, whichever field it came from.
inline std::string_view InvalidInput()
{
    return i18n::translate(
        "Reports",
        "入力項目に有効な数値以外が入力されているか、何も入力されていない欄があります。");
}

// What an inverse calculation on an exact model reports when no coil between
// the ends of its search gives the wanted inductance.
inline std::string_view NoCoilInSearchRange()
{
    return i18n::translate("Reports",
                           "探索範囲の中に、指定のインダクタンスになるコイルはありません。");
}

// What the square coil's inductance reports when its closed form, evaluated
// in the windows' precision, comes out zero or negative for a coil of
// positive dimensions: its terms cancel for a length far below the side.
inline std::string_view SquareFormulaCancels()
{
    return i18n::translate(
        "Reports", "長さが一辺に比べて短すぎるため、この計算式ではインダクタンスが求まりません。");
}

// The message of an error of the program's own family, with a full stop
// appended when the message is not empty and its last character's code is
// greater than that of ".".
std::u16string Standard(const Exception& error);

// What the event loop shows for an error that escaped a handler: the standard
// report for the program's own family, a generic text for anything else.
std::u16string OfEventLoop(std::exception_ptr error);

// What a calculate handler of the main window or of a tool window shows
// itself: a standard exception's own message, or the invalid-input message for
// a conversion error. Nothing for any other error, which goes on to the event
// loop (floating-point faults above all).
std::optional<std::u16string> OfCalculation(std::exception_ptr error);

// Who catches a failed calculation: its handler (the main window's and the
// tool windows'), or nothing before the event loop (the LC window's).
enum class Catching { Handler, EventLoop };

struct Report {
    bool byHandler;  // the handler shows it itself; else the event loop does
    std::u16string text;
};

// The report that a failure of a calculation caught as given gets.
Report Of(Catching catching, std::exception_ptr error);

// What start-up shows for an error that escapes it: the standard report for
// the program's own family, a standard exception's own message without a full
// stop, and an empty message for anything else.
std::u16string OfStartUp(std::exception_ptr error);

// A library error that stands for one of the program's floating-point faults
// (Boost.Math's overflow, domain and evaluation errors) as that fault, so that
// no library's own text reaches a report; any other error unchanged. The two
// reports above apply it first.
std::exception_ptr AsProgramFault(std::exception_ptr error);

}  // namespace reports

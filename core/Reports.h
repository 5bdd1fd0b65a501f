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
    return i18n::translate("Reports", "入力項目に有効な数値以外が入力されているか、何も入力されていない欄があります。");
}

// What an inverse calculation on an exact model reports when no coil between
// the ends of its search gives the wanted inductance.
inline std::string_view NoCoilInSearchRange()
{
    return i18n::translate("Reports", "探索範囲の中に、指定のインダクタンスになるコイルはありません。");
}

// What the square coil's inductance reports when its closed form, evaluated
// in the windows' precision, comes out zero or negative for a coil of
// positive dimensions: its terms cancel for a length far below the side.
inline std::string_view SquareFormulaCancels()
{
    return i18n::translate("Reports", "長さが一辺に比べて短すぎるため、この計算式ではインダクタンスが求まりません。");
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

// The texts of spirelo-calc's own reports, in English like its options; the
// window messages they quote stay as the windows show them.
namespace reports::commandline {

// How a failure line starts: "spirelo-calc: COMMAND: ", and, where one value
// is at fault, "--OPTION 'TEXT': " (the text already escaped).
std::string FailurePrefix(std::string_view command);
std::string ValuePrefix(std::string_view option, std::string_view escapedText);

// Calculations.
inline constexpr std::string_view NoCoilInSearchRange = "no coil in the search range gives this inductance";
inline constexpr std::string_view SearchDidNotConverge = "the search for a coil did not converge";
inline constexpr std::string_view NotPositive = "a dimension must be greater than 0";
inline constexpr std::string_view ResultNotANumber = "the result is not a number";
inline constexpr std::string_view ResultInfinite = "the result is infinite";
// The start of the bisection's own messages, which the inverse commands
// replace by one of the two texts above.
inline constexpr std::string_view BisectionMessageStart = "KaMath: TKaBisection<T>::bisection";
inline constexpr std::string_view BisectionSameSignEnd = "are same sign";

// Output.
std::string WriteFailed(std::string_view reason);

// The command line.
inline constexpr std::string_view NoCommand = "no command";
std::string UnknownCommand(std::string_view name);
std::string UnknownOption(std::string_view option);
std::string UnexpectedArgument(std::string_view escapedArgument);
std::string NeedsValue(std::string_view option);
std::string GivenTwice(std::string_view option);
std::string Missing(std::string_view option);
// Neither or both of two options of which exactly one is given.
std::string EitherOr(std::string_view first, std::string_view second);
// Both of two options of which at most one is given.
std::string NotBoth(std::string_view first, std::string_view second);
// Neither of two options of which at least one is given.
std::string OneOrBoth(std::string_view first, std::string_view second);
inline constexpr std::string_view TurnsOrPitch = "give either --turns or --pitch";
inline constexpr std::string_view ExactOnlyForSolenoid = "--exact is for the coil commands only";
std::string UnitChoice(std::string_view option, std::string_view choices);
inline constexpr std::string_view FormatChoice = "--format is csv, tsv or json";
std::string FlagTakesNoValue(std::string_view option);

// Ranges and tables.
inline constexpr std::string_view RangeShape = "a range is FROM:TO:STEP";
inline constexpr std::string_view RangeNumbers = "FROM, TO and STEP of a range must be numbers";
inline constexpr std::string_view RangeDirection = "the STEP of a range must lead from FROM to TO";
inline constexpr std::string_view RangeTooFine = "the STEP of a range is finer than the 15 digits a value is written with";
std::string TooManyRows(std::size_t limit);
std::string InRange(std::string_view option, std::string_view problem);

// --input.
std::string CannotRead(std::string_view file, std::string_view reason);
std::string InputUnknownColumn(std::string_view file, std::string_view column);
std::string InputRepeatedColumn(std::string_view file, std::string_view column);
std::string InputAlsoGiven(std::string_view file, std::string_view option);
std::string InputCellCount(std::string_view file, std::size_t line, std::size_t cells, std::size_t header);
inline constexpr std::string_view InputNoHeader = "the input has no header line";

// --design and --save.
std::string CannotWrite(std::string_view file, std::string_view reason);
std::string DesignHoldsIt(std::string_view option);
inline constexpr std::string_view SaveOneDesign = "--save keeps the design of one calculation: not with a range or a list";

}  // namespace reports::commandline

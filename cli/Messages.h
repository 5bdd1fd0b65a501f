#pragma once
// spirelo-calc's own messages (English, like its options). They live with
// the command line; the window messages they quote come from core/Reports.

#include <cstddef>
#include <string>
#include <string_view>

// The texts of spirelo-calc's own reports, in English like its options; the
// window messages they quote stay as the windows show them.
namespace reports::commandline {

// How a failure line starts: "spirelo-calc: COMMAND: ", and, where one value
// is at fault, "--OPTION 'TEXT': " (the text already escaped).
std::string FailurePrefix(std::string_view command);
std::string ValuePrefix(std::string_view option, std::string_view escapedText);

// Calculations.
inline constexpr std::string_view NoCoilInSearchRange =
    "no coil in the search range gives this inductance";
inline constexpr std::string_view SearchDidNotConverge = "the search for a coil did not converge";
inline constexpr std::string_view NotPositive = "a dimension must be greater than 0";
inline constexpr std::string_view ResultNotANumber = "the result is not a number";
inline constexpr std::string_view ResultInfinite = "the result is infinite";

// Output.
std::string WriteFailed(std::string_view reason);

// The command line. CLI11 words most of what it finds wrong itself (a
// choice, an option given twice or without its value); these are what it
// does not see (no command at all, the values a command lacks, typed or in a
// file) and the stray arguments, which CLI11 2.1.2 would list last first.
inline constexpr std::string_view NoCommand = "no command";
std::string UnknownCommand(std::string_view escapedName);
std::string UnknownOption(std::string_view escapedOption);
std::string UnexpectedArgument(std::string_view escapedArgument);
std::string Missing(std::string_view option);
// Neither or both of two options of which exactly one is given.
std::string EitherOr(std::string_view first, std::string_view second);
// Both of two options of which at most one is given.
std::string NotBoth(std::string_view first, std::string_view second);
// Neither of two options of which at least one is given.
std::string OneOrBoth(std::string_view first, std::string_view second);
inline constexpr std::string_view TurnsOrPitch = "give either --turns or --pitch";

// Ranges and tables.
inline constexpr std::string_view RangeShape = "a range is FROM:TO:STEP or FROM:TO:xN";
inline constexpr std::string_view RangeNumbers = "FROM, TO and STEP of a range must be numbers";
inline constexpr std::string_view RangeDirection = "the STEP of a range must lead from FROM to TO";
inline constexpr std::string_view RangeCount =
    "the N of a range FROM:TO:xN must be a whole number from 2";
inline constexpr std::string_view RangeLogarithmic =
    "FROM and TO of a range FROM:TO:xN must both be above 0";
inline constexpr std::string_view RangeTooFineLogarithmic =
    "the values of a range FROM:TO:xN lie closer than the 15 digits a value is written with";
inline constexpr std::string_view RangeTooFine =
    "the STEP of a range is finer than the 15 digits a value is written with";
std::string TooManyRows(std::size_t limit);
std::string InRange(std::string_view option, std::string_view problem);

// --input.
std::string CannotRead(std::string_view file, std::string_view reason);
std::string InputUnknownColumn(std::string_view file, std::string_view column);
std::string InputRepeatedColumn(std::string_view file, std::string_view column);
std::string InputAlsoGiven(std::string_view file, std::string_view option);
std::string InputCellCount(std::string_view file, std::size_t line, std::size_t cells,
                           std::size_t header);
// A column whose name gives a unit other than the one its unit option gives.
std::string InputUnitDiffers(std::string_view file, std::string_view column,
                             std::string_view option, std::string_view unit);
// A record longer than the input may hold, on the line where it begins.
std::string InputLineTooLong(std::string_view file, std::size_t line);
inline constexpr std::string_view InputNoHeader = "the input has no header line";

// --design and --save.
std::string CannotWrite(std::string_view file, std::string_view reason);
inline constexpr std::string_view SaveOneDesign =
    "--save keeps the design of one calculation: not with a range or a list";

}  // namespace reports::commandline

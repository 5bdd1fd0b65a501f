#include "Messages.h"

namespace reports::commandline {

namespace {

std::string Option(std::string_view option) { return "--" + std::string(option); }

}  // namespace

std::string FailurePrefix(std::string_view command)
{
    return "spirelo-calc: " + std::string(command) + ": ";
}

std::string ValuePrefix(std::string_view option, std::string_view escapedText)
{
    return Option(option) + " '" + std::string(escapedText) + "': ";
}

std::string WriteFailed(std::string_view reason)
{
    return "spirelo-calc: cannot write the output: " + std::string(reason);
}

std::string UnknownCommand(std::string_view escapedName)
{
    return "unknown command '" + std::string(escapedName) + "'";
}
std::string UnknownOption(std::string_view escapedOption)
{
    return "unknown option " + std::string(escapedOption);
}
std::string UnexpectedArgument(std::string_view escapedArgument)
{
    return "unexpected argument '" + std::string(escapedArgument) + "'";
}
std::string Missing(std::string_view option) { return "missing " + Option(option); }
std::string EitherOr(std::string_view first, std::string_view second)
{
    return "give either " + Option(first) + " or " + Option(second);
}
std::string NotBoth(std::string_view first, std::string_view second)
{
    return "give " + Option(first) + " or " + Option(second) + ", not both";
}
std::string OneOrBoth(std::string_view first, std::string_view second)
{
    return "give " + Option(first) + ", " + Option(second) + " or both";
}

std::string TooManyRows(std::size_t limit)
{
    return "a table may have at most " + std::to_string(limit) + " rows";
}
std::string InRange(std::string_view option, std::string_view problem)
{
    return Option(option) + ": " + std::string(problem);
}

std::string CannotRead(std::string_view file, std::string_view reason)
{
    return "cannot read " + std::string(file) + ": " + std::string(reason);
}
std::string CannotWrite(std::string_view file, std::string_view reason)
{
    return "cannot write " + std::string(file) + ": " + std::string(reason);
}
std::string InputUnknownColumn(std::string_view file, std::string_view column)
{
    return std::string(file) + ": no option of this command is called '" + std::string(column) +
           "'";
}
std::string InputRepeatedColumn(std::string_view file, std::string_view column)
{
    return std::string(file) + ": the column '" + std::string(column) + "' comes twice";
}
std::string InputAlsoGiven(std::string_view file, std::string_view option)
{
    return Option(option) + " is given both on the command line and in " + std::string(file);
}
std::string InputCellCount(std::string_view file, std::size_t line, std::size_t cells,
                           std::size_t header)
{
    return std::string(file) + ":" + std::to_string(line) + ": " + std::to_string(cells) +
           " cells where the header has " + std::to_string(header);
}
std::string InputUnitDiffers(std::string_view file, std::string_view column,
                             std::string_view option, std::string_view unit)
{
    return std::string(file) + ": the column '" + std::string(column) +
           "' is in another unit than " + Option(option) + " " + std::string(unit);
}
std::string InputLineTooLong(std::string_view file, std::size_t line)
{
    return std::string(file) + ":" + std::to_string(line) + ": line too long";
}

}  // namespace reports::commandline

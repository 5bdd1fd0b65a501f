// spirelo-calc: the windows' calculations from the command line.
#include <iostream>

#include "SpireloCalc.h"
#include "TextConversion.h"

int main(int argc, char** argv)
{
    // Numbers are read and written with the decimal separator of the user's
    // locale, as in the windows.
    SetDecimalSeparator(SystemDecimalSeparator());
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return RunSpireloCalc(arguments, std::cout, std::cerr);
}

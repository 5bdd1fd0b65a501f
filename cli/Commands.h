#pragma once
// The commands of spirelo-calc: one for every calculation of the windows. Each
// reads its options by the rules of the window field it stands for, in the
// window's order, and gives the text that the window's result field shows.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "FieldText.h"

// How a value option is read: the field rule of the window field it mirrors.
enum class Reading {
    Millimetres,      // a length, pitch or side field
    Diameter,         // a diameter field, read as a radius
    RealTurns,        // the main window's turns (a real number)
    WholeTurns,       // the tool windows' given turns (a whole number)
    WithUnit,         // a value with a unit list
};

struct ValueOption {
    std::string_view name;        // the option without "--"
    Reading reading;
    std::string_view unitOption;  // for Reading::WithUnit: the option naming its unit
};

struct UnitOption {
    std::string_view name;
    UnitKind kind;
};

// The result: its column name and how its unit is told.
struct ResultColumn {
    std::string_view name;        // "inductance", "turns", "pitch", …
    std::string_view fixedUnit;   // "mm", or empty (turns) when no unit option
    std::string_view unitOption;  // the option whose unit the result is shown in
};

// The texts of one calculation, by option name.
class Inputs {
public:
    void Set(std::string_view option, std::u16string text);
    void SetUnit(std::string_view option, int index);

    bool Has(std::string_view option) const;
    const std::u16string& Text(std::string_view option) const;
    int Unit(std::string_view option) const;

    bool exact = false;

private:
    struct Entry {
        std::string_view option;
        std::u16string text;
    };
    std::vector<Entry> texts_;
    std::vector<std::pair<std::string_view, int>> units_;
};

enum class Catching {
    Handler,    // the main window and the tool windows: own message, invalid input
    EventLoop,  // the LC window: nothing caught, the event loop's report
};

struct Command {
    std::string_view name;
    std::string_view summary;
    std::vector<ValueOption> values;  // in the window's reading order
    bool turnsOrPitch;                // "turns" and "pitch" are alternatives
    std::vector<UnitOption> units;
    ResultColumn result;
    Catching catching;
    bool exact;                       // takes --exact
    std::u16string (*calculate)(const Inputs&);
};

std::span<const Command> Commands();
const Command* FindCommand(std::string_view name);

// The result text, or the message that the window would show.
struct Outcome {
    bool ok;
    std::u16string text;
};
Outcome Calculate(const Command& command, const Inputs& inputs);

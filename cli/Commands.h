#pragma once
// The commands of spirelo-calc: one for every calculation of the windows. Each
// runs the sheet's calculation of its name with its options as the fields
// (read by the rules of the window field each stands for, in the window's
// order) and gives the text that the window's result field shows.

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FieldText.h"
#include "Fields.h"
#include "Reports.h"
#include "Sheet.h"

struct Request;

// How a value option is read: the field rule of the window field it mirrors.
enum class Reading {
    Millimetres,  // a length, pitch or side field
    Diameter,     // a diameter field, read as a radius
    RealTurns,    // the main window's turns (a real number)
    WholeTurns,   // the tool windows' given turns (a whole number)
    WithUnit,     // a value with a unit list
    Length,       // a length in the entry of a length list (mm, in, mil): a dimension
    Text,         // read by the calculation alone (a gauge name, a grade, an empty default)
};

// The options are the sheet's fields: an option's name (without "--") is
// its field's.
struct ValueOption {
    sheet::Field name;
    Reading reading;
    sheet::Field unitOption;          // the option naming its unit, for Reading::WithUnit and
                                      // Length, and for a Reading::Text in a unit list
    bool optional = false;            // may be left out (the calculation has a default)
    std::string_view meaning = {};    // the help's text, where the reading does not tell it
    std::string_view fixedUnit = {};  // the unit a Reading::Text's column names ("mm"), if any
};

struct UnitOption {
    sheet::Field name;
    UnitKind kind;
};

// The result: its column name and how its unit is told.
struct ResultColumn {
    std::string_view name;       // the quantity found, by its field (inductance, turns, …)
    std::string_view fixedUnit;  // "mm", or empty (turns) when no unit option
    sheet::Field unitOption;     // the option whose unit the result is shown in
};

// One field of a result of several columns: its text in CSV and TSV, and its
// JSON value as written (a number, null, a text or a list).
struct NamedField {
    std::string_view name;
    std::string text;
    std::string json;
};

// The texts of one calculation, under their options (the sheet's fields),
// and what the calculations of one run share: a table keeps one Inputs for
// all its rows, and with it the last solenoid's coefficient.
class Inputs : public sheet::Fields {
public:
    bool exact = false;
    mutable sheet::Context context;
};

// Who reports a failed calculation: its handler (the main window and the tool
// windows: own message, invalid input) or the event loop (the LC window).
using Catching = reports::Catching;

struct Command {
    std::string_view name;
    std::string_view summary;
    std::vector<ValueOption> values;  // in the window's reading order
    bool turnsOrPitch;                // turns and pitch are alternatives
    std::vector<UnitOption> units;
    ResultColumn result;
    Catching catching;
    bool exact;  // takes --exact
    std::u16string (*calculate)(const Inputs&);

    // Pairs of options of which exactly one is given (besides --turns and
    // --pitch of turnsOrPitch). These and the two below hold for the values
    // typed and those of an input file alike, and are checked for both at
    // once (IncompleteValues), not by CLI11.
    std::vector<std::pair<sheet::Field, sheet::Field>> alternatives = {};
    // Pairs of options of which at most one is given, and pairs of which at
    // least one is.
    std::vector<std::pair<sheet::Field, sheet::Field>> exclusive = {};
    std::vector<std::pair<sheet::Field, sheet::Field>> oneOrBoth = {};
    // A result of several columns (the winding) instead of one: the columns
    // for the options given and the units chosen, and every field one
    // calculation gives, by name (the columns pick theirs). calculate is then
    // unused.
    std::vector<std::string> (*resultColumns)(const std::vector<std::string_view>& given,
                                              const Inputs& units) = nullptr;
    std::vector<NamedField> (*calculateFields)(const Inputs&) = nullptr;
    // What the help says of those columns, after their list.
    std::string_view resultNotes = {};
    // Takes --design FILE (the values and units from a design file) and
    // --save FILE (the design of its one calculation into a file).
    bool designFile = false;
    // Takes --input FILE (one calculation per line of a file).
    bool inputFile = true;
    // A command that runs in a way of its own (a search whose result is a
    // table of its own rows) instead of one calculation per row.
    int (*run)(const Request& request, std::ostream& out, std::ostream& err) = nullptr;
};

std::span<const Command> Commands();
const Command* FindCommand(std::string_view name);

// The result text, or the message that the window would show.
struct Outcome {
    // What a failed search for a coil means for the user, told by the
    // error's type; the message of the window stays as it is.
    enum class Failure { Other, NoCoilInRange, SearchDidNotConverge };

    bool ok;
    std::u16string text;
    // The option whose reading failed; none on success and when the
    // calculation failed after reading every option.
    sheet::Field field = {};
    std::vector<NamedField> fields = {};  // a result of several columns
    Failure failure = Failure::Other;
};
Outcome Calculate(const Command& command, const Inputs& inputs);

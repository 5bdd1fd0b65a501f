#include "FieldText.h"

#include <iterator>

#include "TextConversion.h"

namespace {

constexpr double millimetre = 0.001;

// The length list's entries (mm, in, mil) in millimetres, as their texts read.
constexpr long double millimetresPer[] = {1.0L, 25.4L, 0.0254L};

long double MillimetresPer(int index)
{
    return index > 0 && index < int(std::size(millimetresPer)) ? millimetresPer[index]
                                                               : millimetresPer[0];
}

}  // namespace

const UnitList& UnitsOf(UnitKind kind)
{
    static const UnitList inductance{
        {{{u"mH", 0.001, 1000.0}, {u"\u03BCH", 1e-6, 1e6}, {u"nH", 1e-9, 1e9}}}, 1};
    static const UnitList capacitance{
        {{{u"\u03BCF", 1e-6, 1e6}, {u"nF", 1e-9, 1e9}, {u"pF", 1e-12, 1e12}}}, 2};
    static const UnitList frequency{
        {{{u" Hz", 1.0, 1.0}, {u"kHz", 1000.0, 0.001}, {u"MHz", 1e6, 1e-6}}}, 1};
    static const UnitList length{{{{u"mm", 0.001, 1000.0},
                                   {u"in", 0.0254, 1.0 / 0.0254},
                                   {u"mil", 0.0000254, 1.0 / 0.0000254}}},
                                 0};
    switch (kind) {
    case UnitKind::Inductance:
        return inductance;
    case UnitKind::Capacitance:
        return capacitance;
    case UnitKind::Frequency:
        return frequency;
    case UnitKind::Length:
        return length;
    }
    return inductance;
}

namespace {

const UnitEntry& EntryOf(UnitKind kind, int index)
{
    const UnitList& list = UnitsOf(kind);
    if (index < 0 || index >= int(list.entries.size())) index = list.initialIndex;
    return list.entries[std::size_t(index)];
}

}  // namespace

double InputFactor(UnitKind kind, int index) { return EntryOf(kind, index).inputFactor; }
double DisplayFactor(UnitKind kind, int index) { return EntryOf(kind, index).displayFactor; }

namespace fieldtext {

Extended Real(std::u16string_view text) { return StrToFloat(text); }

double WholeNumber(std::u16string_view text) { return StrToInt(text); }

double FromMillimetres(Extended millimetres) { return (millimetres * millimetre).ToDouble(); }

double Millimetres(std::u16string_view text) { return FromMillimetres(Real(text)); }

double FromLength(Extended typed, int index)
{
    return FromMillimetres(typed * MillimetresPer(index));
}

double Length(std::u16string_view text, int index) { return FromLength(Real(text), index); }

double LengthIn(double metres, int index)
{
    return static_cast<double>(LengthInExtended(metres, index));
}

long double LengthInExtended(double metres, int index)
{
    return metres * 1000.0L / MillimetresPer(index);
}

double DiameterAsRadius(std::u16string_view text)
{
    return ((Real(text) * 0.5) * millimetre).ToDouble();
}

double WithUnit(std::u16string_view text, UnitKind kind, int index)
{
    return (Real(text) * InputFactor(kind, index)).ToDouble();
}

std::u16string Result(Extended value, double factor)
{
    return FloatToStr((value * factor).ToDouble());
}

std::u16string Result(double si, UnitKind kind, int index)
{
    return Result(si, DisplayFactor(kind, index));
}

}  // namespace fieldtext

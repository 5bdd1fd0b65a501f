/*
 * Reads input fields as numbers, runs a coil model, an inverse solver or a resonance formula on
 * them, and returns the value with its display text. The Calculation constants at the end bind a
 * name and a way of catching to one of the functions here, which runs when the constant is called
 * with fields and a context. The order in which a function reads its fields decides which bad one
 * is reported, so the reads must keep their order. Solenoid hands the context's remembered
 * coefficient to its model; the square coil and the inverses look only at the context's switches,
 * and the resonance formulas ignore it.
 */
#include "Sheet.h"

#include <cmath>

#include "Inverses.h"
#include "KaInductanceCalculator.h"
#include "KaInductanceCalculator_Square.h"
#include "KaSquareInductance.h"
#include "KaLCTank.h"
#include "KaSolenoidInductance.h"

namespace sheet {

double Context::Nagaoka(double coilRadius, double coilLength)
{
    // -0 and +0 are different coils: their faults differ.
    if (!known_ || coilRadius != radius_ || coilLength != length_ ||
        std::signbit(coilRadius) != std::signbit(radius_) ||
        std::signbit(coilLength) != std::signbit(length_)) {
        // Set again only once Calculate has returned, so after a throw the next call computes
        // anew, even for the size that was held before.
        known_ = false;
        TKaNagaokaCoefficient<double> coefficient;
        coefficient.SetRadius(coilRadius);
        coefficient.SetLength(coilLength);
        coefficient_ = coefficient.Calculate();
        radius_ = coilRadius;
        length_ = coilLength;
        known_ = true;
    }
    return coefficient_;
}

namespace {

using reports::Catching;

// The windows' coefficient, remembered in the calculation's context across
// the rows of a table.
struct ContextNagaoka {
    // Not owned: the context must outlive the model that carries this.
    Context* context;
    double operator()(double radius, double length) const
    {
        return context->Nagaoka(radius, length);
    }
};

Answer InductanceAnswer(double inductance, const Fields& in)
{
    return {inductance, fieldtext::Result(inductance, UnitKind::Inductance, in.Unit(Field::unit))};
}

// The cross-section is already in the model; the length, then the turns or
// the pitch.
template <class Model>
Answer Forward(Model& model, const Fields& in)
{
    // Read before the winding, so a bad length fails first. When turns are set, the pitch is not
    // read at all.
    const double length = in.Millimetres(Field::length);
    if (in.Has(Field::turns))
        model.SetLengthAndTurns(length, in.Real(Field::turns).ToDouble());
    else
        model.SetLengthAndPitch(length, in.NonZeroPitch(Field::pitch));
    return InductanceAnswer(model.Calculate(), in);
}

Answer Solenoid(const Fields& in, Context& context)
{
    const double radius = in.DiameterAsRadius(Field::diameter);
    if (context.exact) {
        ExactInductanceCalculator<double> model;
        model.SetRadius(radius);
        return Forward(model, in);
    }
    // Going through the context lets consecutive rows with the same radius and length share one
    // coefficient, though each row builds a new model.
    SolenoidInductance<double, ContextNagaoka> model(ContextNagaoka{&context});
    model.SetRadius(radius);
    return Forward(model, in);
}

Answer Square(const Fields& in, Context& context)
{
    const double side = in.Millimetres(Field::side);
    if (context.exact) {
        ExactInductanceCalculator_Square<double> model;
        model.SetSide(side);
        return Forward(model, in);
    }
    TKaInductanceCalculator_Square<double> model;
    model.SetSide(side);
    Answer answer = Forward(model, in);
    // Concerns the windows' model only, as the exact branch has returned by now. Forward does not
    // hand back its winding, so it is read again by the same choice, turns before pitch.
    if (context.refuseNonPositiveSquare) {
        const double winding =
            in.Has(Field::turns) ? in.Real(Field::turns).ToDouble() : in.Millimetres(Field::pitch);
        RefuseCancelledSquareInductance(answer.value, side, in.Millimetres(Field::length), winding);
    }
    return answer;
}

// A tool window's tab. The winding is the turns when they are set and the
// table can find the sought quantity from them, else the pitch.
template <class Table>
Answer FindInverse(const Fields& in, Shape shape, Sought sought)
{
    const bool solenoid = shape == Shape::Solenoid;
    // A lambda, so that the size is read only when it is given. When it is the sought quantity,
    // its field is left alone.
    const auto readSize = [&] {
        return solenoid ? in.DiameterAsRadius(Field::diameter) : in.Millimetres(Field::side);
    };
    const double inductance = in.WithUnit(Field::inductance, UnitKind::Inductance, Field::unit);
    // first is the known length when the size is sought, else the size. second is then the length
    // when turns or pitch are sought, and the winding otherwise; given tells the table which of
    // these it is.
    const double first = sought == Sought::Size ? in.Millimetres(Field::length) : readSize();
    Given given = Given::Length;
    double second = 0;
    if (sought == Sought::Turns || sought == Sought::Pitch) {
        second = in.Millimetres(Field::length);
    } else if (in.Has(Field::turns) && SolveOf<Table>(shape, sought, Given::Turns)) {
        given = Given::Turns;
        second = in.WholeNumber(Field::turns);
    } else {
        given = Given::Pitch;
        second = in.Millimetres(Field::pitch);
    }
    const Extended found = SolveOf<Table>(shape, sought, given)(inductance, first, second);
    // The size is shown as the dimension that the user types: a diameter is twice the radius.
    const Extended shown = sought == Sought::Size && solenoid ? found * 2 : found;
    // The text is made from the Extended value, before the rounding to double. A found radius of
    // 0.01 m has become a diameter of 0.02 m and is shown as 20 mm; turns are not scaled.
    return {shown.ToDouble(), fieldtext::Result(shown, sought == Sought::Turns ? 1.0 : 1000.0)};
}

// The sought quantity is a template argument so that each instance has the plain signature that
// Calculation's function pointer takes.
template <Sought sought>
Answer SolenoidInverse(const Fields& in, Context& context)
{
    if (context.exact)
        return FindInverse<SolenoidInverses<ExactInductanceCalculator<double>>>(in, Shape::Solenoid,
                                                                                sought);
    return FindInverse<WindowInverses>(in, Shape::Solenoid, sought);
}

template <Sought sought>
Answer SquareInverse(const Fields& in, Context& context)
{
    if (context.exact)
        return FindInverse<SquareInverses<ExactInductanceCalculator_Square<double>>>(
            in, Shape::Square, sought);
    return FindInverse<WindowInverses>(in, Shape::Square, sought);
}

template <const Row& first, const Row& second, const Row& result, double (*formula)(double, double)>
Answer Resonance(const Fields& in, Context&)
{
    // Separate statements fix the reading order, which would be unspecified between the arguments
    // of one call. The formula must take its parameters in the order of the rows.
    const double a = in.WithUnit(first.name, first.kind, first.unit);
    const double b = in.WithUnit(second.name, second.kind, second.unit);
    // A negative L × C gives a quiet NaN from the square root, shown as "NAN".
    const double value = formula(a, b);
    return {value, fieldtext::Result(value, result.kind, in.Unit(result.unit))};
}

}  // namespace

// The main and tool windows' handlers report what they catch themselves; the
// LC window's catch nothing.
const Calculation solenoid{"solenoid", Catching::Handler, Solenoid};
const Calculation square{"square", Catching::Handler, Square};
const Calculation turns{"turns", Catching::Handler, SolenoidInverse<Sought::Turns>};
const Calculation pitch{"pitch", Catching::Handler, SolenoidInverse<Sought::Pitch>};
const Calculation length{"length", Catching::Handler, SolenoidInverse<Sought::Length>};
// Size means the diameter here because the shape is Solenoid; squareSide seeks the same Size with
// the shape Square.
const Calculation diameter{"diameter", Catching::Handler, SolenoidInverse<Sought::Size>};
const Calculation squareTurns{"square-turns", Catching::Handler, SquareInverse<Sought::Turns>};
const Calculation squarePitch{"square-pitch", Catching::Handler, SquareInverse<Sought::Pitch>};
const Calculation squareLength{"square-length", Catching::Handler, SquareInverse<Sought::Length>};
const Calculation squareSide{"square-side", Catching::Handler, SquareInverse<Sought::Size>};
const Calculation lcFrequency{
    "lc-frequency", Catching::EventLoop,
    Resonance<inductanceRow, capacitanceRow, frequencyRow, ResonantFrequency>};
// The first two rows are the inputs in reading order, frequency before inductance; the third
// supplies the kind and unit list of the result.
const Calculation lcCapacitance{
    "lc-capacitance", Catching::EventLoop,
    Resonance<frequencyRow, inductanceRow, capacitanceRow, ResonantCapacitance>};
const Calculation lcInductance{
    "lc-inductance", Catching::EventLoop,
    Resonance<frequencyRow, capacitanceRow, inductanceRow, ResonantInductance>};

}  // namespace sheet

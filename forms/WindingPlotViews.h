#pragma once
// The winding window's plots of one design, made from the sheet's sweeps
// (sheet/WindingSweep.h): against the frequency, |Z|, the phase, Q and the
// apparent inductance of the lumped circuit, each with the working frequency
// and the self-resonance marked; against the design, the inductance and Q
// over the turns and over the pitch (in the design's length unit), the design
// marked. The texts in the language in use; the numbers the sheet's own.

#include <QCoreApplication>

#include "PlotViewer.h"
#include "WindingSheet.h"

class WindingPlots {
    Q_DECLARE_TR_FUNCTIONS(WindingPlots)

public:
    // The views in the order of the viewer's list; `frequencyUnit` is the
    // entry of the frequency list the axes and the CSV take.
    static PlotViews Make(const sheet::WindingAnswer& design, int frequencyUnit);
};

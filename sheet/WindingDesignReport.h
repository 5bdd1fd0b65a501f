#pragma once
// A winding design as a person reads it: its inputs as labelled lines, the
// methods the figures come from with their sources (docs/winding-methods.md),
// and the whole report the winding window copies: inputs, results, warnings
// and methods. Labels in the language in use; numbers as the fields hold
// them, with the decimal separator in use. Qt-free.

#include <string>
#include <string_view>
#include <vector>

#include "WindingDesign.h"
#include "WindingSheet.h"

namespace sheet {

struct ReportLine {
    std::string label;  // UTF-8
    std::u16string value;
};

// The inputs in the design page's order; only those the mode reads.
std::vector<ReportLine> DesignInputLines(const WindingDesign& design);

struct MethodSource {
    std::string_view figure;  // what is calculated (UTF-8)
    std::string_view method;
    std::string_view source;  // the publication, as docs/winding-methods.md cites it
};

// The methods of the winding model, in the order of its figures.
std::vector<MethodSource> WindingMethods();

// The warnings as the window shows them, one line each ("※ …").
std::u16string WarningLines(const WindingAnswer& answer);

// The section captions of a report.
std::string_view InputsCaption();
std::string_view ResultsCaption();
std::string_view WarningsCaption();
std::string_view MethodsCaption();

// The report as plain text: a title line, then the inputs, the results
// (WindingBlock), the warnings (when there are any) and the methods, each
// under its caption.
std::u16string DesignReportText(std::u16string_view title, const WindingDesign& design,
                                const WindingAnswer& answer);

}  // namespace sheet

#include "ErrorReport.h"

#include "MessageBox.h"
#include "Reports.h"

QString StandardReportText(const Exception& error)
{
    return QString::fromStdU16String(reports::Standard(error));
}

void ShowStandardErrorReport(const Exception& error)
{
    ShowErrorMessage(StandardReportText(error));
}

QString GenericReportText(std::exception_ptr error)
{
    return QString::fromStdU16String(reports::OfEventLoop(error));
}

void ShowGenericErrorReport(std::exception_ptr error)
{
    ShowErrorMessage(GenericReportText(error));
}

#include "ErrorReport.h"

#include <stdexcept>

#include "MessageBox.h"

QString StandardReportText(const Exception& error)
{
    QString text = QString::fromStdU16String(error.Message());
    if (!text.isEmpty() && text.back().unicode() > u'.') text += u'.';
    return text;
}

void ShowStandardErrorReport(const Exception& error)
{
    ShowErrorMessage(StandardReportText(error));
}

QString GenericReportText(std::exception_ptr error)
{
    QString text = QStringLiteral("予期しないエラーが発生しました。");
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        const QString detail = QString::fromUtf8(e.what());
        if (!detail.isEmpty()) text += u'\n' + detail;
    } catch (...) {
    }
    return text;
}

void ShowGenericErrorReport(std::exception_ptr error)
{
    ShowErrorMessage(GenericReportText(error));
}

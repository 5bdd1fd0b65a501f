#pragma once
// The report for an error that escapes start-up: the windows' creation or the
// event loop's start. After the report the program ends normally.

#include <exception>

#include <QString>

#include "ErrorReport.h"
#include "Exceptions.h"
#include "MessageBox.h"

// Runs the start-up steps; returns 0 in every case, also after a report.
template <class Steps>
int RunStartUp(Steps&& steps) noexcept
{
    try {
        steps();
    } catch (const Exception& error) {
        ShowStandardErrorReport(error);
    } catch (const std::exception& error) {
        // Its own message, without the full stop of the standard report.
        ShowErrorMessage(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowStandardErrorReport(Exception(u""));
    }
    return 0;
}

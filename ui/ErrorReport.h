#pragma once
// The event loop's standard error report, and the guard that every event
// handler runs under so that no exception ever crosses a Qt frame.

#include <exception>

#include <QObject>
#include <QString>

#include "Exceptions.h"

// The message of an error of the program's own family, with a full stop
// appended when the message is not empty and its last character's code is
// greater than that of ".".
QString StandardReportText(const Exception& error);

// Shows StandardReportText in the program's message box.
void ShowStandardErrorReport(const Exception& error);

// The report for an error outside the program's own family.
QString GenericReportText(std::exception_ptr error);
void ShowGenericErrorReport(std::exception_ptr error);

// Runs one event handler as the event loop does: what escapes it is reported
// and the program goes on with the next event.
template <class Handler>
void RunEventHandler(Handler&& handler) noexcept
{
    try {
        handler();
    } catch (const Exception& error) {
        ShowStandardErrorReport(error);
    } catch (...) {
        ShowGenericErrorReport(std::current_exception());
    }
}

// Connects a signal to a parameterless handler of the receiver, run under the
// event loop's error report.
template <class Sender, class Signal, class Receiver>
QMetaObject::Connection ConnectHandler(Sender* sender, Signal signal, Receiver* receiver,
                                       void (Receiver::*handler)())
{
    return QObject::connect(sender, signal, receiver, [receiver, handler] {
        RunEventHandler([&] { (receiver->*handler)(); });
    });
}

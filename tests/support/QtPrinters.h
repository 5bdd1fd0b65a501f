#pragma once
// Failure messages of the window tests show Qt's texts as text. gtest finds
// these printers by argument-dependent lookup, so they live in Qt's own
// namespace (the global one, unless Qt is built inside a namespace).

#include <ostream>

#include <QString>

QT_BEGIN_NAMESPACE

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

QT_END_NAMESPACE

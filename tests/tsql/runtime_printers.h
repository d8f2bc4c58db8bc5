// Readable gtest output for Qt strings in the runtime tests.
#pragma once

#include <QString>

#include <ostream>

[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

#pragma once
// Qt values as readable text in test failure messages.
#include <QString>
#include <QVariant>

#include <ostream>
#include <string>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QVariant &value, std::ostream *os)
{
    *os << (value.isNull() ? std::string("NULL") : '"' + value.toString().toStdString() + '"');
}

// Character codes: ASCII and CHAR in code page 1254, UNICODE and NCHAR.
#include "tsql/runtime/functions.h"

#include "tsql/runtime/codepage.h"

namespace tsql::runtime {

void fnAscii(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    const QString text = call.text(0);
    if (text.isEmpty())
        return call.resultNull();
    call.resultInteger(codepage::toByte(text.front()));
}

void fnChar(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    const qint64 code = call.integer(0);
    if (code < 0 || code > 255)
        return call.resultNull();
    call.resultText(QString(codepage::fromByte(static_cast<unsigned char>(code))));
}

void fnNChar(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    const qint64 code = call.integer(0);
    if (code < 0 || code > 0x10FFFF)
        return call.resultNull();
    const char32_t c = static_cast<char32_t>(code);
    call.resultText(QString::fromUcs4(&c, 1));
}

void fnUnicode(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    const QString text = call.text(0);
    if (text.isEmpty())
        return call.resultNull();
    const auto codes = text.left(2).toUcs4();
    call.resultInteger(codes.front());
}

} // namespace tsql::runtime

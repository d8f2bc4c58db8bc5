// Fuzz target of the T-SQL parser: any input either parses or raises a
// syntax error; what parses prints back to text that parses to the same text.
#include "tsql/parser/parser.h"

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    tsql::Batch batch;
    try {
        batch = tsql::parseBatch(text);
    } catch (const tsql::Error &error) {
        if (error.message().number == 0 || error.message().line < 1)
            __builtin_trap();
        return 0;
    }
    const QString printed = batch.toString();
    try {
        if (tsql::parseBatch(printed).toString() != printed) {
            std::fprintf(stderr, "unstable print:\n%s\n", qPrintable(printed));
            __builtin_trap();
        }
    } catch (const tsql::Error &error) {
        std::fprintf(stderr, "printed text does not parse (%s):\n%s\n", error.what(), qPrintable(printed));
        __builtin_trap();
    }
    return 0;
}

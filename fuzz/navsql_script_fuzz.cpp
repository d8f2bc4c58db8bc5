// Fuzz target of navsql's script reading: any bytes in any code page either
// decode or are refused with a line; every decoded line reads as T-SQL or a
// command, and variable substitution never fails on a line without "$(".
#include "navsql/shell/script_command.h"
#include "navsql/shell/script_encoding.h"
#include "navsql/shell/script_lines.h"
#include "navsql/shell/script_variables.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static const int codePages[] = {65001, 1254, 1252};
    const int codePage = codePages[data[0] % 3];
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    QString text;
    QString error;
    if (!navsql::decodeScript(bytes, codePage, &text, &error)) {
        if (!error.startsWith(QLatin1String("line ")))
            __builtin_trap();
        return 0;
    }
    navsql::ScriptVariables variables;
    variables.set(QStringLiteral("V"), QStringLiteral("$(V)"));
    const navsql::ScriptLines script = navsql::splitScriptLines(QStringLiteral("fuzz"), text);
    for (const QString &line : script.lines) {
        QString substituted;
        QString missing;
        if (!variables.substitute(line, &substituted, &missing) && !line.contains(QLatin1String("$(")))
            __builtin_trap();
        navsql::parseScriptCommand(substituted);
    }
    return 0;
}

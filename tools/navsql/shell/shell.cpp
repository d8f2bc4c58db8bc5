// The shell's run: scripts read up front, one connection, the scripts in order.
#include "navsql/shell/shell.h"

#include "dataaccess/batch_runner.h"
#include "dataaccess/connection.h"
#include "dataaccess/data_access_error.h"
#include "navsql/shell/output_sink.h"
#include "navsql/shell/script_runner.h"

#include <QFile>

namespace navsql {

namespace {

dataaccess::ConnectionSettings connectionSettings(const ShellOptions &options, const QString &programFolder)
{
    dataaccess::ConnectionSettings settings;
    settings.server = options.server;
    settings.database = options.database;
    settings.user = options.user;
    settings.password = options.passwordGiven ? options.password : qEnvironmentVariable("SQLCMDPASSWORD");
    settings.programFolder = programFolder;
    settings.newFolderSaPassword = options.saPassword;
    settings.newFolderServerVersion = options.serverVersion;
    settings.loginTimeoutSeconds = options.loginTimeout;
    settings.queryTimeoutSeconds = options.queryTimeout;
    return settings;
}

RunSettings runSettings(const ShellOptions &options)
{
    RunSettings settings;
    settings.print.headers = options.headers;
    settings.print.trimSpaces = options.trimSpaces;
    settings.print.separator = options.separator.at(0);
    settings.exitOnError = options.exitOnError;
    settings.inputCodePage = options.inputCodePage;
    settings.queryTimeout = options.queryTimeout;
    return settings;
}

} // namespace

int runShell(const ShellOptions &options, const QString &programFolder, QIODevice &standardOutput,
             QTextStream &err)
{
    // Every input file is read and checked before anything runs.
    std::vector<ScriptLines> scripts;
    if (options.inputFiles.isEmpty())
        scripts.push_back(splitScriptLines(QStringLiteral("-Q"), options.query));
    for (const QString &path : options.inputFiles) {
        ScriptLines script;
        QString error;
        if (!readScriptFile(path, options.inputCodePage, &script, &error)) {
            err << "navsql: " << error << '\n';
            return 1;
        }
        scripts.push_back(std::move(script));
    }

    QFile outputFile(options.outputFile);
    if (!options.outputFile.isEmpty() && !outputFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        err << "navsql: cannot write " << options.outputFile << ": " << outputFile.errorString() << '\n';
        return 1;
    }
    OutputSink output(options.outputFile.isEmpty() ? standardOutput : outputFile, options.outputCodePage);
    bool written = true;
    const auto flush = [&] {
        QString error;
        if (written && !output.flush(&error)) {
            err << "navsql: cannot write the output: " << error << '\n';
            written = false;
        }
    };

    dataaccess::Connection connection;
    try {
        connection.open(connectionSettings(options, programFolder));
    } catch (const dataaccess::DataAccessError &e) {
        err << "navsql: " << e.text() << '\n';
        return 1;
    }
    if (options.quotedIdentifier) {
        const tsql::BatchOutput set = dataaccess::runBatch(connection, QStringLiteral("SET QUOTED_IDENTIFIER ON"));
        printBatchOutput(set, output.text());
        flush();
    }

    ScriptVariables variables;
    for (const auto &[name, value] : options.variables)
        variables.set(name, value);
    ScriptRunner runner(connection, runSettings(options), std::move(variables), output.text(), flush, err);
    for (const ScriptLines &script : scripts) {
        if (!runner.run(script))
            break;
    }
    return written ? runner.exitCode() : 1;
}

} // namespace navsql

// The shell's main loop over the batches of a script.
#include "navsql/shell/shell.h"

#include "dataaccess/batch_runner.h"
#include "dataaccess/connection.h"
#include "dataaccess/data_access_error.h"
#include "dataaccess/go_splitter.h"
#include "navsql/shell/output_printer.h"

#include <QFile>

namespace navsql {

int runShell(const ShellOptions &options, const QString &programFolder, QTextStream &out,
             QTextStream &err)
{
    QString script = options.query;
    if (!options.inputFile.isEmpty()) {
        QFile file(options.inputFile);
        if (!file.open(QIODevice::ReadOnly)) {
            err << "navsql: cannot read " << options.inputFile << ": " << file.errorString() << '\n';
            return 1;
        }
        script = QString::fromUtf8(file.readAll());
    }

    dataaccess::Connection connection;
    dataaccess::ConnectionSettings settings;
    settings.server = options.server;
    settings.database = options.database;
    settings.user = options.user;
    settings.password = options.password;
    settings.programFolder = programFolder;
    settings.newFolderSaPassword = options.saPassword;
    settings.newFolderServerVersion = options.serverVersion;
    try {
        connection.open(settings);
    } catch (const dataaccess::DataAccessError &e) {
        err << "navsql: " << e.text() << '\n';
        return 1;
    }

    for (const auto &batch : dataaccess::splitGoBatches(script)) {
        for (int run = 0; run < batch.repeat; ++run) {
            const tsql::BatchOutput output = dataaccess::runBatch(connection, batch.text);
            printBatchOutput(output, out);
            out.flush();
            if (options.exitOnError && output.hasError())
                return 1;
        }
    }
    return 0;
}

} // namespace navsql

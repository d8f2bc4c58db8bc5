// Running the built navsql for the tests.
#include "navsql_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace navsqltest {

NavsqlResult navsql(const QString &folder, const QStringList &args, const QList<QPair<QString, QString>> &extra)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString runtime = folder + "/runtime";
    QDir().mkpath(runtime);
    environment.insert("XDG_RUNTIME_DIR", runtime);
    environment.remove("SQLCMDPASSWORD");
    for (const auto &[name, value] : extra) {
        if (value.isEmpty())
            environment.remove(name);
        else
            environment.insert(name, value);
    }
    QProcess p;
    p.setProcessEnvironment(environment);
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral(NAVIRKO_BINARY_DIR "/bin/navsql"), args);
    NavsqlResult run;
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = p.exitCode();
    run.rawOut = p.readAllStandardOutput();
    run.out = QString::fromUtf8(run.rawOut);
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}

QString NavsqlRun::write(const QString &name, const QByteArray &bytes) const
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << name.toStdString();
    return file.fileName();
}

} // namespace navsqltest

// Starting navsql --serve for a test, and running clients beside it.
#include "e2e/served_engine.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace e2e {

namespace {

const QString navsqlPath = QStringLiteral(NAVIRKO_BINARY_DIR "/bin/navsql");

} // namespace

ServedEngine::ServedEngine() = default;

ServedEngine::~ServedEngine()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(10000)) {
            m_server.kill();
            m_server.waitForFinished(10000);
        }
    }
}

QProcessEnvironment ServedEngine::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("run")));
    env.insert(QStringLiteral("FREETDSCONF"), m_dir.filePath(QStringLiteral("freetds.conf")));
    env.insert(QStringLiteral("ODBCSYSINI"), m_dir.path());
    env.insert(QStringLiteral("ODBCINI"), m_dir.filePath(QStringLiteral("odbc.ini")));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.remove(QStringLiteral("TDSVER"));
    return env;
}

ClientRun ServedEngine::run(const QString &program, const QStringList &arguments, const QByteArray &input) const
{
    QProcess p;
    p.setProcessEnvironment(environment());
    p.start(program, arguments);
    ClientRun run;
    if (!p.waitForStarted(30000)) {
        run.err = program + QStringLiteral(": ") + p.errorString();
        return run;
    }
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        run.err = program + QStringLiteral(" did not finish");
        return run;
    }
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}

QString ServedEngine::start()
{
    if (!m_dir.isValid())
        return QStringLiteral("no temporary folder");
    QDir(m_dir.path()).mkpath(QStringLiteral("run"));
    QFile conf(m_dir.filePath(QStringLiteral("freetds.conf")));
    if (!conf.open(QIODevice::WriteOnly))
        return conf.errorString();
    conf.write("[global]\n");
    conf.close();
    QFile odbcinst(m_dir.filePath(QStringLiteral("odbcinst.ini")));
    if (!odbcinst.open(QIODevice::WriteOnly))
        return odbcinst.errorString();
    odbcinst.write("[FreeTDS]\nDriver = /usr/lib/x86_64-linux-gnu/odbc/libtdsodbc.so\n");
    odbcinst.close();
    const QString data = m_dir.filePath(QStringLiteral("data"));
    const ClientRun created = run(navsqlPath, {QStringLiteral("-S"), QStringLiteral("embedded:") + data,
                                               QStringLiteral("--sa-password"), saPassword, QStringLiteral("-P"),
                                               saPassword, QStringLiteral("-Q"), QStringLiteral("SELECT 1")});
    if (created.exitCode != 0)
        return QStringLiteral("creating the data folder: ") + created.err;
    m_server.setProcessEnvironment(environment());
    m_server.start(navsqlPath, {QStringLiteral("--serve"), QStringLiteral("--port"), QStringLiteral("0"), data});
    static const QRegularExpression serving(QStringLiteral("serving .* on [^ ]+:(\\d+)"));
    QByteArray out;
    while (m_server.waitForReadyRead(30000)) {
        out += m_server.readAllStandardOutput();
        const auto match = serving.match(QString::fromUtf8(out));
        if (match.hasMatch()) {
            m_port = static_cast<quint16>(match.captured(1).toUInt());
            return {};
        }
    }
    return QStringLiteral("the server did not start: ") + QString::fromUtf8(out + m_server.readAllStandardError());
}

qint64 ServedEngine::serverMemoryKb() const
{
    QFile status(QStringLiteral("/proc/%1/status").arg(m_server.processId()));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression rss(QStringLiteral("VmRSS:\\s+(\\d+) kB"));
    const auto match = rss.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

QString ServedEngine::serverLog()
{
    m_server.setReadChannel(QProcess::StandardError);
    m_server.waitForReadyRead(1000);
    m_log += m_server.readAllStandardError();
    return QString::fromUtf8(m_log);
}

} // namespace e2e

// A navsql --serve process on a private data folder and a free port, and a
// runner for client programs with a private environment.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace e2e {

struct ClientRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class ServedEngine {
public:
    static inline const QString saPassword = QStringLiteral("Gizli.123");

    ServedEngine();
    // Stops the server this object started.
    ~ServedEngine();

    // Creates the data folder (sa with saPassword) and starts the server.
    // Returns an empty string, or what went wrong.
    QString start();

    quint16 port() const { return m_port; }
    // The server's resident memory in kB (VmRSS), -1 when unknown.
    qint64 serverMemoryKb() const;
    QString dir(const QString &name) const { return m_dir.filePath(name); }
    // HOME, XDG_RUNTIME_DIR and FreeTDS/ODBC settings point into the private folder.
    QProcessEnvironment environment() const;
    // Runs program with arguments, input on stdin, in environment().
    ClientRun run(const QString &program, const QStringList &arguments, const QByteArray &input = {}) const;
    // Server's stderr so far.
    QString serverLog();

private:
    QTemporaryDir m_dir;
    QProcess m_server;
    quint16 m_port = 0;
    QByteArray m_log;
};

} // namespace e2e

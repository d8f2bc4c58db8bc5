// Run-once entries as XDG autostart files: a .desktop entry that starts a
// runner script, which deletes both before running the wanted script.
#include "platform/run_once_entry.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace navirko {
namespace {

QString AutostartFolder()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart");
}

QString SafeName(const QString &name)
{
    QString safe = name;
    for (QChar &c : safe) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('.') && c != QLatin1Char('-'))
            c = QLatin1Char('_');
    }
    return safe;
}

QString RunnerPath(const QString &name)
{
    return AutostartFolder() + QStringLiteral("/navirko-runonce-") + SafeName(name) + QStringLiteral(".sh");
}

// A word for /bin/sh: single quotes, an inner quote as '\''.
QString ShellQuoted(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// An argument of a desktop entry's Exec key: double quotes with ", `, $ and
// \ escaped, then the key's own escapes (\ doubled, % doubled).
QString ExecQuoted(const QString &text)
{
    QString quoted;
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return quoted;
}

bool WriteText(const QString &path, const QString &text, QString *errorText)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit())
        return true;
    if (errorText)
        *errorText = path + QStringLiteral(": ") + file.errorString();
    return false;
}

} // namespace

QString RunOnceEntryPath(const QString &name)
{
    return AutostartFolder() + QStringLiteral("/navirko-runonce-") + SafeName(name) + QStringLiteral(".desktop");
}

bool WriteRunOnceEntry(const QString &name, const QString &scriptPath, QString *errorText)
{
    for (const QString &text : {AutostartFolder(), scriptPath}) {
        if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
            if (errorText)
                *errorText = QStringLiteral("line break in path: ") + text;
            return false;
        }
    }
    if (!QDir().mkpath(AutostartFolder())) {
        if (errorText)
            *errorText = QStringLiteral("cannot create ") + AutostartFolder();
        return false;
    }
    const QString runner = RunnerPath(name);
    const QString entry = RunOnceEntryPath(name);
    const QString script = QStringLiteral("#!/bin/sh\n"
                                          "# Runs once: the autostart entry goes first, then the script runs.\n"
                                          "rm -f -- %1 %2\n"
                                          "exec /bin/sh %3\n")
                               .arg(ShellQuoted(entry), ShellQuoted(runner), ShellQuoted(scriptPath));
    const QString desktop = QStringLiteral("[Desktop Entry]\n"
                                           "Type=Application\n"
                                           "Name=Navirko %1\n"
                                           "Exec=/bin/sh %2\n"
                                           "NoDisplay=true\n"
                                           "X-GNOME-Autostart-enabled=true\n")
                                .arg(SafeName(name), ExecQuoted(runner));
    return WriteText(runner, script, errorText) && WriteText(entry, desktop, errorText);
}

bool RemoveRunOnceEntry(const QString &name)
{
    QFile::remove(RunOnceEntryPath(name));
    QFile::remove(RunnerPath(name));
    return !QFile::exists(RunOnceEntryPath(name)) && !QFile::exists(RunnerPath(name));
}

} // namespace navirko

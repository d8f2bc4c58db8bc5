// Guncel.bat (and Guncel.sh) of the updater's deferred self-replacement.
#include "updater/guncel_bat.h"

#include "foundation/codepage1254.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace navirko::updater {
namespace {

QString Quoted(const QString &path)
{
    return QLatin1Char('"') + path + QLatin1Char('"');
}

// A path as one word of a POSIX shell line.
QString ShellWord(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        throw std::runtime_error(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
}

} // namespace

QByteArray GuncelBatText(const QString &folder, const QString &module)
{
    const QString d = QDir::toNativeSeparators(folder);
    const QString target = d + QLatin1Char('\\') + module + QStringLiteral(".exe");
    const QString source = d + QStringLiteral("\\TEMP\\") + module + QStringLiteral(".exe");
    const QStringList lines = {
        QStringLiteral("echo off "),
        QStringLiteral("Attrib -R -A -S -H ") + Quoted(target),
        QStringLiteral("Attrib -R -A -S -H ") + Quoted(source),
        QStringLiteral("move ") + Quoted(source) + QLatin1Char(' ') + Quoted(target),
        QStringLiteral("exit"),
    };
    return ToCodePage1254(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QByteArray GuncelShText(const QString &folder, const QString &module)
{
    const QString target = ShellWord(folder + QLatin1Char('/') + module);
    const QString source = ShellWord(folder + QStringLiteral("/TEMP/") + module);
    const QStringList lines = {
        QStringLiteral("#!/bin/sh"),
        QStringLiteral("chmod u+w ") + target + QStringLiteral(" 2>/dev/null"),
        QStringLiteral("mv -f ") + source + QLatin1Char(' ') + target,
        QStringLiteral("chmod u+x ") + target,
    };
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

QString GuncelBatYaz(const QString &folder, const QString &module)
{
    const QString bat = folder + QStringLiteral("/Guncel.bat");
    WriteFile(bat, GuncelBatText(folder, module));
#ifdef Q_OS_WIN
    return bat;
#else
    const QString sh = folder + QStringLiteral("/Guncel.sh");
    WriteFile(sh, GuncelShText(folder, module));
    if (!QFile::setPermissions(sh, QFile::permissions(sh) | QFileDevice::ExeOwner | QFileDevice::ExeUser))
        throw std::runtime_error(QStringLiteral("%1: cannot make it executable").arg(sh).toStdString());
    return sh;
#endif
}

} // namespace navirko::updater

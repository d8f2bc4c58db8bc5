#pragma once
// The subcommands of navirko; each takes the arguments after its name and
// returns the exit code.
#include <QStringList>

int RunInstall(const QStringList &arguments);
inline constexpr char InstallUsage[] = "install --dir SITE --server S --user U --password P|-";
int RunModules(const QStringList &arguments);

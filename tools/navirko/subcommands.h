#pragma once
// The subcommands of navirko; each takes the arguments after its name, the
// site first as "--dir SITE", and returns the exit code.
#include <QStringList>

int RunInstall(const QStringList &arguments);
inline constexpr char InstallUsage[] = "install [--dir SITE] --server S --user U --password P|-";
int RunModules(const QStringList &arguments);
inline constexpr char ModulesUsage[] =
    "modules [--dir SITE] [--update-server URL] check | install [--yes] | web [--yes|--no] | store MODULE VERSION ARCHIVE";
int RunUpdate(const QStringList &arguments);
inline constexpr char UpdateUsage[] =
    "update [--dir SITE] [--company ALIAS] [--steps full|43|otv|ikiel] [--log-truncate] [--history] [--pdks]";
int RunImportModels(const QStringList &arguments);
inline constexpr char ImportModelsUsage[] = "import-models [--dir SITE] --company ALIAS [--yes]";
int RunCompany(const QStringList &arguments);
inline constexpr char CompanyUsage[] =
    "company [--dir SITE] list | create --name N --year Y [--title T] [--level M|T|D] [--digits 3,3,3] "
    "[--plan A|B] [--separator .|-|_|,|/|Yok] [--alpha S|A] [--replace-incomplete] | delete --name N --year Y";
int RunChart(const QStringList &arguments);
inline constexpr char ChartUsage[] =
    "chart [--dir SITE] --company ALIAS rebuild | widen --level 1|2|3 --digits N --user U --password P|-";

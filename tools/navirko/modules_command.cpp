// navirko modules: the updater's check, installation and archive store
// without windows.
#include "console_prompter.h"
#include "subcommands.h"

#include "foundation/app_context.h"
#include "foundation/process_control.h"
#include "updater/local_server.h"
#include "updater/module_check.h"
#include "updater/module_set.h"
#include "updater/module_tables.h"
#include "updater/sql_module_tables.h"
#include "updater/system_terminal.h"
#include "updater/temp_to_yerel_sql.h"
#include "updater/terminal_install.h"
#include "updater/version_compare.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <exception>
#include <memory>

using namespace navirko;
using namespace navirko::updater;

namespace {

const char *const kUsage = "usage: navirko modules --dir SITE check\n"
                           "       navirko modules --dir SITE install [--yes]\n"
                           "       navirko modules --dir SITE store MODULE VERSION ARCHIVE\n";

// The updater's "end the program" becomes a failed return of the command.
class CommandProcessControl : public ProcessControl {
public:
    CommandProcessControl() { SetProcessControl(this); }
    ~CommandProcessControl() override { SetProcessControl(nullptr); }
    CommandProcessControl(const CommandProcessControl &) = delete;
    CommandProcessControl &operator=(const CommandProcessControl &) = delete;
    void endNow(int) override {}
    void requestEnd() override {}
};

void Print(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

// The site's module tables; nullptr when the settings or the connection failed.
std::unique_ptr<ModuleTables> OpenTables(ConsolePrompter &prompter)
{
    const QString serverName = YerelServerAdiBul(prompter);
    return serverName.isEmpty() ? nullptr : YerelModulTablolari(serverName, prompter);
}

int Check(ModuleTables &tables)
{
    ModulleriKontrolEt(tables);
    const ModuleSetData &set = ModuleSet();
    Print(QStringLiteral("%1 %2 %3 %4").arg("MODULE", -14).arg("INSTALLED", -10).arg("MAIN", -10).arg("NEWER"));
    for (int i = 0; i < set.ModuleCount; ++i) {
        QString server;
        try {
            server = tables.sqlVerModul(set.Modules[i]);
        } catch (const std::exception &) {
            server = QStringLiteral("?");
        }
        Print(QStringLiteral("%1 %2 %3 %4")
                  .arg(set.Modules[i], -14)
                  .arg(set.InstalledVersions[i], -10)
                  .arg(server, -10)
                  .arg(set.UpdateFlags[size_t(i)] ? QStringLiteral("evet") : QStringLiteral("hayır")));
    }
    return 0;
}

int Install(ModuleTables &tables, ConsolePrompter &prompter)
{
    if (!ModulleriKontrolEt(tables)) {
        Print(QStringLiteral("Güncellenecek modül yok."));
        return 0;
    }
    for (const QString &line : SonucListesi())
        Print(line);
    SystemTerminal system;
    TerminalInstaller installer(tables, system, prompter, {{}, [](const QString &text) {
                                    if (!text.isEmpty())
                                        Print(text);
                                }});
    installer.TempeHazirla();
    installer.Guncelle(0);
    return 0;
}

int Store(ModuleTables &tables, ConsolePrompter &prompter, const QStringList &arguments)
{
    const QString module = arguments.value(0).toUpper();
    const QString version = arguments.value(1);
    if (ModuleSet().indexOf(module) < 0) {
        prompter.error(QStringLiteral("%1: not a module of the set").arg(arguments.value(0)));
        return 2;
    }
    const QString workFile = TerminalInstaller::WorkFolder() + module + QStringLiteral(".tmp");
    QFile::remove(workFile);
    if (!QFile::copy(arguments.value(2), workFile)) {
        prompter.error(QStringLiteral("%1: cannot be copied to %2").arg(arguments.value(2), workFile));
        return 1;
    }
    const bool stored = TempToYerelSQL(tables, prompter, version, module, QDateTime::currentDateTime());
    QFile::remove(workFile);
    return stored ? 0 : 1;
}

} // namespace

int RunModules(const QStringList &arguments)
{
    const bool assumeYes = arguments.contains(QStringLiteral("--yes"));
    QStringList rest = arguments;
    rest.removeAll(QStringLiteral("--yes"));
    const QString command = rest.value(2);
    const bool valid = rest.size() >= 3 && rest[0] == QLatin1String("--dir")
                       && ((command == QLatin1String("check") && rest.size() == 3 && !assumeYes)
                           || (command == QLatin1String("install") && rest.size() == 3)
                           || (command == QLatin1String("store") && rest.size() == 6 && !assumeYes));
    if (!valid) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    ConsolePrompter prompter(assumeYes);
    const CommandProcessControl processControl;
    try {
        SetProgramFolder(QDir(rest[1]).absolutePath());
        InitModuleSet(QStringLiteral("OEM"));
        const std::unique_ptr<ModuleTables> tables = OpenTables(prompter);
        if (!tables)
            return 1;
        if (command == QLatin1String("check"))
            return Check(*tables);
        if (command == QLatin1String("install"))
            return Install(*tables, prompter);
        return Store(*tables, prompter, rest.mid(3));
    } catch (const std::exception &e) {
        prompter.error(QString::fromStdString(e.what()));
        return 1;
    }
}

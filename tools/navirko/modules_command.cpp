// navirko modules: the updater's check, installation, web download and
// archive store without windows.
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
#include "updater/web/get_proxy.h"
#include "updater/web/web_client.h"
#include "updater/web/web_download.h"
#include "updater/web/web_versions.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <exception>
#include <memory>

using namespace navirko;
using namespace navirko::updater;

namespace {

const char *const kUsage = "usage: navirko modules --dir SITE [--update-server URL] COMMAND\n"
                           "  check\n"
                           "  install [--yes]\n"
                           "  web [--yes | --no]\n"
                           "  store MODULE VERSION ARCHIVE\n";

// Download runs of "web --yes" before it goes on as if answered No.
constexpr int kWebRuns = 3;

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

int Install(ModuleTables &tables, ConsolePrompter &prompter, int runMark)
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
    installer.Guncelle(runMark);
    return 0;
}

// The web download into the main computer's tables, then the installation.
int Web(ConsolePrompter &prompter)
{
    const std::unique_ptr<WebClient> http = WebClient::Indy(SystemWebProxy());
    SystemTerminal system;
    const ModuleSetData &set = ModuleSet();
    int runMark = 2;
    bool failed = false;
    for (int run = 1;; ++run) {
        const std::unique_ptr<ModuleTables> tables = OpenTables(prompter);
        if (!tables)
            return 1;
        if (!WebKarsilastir(*http, *tables, prompter)) {
            prompter.information(QStringLiteral("Herhangi bir güncelleme yok."));
            return prompter.warned() ? 1 : 0; // the version list could not be read
        }
        for (int i = 0; i < set.ModuleCount; ++i)
            if (set.UpdateFlags[size_t(i)])
                Print(QStringLiteral("%1 %2 -> %3").arg(set.Modules[i], -14).arg(set.ServerVersions[i], set.WebVersions[i]));
        WebDownloadRun::Feedback feedback;
        feedback.module = [](const QString &module) { Print(module); };
        WebDownloadRun download(*tables, system, prompter, http->proxy(), feedback);
        download.Boyutla();
        failed = download.Indir(runMark);
        if (!failed || !IndirilemeyenlerleDevam(prompter))
            break;
        if (run == kWebRuns) {
            Print(QStringLiteral("still failing after %1 runs: going on with the installation").arg(kWebRuns));
            break;
        }
    }
    const std::unique_ptr<ModuleTables> tables = OpenTables(prompter);
    if (!tables)
        return 1;
    const int installed = Install(*tables, prompter, runMark);
    return failed ? 1 : installed;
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
    const bool assumeNo = arguments.contains(QStringLiteral("--no"));
    QStringList rest = arguments;
    rest.removeAll(QStringLiteral("--yes"));
    rest.removeAll(QStringLiteral("--no"));
    QString updateServer;
    const int serverOption = rest.indexOf(QStringLiteral("--update-server"));
    if (serverOption >= 0 && serverOption + 1 < rest.size()) {
        updateServer = rest[serverOption + 1];
        rest.remove(serverOption, 2);
    }
    const QString command = rest.value(2);
    const bool answers = assumeYes || assumeNo;
    const bool valid = rest.size() >= 3 && rest[0] == QLatin1String("--dir") && !(assumeYes && assumeNo)
                       && (serverOption < 0 || !updateServer.isEmpty())
                       && ((command == QLatin1String("check") && rest.size() == 3 && !answers)
                           || (command == QLatin1String("install") && rest.size() == 3 && !assumeNo)
                           || (command == QLatin1String("web") && rest.size() == 3)
                           || (command == QLatin1String("store") && rest.size() == 6 && !answers));
    if (!valid) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    ConsolePrompter prompter(assumeYes);
    const CommandProcessControl processControl;
    try {
        SetProgramFolder(QDir(rest[1]).absolutePath());
        InitModuleSet(QStringLiteral("OEM"));
        if (!updateServer.isEmpty())
            SetUpdateServer(updateServer);
        if (command == QLatin1String("web"))
            return Web(prompter);
        const std::unique_ptr<ModuleTables> tables = OpenTables(prompter);
        if (!tables)
            return 1;
        if (command == QLatin1String("check"))
            return Check(*tables);
        if (command == QLatin1String("install"))
            return Install(*tables, prompter, 0);
        return Store(*tables, prompter, rest.mid(3));
    } catch (const std::exception &e) {
        prompter.error(QString::fromStdString(e.what()));
        return 1;
    }
}

// navirko modules: the updater's check, installation, web download and
// archive store without windows.
#include "console_prompter.h"
#include "subcommands.h"

#include "foundation/app_context.h"
#include "foundation/process_control.h"
#include "foundation/prompter.h"
#include "updater/module_check.h"
#include "updater/module_set.h"
#include "updater/module_tables.h"
#include "updater/sql_module_tables.h"
#include "updater/system_terminal.h"
#include "updater/temp_to_yerel_sql.h"
#include "updater/terminal_install.h"
#include "updater/updater_services.h"
#include "updater/version_compare.h"
#include "updater/web/get_proxy.h"
#include "updater/web/web_client.h"
#include "updater/web/web_download.h"
#include "updater/web/web_update.h"
#include "updater/workstation_installation.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <exception>
#include <memory>

using namespace navirko;
using namespace navirko::updater;

namespace {

const char *const kUsage = "usage: navirko modules [--dir SITE] [--update-server URL] COMMAND\n"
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

// The installation of the newer modules; 1 when any of them failed.
int Install(UpdaterServices &services, int runMark)
{
    WorkstationInstallation installation(services);
    if (!installation.open())
        return 1;
    if (!installation.anyNewer()) {
        Print(QStringLiteral("Güncellenecek modül yok."));
        return 0;
    }
    for (const QString &line : SonucListesi())
        Print(line);
    const TerminalInstaller::Feedback feedback{{}, [](const QString &text) {
                                                   if (!text.isEmpty())
                                                       Print(text);
                                               }};
    installation.prepare(feedback);
    return installation.install(runMark, feedback) ? 0 : 1;
}

// The web download into the main computer's tables, then the installation.
int Web(UpdaterServices &services)
{
    const std::unique_ptr<WebClient> http = WebClient::ForPages(SystemWebProxy());
    WebUpdate update(services, *http, kWebRuns);
    const ModuleSetData &set = ModuleSet();
    WebDownloadRun::Feedback feedback;
    feedback.module = [](const QString &module) { Print(module); };
    int runMark = 2;
    for (WebUpdate::Step step = update.start(); step != WebUpdate::Step::Install;
         step = update.download(runMark, feedback)) {
        if (step == WebUpdate::Step::End)
            return update.check() == WebUpdate::Check::NothingNewer ? 0 : 1;
        for (int i = 0; i < set.ModuleCount; ++i)
            if (set.UpdateFlags[size_t(i)])
                Print(QStringLiteral("%1 %2 -> %3").arg(set.Modules[i], -14).arg(set.ServerVersions[i], set.WebVersions[i]));
    }
    const int installed = Install(services, runMark);
    return update.failed() ? 1 : installed;
}

// Stores an archive as a module's row; only an archive that passes the
// archive test and a version the updater compares as written replace the row.
int Store(ModuleTables &tables, UpdaterServices &services, const QStringList &arguments)
{
    Prompter &prompter = services.prompter;
    const QString module = arguments.value(0).toUpper();
    const QString version = arguments.value(1);
    if (ModuleSet().indexOf(module) < 0) {
        prompter.error(QStringLiteral("%1: not a module of the set").arg(arguments.value(0)));
        return 2;
    }
    if (!VersiyonGecerli(version)) {
        prompter.error(QStringLiteral("%1: not a version the updater can compare (one to three numbers such as "
                                      "8.48 or 8.48.1, not all zero, at most 10 characters); the stored row is kept")
                           .arg(version));
        return 1;
    }
    const QString workFile = TerminalInstaller::SiteHazirla(services.system) + module + QStringLiteral(".tmp");
    QFile::remove(workFile);
    if (!QFile::copy(arguments.value(2), workFile)) {
        prompter.error(QStringLiteral("%1: cannot be copied to %2").arg(arguments.value(2), workFile));
        return 1;
    }
    TerminalInstaller tester(tables, services.system, prompter);
    const bool intact = tester.RunUnrar(module, QString(), QStringLiteral("t"));
    const bool stored = intact && TempToYerelSQL(tables, prompter, version, module, QDateTime::currentDateTime());
    QFile::remove(workFile);
    if (!intact)
        prompter.error(QStringLiteral("%1: not an intact RAR archive (the archive test failed); the stored row is kept")
                           .arg(arguments.value(2)));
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
    SystemTerminal system;
    UpdaterServices services{prompter, system,
                             [&prompter](const QString &serverName) { return YerelModulTablolari(serverName, prompter); }};
    try {
        SetProgramFolder(QDir(rest[1]).absolutePath());
        InitModuleSet(QStringLiteral("OEM"));
        if (!updateServer.isEmpty())
            SetUpdateServer(updateServer);
        if (command == QLatin1String("web"))
            return Web(services);
        if (command == QLatin1String("install"))
            return Install(services, 0);
        const std::unique_ptr<ModuleTables> tables = services.openLocalTables();
        if (!tables)
            return 1;
        if (command == QLatin1String("check"))
            return Check(*tables);
        return Store(*tables, services, rest.mid(3));
    } catch (const std::exception &e) {
        prompter.error(QString::fromStdString(e.what()));
        return 1;
    }
}

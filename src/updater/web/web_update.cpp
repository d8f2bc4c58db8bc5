// The web update's steps on the updater's services.
#include "updater/web/web_update.h"

#include "foundation/prompter.h"
#include "updater/module_tables.h"
#include "updater/updater_services.h"
#include "updater/web/web_client.h"

#include <stdexcept>

namespace navirko::updater {

WebUpdate::WebUpdate(UpdaterServices &services, WebClient &http, int runLimit)
    : m_services(services)
    , m_http(http)
    , m_runLimit(runLimit)
{
}

WebUpdate::Step WebUpdate::start()
{
    m_runs = 0;
    return Karsilastir();
}

WebUpdate::Step WebUpdate::Karsilastir()
{
    const std::unique_ptr<ModuleTables> tables = m_services.openLocalTables();
    if (!tables) {
        m_check = Check::NoConnection;
        return Step::End;
    }
    const WebCheck check = WebKarsilastir(m_http, *tables, m_services.prompter);
    if (check == WebCheck::Newer) {
        m_check = Check::Newer;
        return Step::Offer;
    }
    m_services.prompter.information(QStringLiteral("Herhangi bir güncelleme yok."));
    m_check = check == WebCheck::NothingNewer ? Check::NothingNewer : Check::ListUnreadable;
    return Step::End;
}

WebUpdate::Step WebUpdate::download(int &runMark, const WebDownloadRun::Feedback &feedback)
{
    m_failed = false;
    {
        const std::unique_ptr<ModuleTables> store = m_services.openLocalTables();
        if (!store)
            throw std::runtime_error("the main computer's module tables cannot be opened");
        WebDownloadRun run(*store, m_services.system, m_services.prompter, m_http.proxy(), feedback);
        run.Boyutla();
        m_failed = run.Indir(runMark);
    }
    ++m_runs;
    if (Devam() == Next::Install)
        return Step::Install;
    if (m_runs == m_runLimit) {
        m_services.prompter.reportLine(
            QStringLiteral("still failing after %1 runs: going on with the installation").arg(m_runLimit));
        return Step::Install;
    }
    return Karsilastir();
}

WebUpdate::Next WebUpdate::Devam()
{
    if (!m_failed || !IndirilemeyenlerleDevam(m_services.prompter))
        return Next::Install;
    m_services.prompter.reportLine(QStringLiteral("__clear_all")); // empties and hides the log
    return Next::Again;
}

} // namespace navirko::updater

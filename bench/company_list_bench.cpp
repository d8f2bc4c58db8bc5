// The company list window opening on a registry of 1,000 companies: registry
// connection, the row source read into the grid, the first row selected.
#include "dataaccess/connection.h"
#include "dataaccess/statement.h"
#include "firmadmin/company/update_engine_host.h"
#include "firmadmin/windows/form_fir_kyt_br.h"
#include "foundation/app_context.h"
#include "foundation/edition.h"
#include "foundation/server_settings.h"
#include "installer/firma_db_statements.h"
#include "schemaupdate/update_engine.h"
#include "ui/message_box_prompter.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kCompanies = 1000;

void Run(const QString &database, const QString &sql)
{
    dataaccess::ConnectionSettings settings;
    settings.server = QStringLiteral("embedded");
    settings.database = database;
    settings.user = QStringLiteral("sa");
    settings.programFolder = navirko::ProgramFolder();
    dataaccess::Connection connection;
    connection.open(settings);
    dataaccess::Statement statement(connection);
    statement.setText(sql);
    statement.execute();
}

void CompanyListOpening(benchmark::State &state)
{
    QTemporaryDir site;
    navirko::SetProgramFolder(site.path());
    navirko::SelectEdition(10);
    const QString registry = navirko::ActiveEdition().RegistryDatabase;
    Run(QStringLiteral("master"), QStringLiteral("CREATE DATABASE ") + registry);
    Run(registry, navirko::CreateFirmalarText(registry));
    QStringList rows;
    for (int i = 0; i < kCompanies; ++i)
        rows << QStringLiteral("('FIRMA %1', '%2', 'FIRMA%1MS', 'Firma %1 Ltd.')").arg(i).arg(2000 + i % 25);
    Run(registry, QStringLiteral("INSERT INTO FIRMALAR (FIRMA_ADI, YILI, ALIASADI, UNVANI) VALUES ") +
                      rows.join(QStringLiteral(", ")));
    navirko::WriteServerSettings(QStringLiteral("embedded"), QStringLiteral("sa"), QString());

    navirko::MessageBoxPrompter prompter;
    navirko::UpdateEngine engine(prompter);
    navirko::UpdateEngineHost update(engine); // no company is created here
    for (auto _ : state) {
        navirko::TFormFirKytBr form(update);
        if (!form.FormOpen(navirko::TFormFirKytBr::Manage))
            state.SkipWithError("no server in Navirko.ini");
        form.show();
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * kCompanies);
    navirko::ResetAppContext();
}
BENCHMARK(CompanyListOpening)->Unit(benchmark::kMillisecond);

} // namespace

// TableAlanEkle on an up-to-date company database of 250 tables: guarded
// column additions per second through the data access layer.
#include "dataaccess/connection.h"
#include "dataaccess/statement.h"
#include "foundation/app_context.h"
#include "foundation/edition.h"
#include "foundation/prompter.h"
#include "schemaupdate/update_engine.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kTables = 250;
constexpr int kColumns = 20;
constexpr int kAdditions = 2000;

class SilentPrompter : public navirko::Prompter {
public:
    Answer message(Kind, const QString &, Buttons, const QString &) override { return Answer::Ok; }
    void reportLine(const QString &) override {}
    void progress(int, int) override {}
};

void TableAlanEkleOnUpToDateDatabase(benchmark::State &state)
{
    QTemporaryDir site;
    navirko::SetProgramFolder(site.path());
    navirko::SelectEdition(10);
    navirko::ActiveEdition().SqlUser = QStringLiteral("sa");

    SilentPrompter prompter;
    navirko::UpdateEngine engine(prompter);
    engine.ServerName = QStringLiteral("embedded");
    engine.openCompany(QStringLiteral("master"));
    dataaccess::Statement statement(engine.Database1);
    statement.setText(QStringLiteral("CREATE DATABASE BENCH2024"));
    statement.execute();
    engine.openCompany(QStringLiteral("BENCH2024"));
    QStringList columns;
    for (int c = 0; c < kColumns; ++c)
        columns << QStringLiteral("C%1 varchar(30) NULL").arg(c);
    dataaccess::Statement create(engine.Database1);
    for (int t = 0; t < kTables; ++t) {
        create.setText(QStringLiteral("CREATE TABLE T%1 (%2)").arg(t).arg(columns.join(QStringLiteral(", "))));
        create.execute();
    }

    for (auto _ : state) {
        for (int i = 0; i < kAdditions; ++i)
            engine.TableAlanEkle(QStringLiteral("T%1").arg(i % kTables), QStringLiteral("C5"),
                                 QStringLiteral("varchar(30) NULL"));
    }
    state.SetItemsProcessed(state.iterations() * kAdditions);
    navirko::ResetAppContext();
}

BENCHMARK(TableAlanEkleOnUpToDateDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

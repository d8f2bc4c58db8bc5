// The chart of accounts on the embedded engine: muhac in creation mode down
// to the detay level (1,392 single-row inserts), and widening the muavin
// level over a 1,955-row chart with 50,000 voucher lines.
#include "dataaccess/connection.h"
#include "dataaccess/statement.h"
#include "firmadmin/chart/account_level_change.h"
#include "firmadmin/chart/chart_settings.h"
#include "firmadmin/company/company_scripts.h"
#include "firmadmin/company/muhac.h"
#include "foundation/app_context.h"
#include "foundation/edition.h"
#include "foundation/prompter.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kVoucherLines = 50000;

class YesPrompter : public navirko::Prompter {
public:
    Answer message(Kind, const QString &, Buttons buttons, const QString &) override
    {
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
    }
    void reportLine(const QString &) override {}
    void progress(int, int) override {}
};

void run(dataaccess::Connection &connection, const QString &text)
{
    dataaccess::Statement statement(connection);
    statement.setText(text);
    statement.execute();
}

// A new company database named name with the accounting tables (and the
// application tables when all), connection open on it.
void openCompany(dataaccess::Connection &company, const QString &folder, const QString &name, bool all)
{
    dataaccess::ConnectionSettings settings;
    settings.server = QStringLiteral("embedded");
    settings.user = QStringLiteral("sa");
    settings.programFolder = folder;
    company.open(settings);
    run(company, QStringLiteral("CREATE DATABASE ") + name);
    settings.database = name;
    company.open(settings);
    QStringList scripts{QStringLiteral("QMuhDosya")};
    if (all)
        scripts << QStringLiteral("QOtoDosya1") << QStringLiteral("QOtoDosya2") << QStringLiteral("QOtoDosya3");
    for (const QString &script : scripts)
        run(company, navirko::CompanyScript(script));
}

const navirko::ChartSettings kDetay{QStringLiteral("D"), 2, 1, 5, QStringLiteral("A"), QStringLiteral("-"),
                                    QStringLiteral("S")};

void MuhacCreationDetay(benchmark::State &state)
{
    QTemporaryDir site;
    navirko::SelectEdition(10);
    YesPrompter prompter;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dataaccess::Connection company;
        openCompany(company, site.path(), QStringLiteral("MUHAC%1").arg(n++), false);
        state.ResumeTiming();
        navirko::muhac(company, kDetay, navirko::MuhacMode::Create, prompter, [] {});
    }
    state.SetItemsProcessed(state.iterations() * 1392);
}

void WidenMuavinOverVoucherLines(benchmark::State &state)
{
    QTemporaryDir site;
    navirko::SelectEdition(10);
    YesPrompter prompter;
    dataaccess::Connection company;
    openCompany(company, site.path(), QStringLiteral("WIDEN"), true);
    navirko::muhac(company, kDetay, navirko::MuhacMode::Create, prompter, [] {});
    // One line per detay account (464) per voucher, up to 50,000 lines.
    for (int fis = 1, lines = 0; lines < kVoucherLines; ++fis, lines += 464)
        run(company, QStringLiteral("INSERT INTO FISAYR (FIS_NO, FIS_TIP, SIRA_NO, HSPKODU, MUAVIN, TALI, DETAY) "
                                    "SELECT TOP %1 %2, 'M', KEBIR, HKOD, MUAVIN, TALI, DETAY FROM HSPLAN "
                                    "WHERE DETAY IS NOT NULL")
                         .arg(qMin(464, kVoucherLines - lines))
                         .arg(fis));
    int digits = kDetay.MUAVIN_HANE;
    for (auto _ : state) {
        if (navirko::ChangeAccountLevel(company, navirko::AccountLevel::Muavin, ++digits, prompter)
            != navirko::LevelChangeResult::Applied)
            state.SkipWithError("the change failed");
    }
    dataaccess::Statement moved(company);
    moved.setText(QStringLiteral("SELECT COUNT(*) FROM FISAYR INNER JOIN HSPLAN ON HSPKODU=HKOD WHERE FISAYR.MUAVIN=%1")
                      .arg(QStringLiteral("'%1'").arg(navirko::FirstLevelNumber(digits))));
    moved.open();
    if (!moved.next() || moved.value(0).toInt() != kVoucherLines)
        state.SkipWithError("voucher lines did not follow the chart");
    state.SetItemsProcessed(state.iterations() * kVoucherLines);
}

} // namespace

BENCHMARK(MuhacCreationDetay)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(WidenMuavinOverVoucherLines)->Unit(benchmark::kMillisecond)->Iterations(3);

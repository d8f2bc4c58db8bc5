// Company databases of every age and edition: what one full update makes of
// a database on which the creation ran only the first version steps, and
// full updates repeated under each edition.
#include "firmadmin/company/company_record.h"
#include "firmadmin/company/company_registry.h"
#include "firmadmin/company/company_save.h"
#include "firmadmin/company/company_update_host.h"
#include "firmadmin/company/database_name.h"
#include "firmadmin/company/update_engine_host.h"
#include "foundation/edition.h"
#include "schemaupdate/update_engine.h"
#include "schemaupdate/update_run.h"
#include "schemaupdate/update_site.h"
#include "support/catalogue_snapshot.h"
#include "support/fake_prompter.h"

#include <QRegularExpression>

namespace navirko::test {

namespace {

// The creation's update window, running only the first `steps` of
// DatabaseGuncelle43, DatabaseGuncelle552 (which ends with 552_1),
// DatabaseGuncelle700 and DatabaseGuncelle701.
class PrefixUpdateHost : public UpdateEngineHost {
public:
    PrefixUpdateHost(UpdateEngine &engine, int steps) : UpdateEngineHost(engine), m_engine(engine), m_steps(steps) {}

    void DatabaseGuncelle43() override
    {
        if (m_steps >= 1)
            UpdateEngineHost::DatabaseGuncelle43();
    }

    void runVersionSteps(const QString &databaseName) override
    {
        if (m_steps >= 4) {
            UpdateEngineHost::runVersionSteps(databaseName);
            return;
        }
        m_engine.FirmalarTab.close();
        m_engine.FirmalarTab.open(m_engine.DatabaseFirma);
        m_engine.FirmalarTab.locate(QStringLiteral("DATABASE_NAME"), databaseName);
        if (m_steps >= 2)
            m_engine.DatabaseGuncelle552();
        if (m_steps >= 3)
            m_engine.DatabaseGuncelle700();
    }

private:
    UpdateEngine &m_engine;
    int m_steps;
};

// MODULOG gets one row per company and run: the run's own log, not a change.
const QStringList kRunLogs{QStringLiteral("MODULOG")};

class EveryAgeTest : public UpdateSite {
protected:
    void SetUp() override { SetUpCreatedSite(); }

    // Creates company YAS 2024 as the record window does, with only the
    // first `steps` version steps; returns its database.
    QString createWithSteps(int steps)
    {
        FakePrompter prompter;
        UpdateEngine engine(prompter);
        UpdateRun run(engine);
        EXPECT_TRUE(run.connectRegistry());
        PrefixUpdateHost host(engine, steps);
        CompanyRegistry registry(prompter);
        EXPECT_TRUE(registry.connect());
        CompanyRecord record(registry);
        record.openNew();
        const QString database = DatabaseNameOf(QStringLiteral("YAS"), QStringLiteral("2024"));
        const RegistryValues values{{QStringLiteral("YILI"), QStringLiteral("2024")},
                                    {QStringLiteral("DATABASE_NAME"), database}};
        QString stored;
        const SaveResult result =
            SaveCompany(record, values, {QStringLiteral("embedded"), QStringLiteral("YAS"), QStringLiteral("2024")},
                        host, prompter, stored);
        EXPECT_EQ(result, SaveResult::Saved) << prompter.reportLines.join(u'\n').toStdString();
        return database;
    }

    // A run of steps over every company in this process, as a window's
    // button runs it; its report lines.
    QStringList update(UpdateSteps steps, bool &failed)
    {
        FakePrompter prompter;
        UpdateEngine engine(prompter);
        UpdateRun run(engine);
        EXPECT_TRUE(run.connectRegistry());
        run.runUpdate(steps, false);
        failed = run.failed();
        return prompter.reportLines;
    }

    // The schema without row counts (databases of different ages hold
    // different rows) and with the server-made suffix of unnamed defaults
    // (DF__PARAMET__IZIN___0F7E135B) cut off.
    CatalogueSnapshot schemaOf(const QString &database) const
    {
        CatalogueSnapshot snapshot = SnapshotOf(settingsFor(database), kRunLogs);
        snapshot.rowCounts.clear();
        static const QRegularExpression generatedSuffix(QStringLiteral("^(DF__.*__)[0-9A-F]{8}\\|"));
        snapshot.objects.replaceInStrings(generatedSuffix, QStringLiteral("\\1|"));
        snapshot.objects.sort();
        return snapshot;
    }
};

class PrefixTest : public EveryAgeTest, public ::testing::WithParamInterface<int> {};

// Lines besides the run's and its companies' own.
QStringList StepLines(QStringList lines)
{
    lines.removeIf([](const QString &line) {
        return line == QString(195, u'-') || line == QStringLiteral("BİTTİ")
               || line.endsWith(QStringLiteral(" Adlı Database Güncelleme için hazırlanıyor."))
               || line.endsWith(QStringLiteral(" Adlı Database Güncellendi."))
               || line.startsWith(QStringLiteral("Mevcut VT. Versiyonu:"))
               || line.startsWith(QStringLiteral("Yeni VT.Versiyonu:"));
    });
    return lines;
}

} // namespace

TEST_P(PrefixTest, OneFullUpdateReachesTheSchemaOfAFreshCompany)
{
    const QString database = createWithSteps(GetParam());
    bool failed = true;
    // The full update starts at 6.5: a database older than that takes the
    // 5.0 button first.
    if (GetParam() == 0) {
        const QStringList lines = update(UpdateSteps::V43, failed);
        EXPECT_FALSE(failed) << lines.join(u'\n').toStdString();
    }
    const QStringList lines = update(UpdateSteps::Full, failed);
    EXPECT_FALSE(failed) << lines.join(u'\n').toStdString();

    const CatalogueSnapshot fresh = schemaOf(kCompany);
    const CatalogueSnapshot updated = schemaOf(database);
    EXPECT_TRUE(fresh == updated) << SnapshotDifference(fresh, updated).toStdString();
}

// 0: before any step; 1: after DatabaseGuncelle43; 2: after 552 and 552_1;
// 3: after 700.
INSTANTIATE_TEST_SUITE_P(StepsRunAtCreation, PrefixTest, ::testing::Values(0, 1, 2, 3));

// An edition and the tables its column changes name that no part of the
// suite creates (the dealer network's own modules make them): each run
// reports them.
struct EditionCase {
    int edition;
    QStringList missingTables;
};

void PrintTo(const EditionCase &c, std::ostream *out)
{
    *out << "edition " << c.edition;
}

class EditionTest : public EveryAgeTest, public ::testing::WithParamInterface<EditionCase> {};

// The tables of the "Tablo Mevcut Değil" lines; other lines as they are.
QStringList MissingTables(const QStringList &lines)
{
    QStringList tables;
    for (const QString &line : lines)
        tables << (line.startsWith(QStringLiteral("Tablo Mevcut Değil !!! Table Adı:"))
                       ? line.section(QStringLiteral("Table Adı:"), 1).section(u'.', 0, 0)
                       : line);
    return tables;
}

TEST_P(EditionTest, FullUpdatesReachOneSchemaAgainAndAgain)
{
    // The site was made under edition 10: its registry keeps that name.
    const QString registry = ActiveEdition().RegistryDatabase;
    SelectEdition(GetParam().edition);
    ActiveEdition().RegistryDatabase = registry;
    bool failed = true;
    QStringList lines = update(UpdateSteps::Full, failed);
    EXPECT_FALSE(failed) << lines.join(u'\n').toStdString();
    const CatalogueSnapshot first = SnapshotOf(settingsFor(kCompany), kRunLogs);

    lines = update(UpdateSteps::Full, failed);
    EXPECT_FALSE(failed) << lines.join(u'\n').toStdString();
    EXPECT_EQ(MissingTables(StepLines(lines)), GetParam().missingTables) << lines.join(u'\n').toStdString();
    const CatalogueSnapshot second = SnapshotOf(settingsFor(kCompany), kRunLogs);
    EXPECT_TRUE(first == second) << SnapshotDifference(first, second).toStdString();
}

const QStringList kNetworkTables{QStringLiteral("TALEP"), QStringLiteral("ARCSIPTAH"), QStringLiteral("SIPODEA")};

INSTANTIATE_TEST_SUITE_P(Editions, EditionTest,
                         ::testing::Values(EditionCase{2, {}}, EditionCase{3, kNetworkTables}, EditionCase{10, {}},
                                           EditionCase{12, kNetworkTables}),
                         [](const auto &info) { return std::to_string(info.param.edition); });

} // namespace navirko::test

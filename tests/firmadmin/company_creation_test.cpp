// Saving the company record and creating a company database on the
// embedded server: derived names, refusals, the whole creation sequence.
#include "company_fixture.h"

#include "dataaccess/data_access_error.h"
#include "firmadmin/company/company_record.h"
#include "firmadmin/company/company_registry.h"
#include "firmadmin/company/company_save.h"
#include "firmadmin/company/company_scripts.h"
#include "firmadmin/company/database_name.h"
#include "foundation/edition.h"

#include <QSet>

using navirko::CompanyRecord;
using navirko::CompanyRegistry;
using navirko::SaveResult;

namespace {

const char *const CompanyTables[] = {
    "EKIM", "BILPASIF", "BILAKTIF", "BILANCO", "FIS", "FISAYR", "GELIR", "HAZIRACK", "HSPLAN", "MASRAFMR",
    "NEWFIS", "PARAMETRE", "PROSES", "PROSESM", "SATMAL", "USERK", "GELGIDA", "GELGIDM", "FISRP", "FISRPAYR",
    "IEBACK", "AALIS", "AALISAYR", "AKSESUAR", "ALIS", "ALISAYR", "ALSIPDET", "ALSIPMAS", "AMBALAJ", "ARAC",
    "ARACALIS", "ARACSAT", "ARACTES", "ARAMAPER", "ARCAKS", "ARCALSIP", "ARCPRTFY", "ASATIS", "ASATISAY", "AY1",
    "AYLAR", "BANKA", "BANKAYR", "BANKHRK", "BANKHRKA", "BAYILER", "BAYISTOK", "BINKMX", "CARI", "CARIGRP",
    "CARIHRK", "CARIHRKM", "CARTYPE", "CLAIMD", "CLAIMDI", "CLAIMDP", "CLAIMM", "CLAIMRET", "CODEKAP", "CSBORAYR",
    "CSBORDRO", "CSKART", "DEPO", "DEPOHRK", "DOVIZ", "FIRKIM", "ENVAN", "ETIKET", "ETKBAR", "ETKSEVK", "EXPER",
    "EXPERISC", "EXPERPAR", "FCT", "FIRMALAR", "FISTK", "FISTKAYR", "FONT", "FRT", "FRTFYT", "FYTCLA", "FYTSTOK",
    "GARANTIP", "GGHESAP", "GGTABLO", "GIDER", "GIDERKOD", "GRNTMTRX", "GRUP", "HASARKOD", "IELSTOK", "IEPLAN",
    "IEPMEK", "IKIELARC", "IKIEXDET", "IKIEXISC", "IKIEXMAS", "IL", "ILCE", "IPAKET", "IPAKFRT", "IPARCAYR",
    "ISCILIK", "ISCIUSTA", "ISCIUSTT", "ISEAYRIN", "ISEMRI", "ISKONTO", "ISKORAN", "ISMTRX", "KAMPANYA", "KAMPDOC",
    "KAMPIE", "KAMPIEAY", "KASA", "KASAHRKT", "KASAMTRX", "KDV", "KOORAFAT", "KOORBYN", "KOORBYN2", "KOORIE",
    "KORPARF", "KURDEGER", "MARKALAR", "MBILGFRM", "MESLEK", "MODEL", "MODELAKS", "MODELKOD", "MODELRNK", "MOTOR",
    "MSAYFA", "MUH2GG", "MUSTALIM", "NEWALIS", "NEWARACA", "NEWARACS", "NEWASIPA", "NEWBHRK", "NEWCARI",
    "NEWCSHRK", "NEWCSNO", "NEWIPAK", "NEWKAMP", "NEWKASA", "NEWMALIM", "NEWMALIY", "NEWMBFRM", "NEWPDI",
    "NEWPTMUS", "NEWRAND", "NEWSATIS", "NEWSEQNO", "NEWSIPAL", "NEWSPVER", "NEWSREFNO", "NEWSTOK", "NEWTMP",
    "NOTMER", "NOTSER", "ODEPLAN", "OQ", "OQDET", "OQDGTPL", "OQRENK", "PARACTIP", "PARAFAT", "PARAMET",
    "PARAMSER", "PARAMUH", "PARMTRX", "PDIDET", "PDIHATAD", "PDIHYER", "PDIMAST", "PEREGIT", "PERIYOT", "PERWORKD",
    "PERWORKM", "PI", "PNC", "POQ", "POQDET", "POQMAS", "POTANMUS", "PQR", "RANDET", "RANMAST", "rb_field",
    "rb_folder", "rb_item", "rb_table", "RENK", "RESIMLER", "RIGHTS", "SANZIMAN", "SATIS", "SATISAYR", "SAY2000",
    "SAYFA", "SAYFALAR", "SEHIR", "SERFAT", "SERFATDT", "SERNOT", "SERRAP", "SGELMRAP", "SIPAKTAR", "SIPKALEM",
    "SIPMTRX", "SIPONERI", "SONUC", "SRTELRAP", "STKAYMAL", "STKAYTMP", "STOK", "STOK2001", "STOKHRK", "STOKILK",
    "STOKKOD", "STOKRESM", "STOL", "STTELRAP", "TARIZPAR", "TAVERGI", "TEKLIFD", "TEKLIFM", "TELRAP", "TERCIHLR",
    "TESTSRS", "TMPMAL", "VERSIPDE", "VERSIPMA", "ULKE", "ZAMANX", "GUNCEL", "KOORFAT", "PRIMFAT", "PRIMFATD",
    "KOORIEKAPA", "BIRIM", "IKIELSAT", "SASE2MOD", "SASE2YIL",};

class CompanyCreationTest : public navirko::test::CompanyFixture {
protected:
    void SetUp() override
    {
        CompanyFixture::SetUp();
        ASSERT_TRUE(registryConnection.connect());
    }

    // Opens a new record, stores name and year (plus values) and saves it.
    SaveResult create(CompanyRecord &record, const QString &name, const QString &year,
                      navirko::RegistryValues values = {})
    {
        record.openNew();
        values.emplace_back(QStringLiteral("YILI"), year);
        values.emplace_back(QStringLiteral("DATABASE_NAME"), navirko::DatabaseNameOf(name, year));
        return navirko::SaveCompany(record, values, {QStringLiteral("embedded"), name, year}, update, prompter,
                                    storedName);
    }

    QVariant registryValue(const QString &name, const QString &field) const
    {
        const auto found = rows(QStringLiteral("SELECT %1 FROM FIRMALAR WHERE FIRMA_ADI=N'%2'").arg(field, name), registry());
        return found.empty() ? QVariant(QStringLiteral("<no row>")) : found[0].value(0);
    }

    CompanyRegistry registryConnection{prompter};
    QString storedName;
};

} // namespace

TEST(DatabaseNameOf, MapsTurkishLettersDropsOthersAndAppendsTheYear)
{
    const struct {
        const char *name, *year, *expected;
    } cases[] = {
        {"Çınar Otomotiv A.Ş.", "2014", "CINAROTOMOTIVAS2014"},
        {"Güneş-2", "2015", "GUNES22015"},
        {"öğüşçİ_x", "2016", "OGUSCI_X2016"},
        {"ABCDEFGHIJKLMNOPQR", "2014", "ABCDEFGHIJKLMNOPQR2014"},
        {"", "20", "20"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(navirko::DatabaseNameOf(QString::fromUtf8(c.name), QLatin1String(c.year)), QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(navirko::RemoveBlanks(QStringLiteral(" Çınar Otomotiv A.Ş. ")), QStringLiteral("ÇınarOtomotivA.Ş."));
}

TEST_F(CompanyCreationTest, CreatesTheDatabaseWithItsTablesIdentityAndReferenceRows)
{
    addCompany(QStringLiteral("ESKI1"), QStringLiteral("2013"), QString(), QStringLiteral("A100"));
    addCompany(QStringLiteral("ESKI2"), QStringLiteral("2013"), QString(), QStringLiteral("B200"));
    CompanyRecord record(registryConnection);
    const QString title = QStringLiteral("Çınar Otomotiv Ticaret ve Sanayi Anonim Şirketi Merkez");
    ASSERT_EQ(create(record, QStringLiteral("Çınar Otomotiv A.Ş."), QStringLiteral("2014"),
                     {{QStringLiteral("UNVANI"), title},
                      {QStringLiteral("ADRES1"), QStringLiteral("Atatürk Bulvarı No 123 Kat 4 Daire 5")},
                      {QStringLiteral("SEMT"), QStringLiteral("Seyhan")},
                      {QStringLiteral("ILI"), QStringLiteral("Adana")},
                      {QStringLiteral("TEL_NO1"), QStringLiteral("0322 123 45 67")}}),
              SaveResult::Saved);

    const QString db = QStringLiteral("CINAROTOMOTIVAS2014");
    const QString stored = QStringLiteral("ÇınarOtomotivA.Ş.");
    EXPECT_EQ(storedName, stored);
    EXPECT_EQ(registryValue(stored, QStringLiteral("DATABASE_NAME")).toString(), db);
    EXPECT_EQ(registryValue(stored, QStringLiteral("ALIASADI")).toString(), db + QStringLiteral("MS"));
    EXPECT_EQ(registryValue(stored, QStringLiteral("FIRMA_ID")).toString(), QStringLiteral("B200"));
    EXPECT_EQ(registryValue(stored, QStringLiteral("SEVIYE")).toString(), QStringLiteral("M"));
    EXPECT_TRUE(prompter.messages.empty());

    ASSERT_FALSE(prompter.progressCalls.empty());
    EXPECT_EQ(prompter.progressCalls.back(), std::make_pair(106, 106));
    for (size_t i = 1; i < prompter.progressCalls.size(); ++i)
        EXPECT_GT(prompter.progressCalls[i].first, prompter.progressCalls[i - 1].first);

    EXPECT_EQ(update.calls, (QStringList{"connect " + db, "show", "43", "steps " + db, "minimise", "parsescript"}));
    EXPECT_TRUE(update.log().isEmpty()) << update.log().join(u'\n').toStdString();

    QSet<QString> expected;
    for (const char *table : CompanyTables)
        expected.insert(QString::fromLatin1(table).toUpper());
    ASSERT_EQ(expected.size(), 245);
    QSet<QString> created;
    for (const QString &name : column(QStringLiteral("SELECT name FROM sysobjects WHERE xtype='U'"), db))
        created.insert(name.toUpper());
    EXPECT_EQ(created, expected);
    EXPECT_EQ(column(QStringLiteral("SELECT name FROM sysobjects WHERE xtype='V'"), db), QStringList{"FRT1"});

    const auto firkim = rows(QStringLiteral("SELECT EADI, ADR1, ADR2, ADR3, TLF FROM FIRKIM"), db);
    ASSERT_EQ(firkim.size(), 1u);
    QStringList identity;
    for (const QVariant &value : firkim[0])
        identity << (value.isNull() ? QStringLiteral("NULL") : value.toString());
    EXPECT_EQ(identity, (QStringList{title.left(35), "Atatürk Bulvarı No 1", "NULL", "Seyhan/Adana", "0322 123 45"}));
    EXPECT_EQ(column(QStringLiteral("SELECT FIRMA_ADI FROM EKIM ORDER BY EKIM_ID"), db).value(0), title);

    const struct {
        const char *query;
        int count;
    } counts[] = {
        {"SELECT COUNT(*) FROM SEHIR", 82},     {"SELECT COUNT(*) FROM ILCE", 972},
        {"SELECT COUNT(*) FROM RIGHTS", 4},     {"SELECT COUNT(*) FROM EKIM", 2},
        {"SELECT COUNT(*) FROM SAYFALAR", 10},  {"SELECT COUNT(*) FROM SATMAL", 21},
        {"SELECT COUNT(*) FROM AY1", 12},       {"SELECT COUNT(*) FROM BILANCO", 49},
        {"SELECT COUNT(*) FROM MARKALAR", 36},  {"SELECT COUNT(*) FROM IKIEXISC", 75},
        {"SELECT COUNT(*) FROM SASE2MOD", 35},  {"SELECT COUNT(*) FROM SASE2YIL", 22},
        {"SELECT COUNT(*) FROM GUNCEL WHERE ID=200 AND STATU=1", 1},     {"SELECT COUNT(*) FROM NEWSATIS WHERE YENINO=1 AND FATNO=1", 1},
        {"SELECT COUNT(*) FROM SEHIR WHERE PLAKA='34'", 2},
        {"SELECT COUNT(*) FROM HSPLAN", 1027},  {"SELECT COUNT(*) FROM GELGIDA", 67},
        {"SELECT COUNT(*) FROM RIGHTS WHERE LOGIN_NAME='ADMIN' AND USER_PASS='milvard' AND DIGER03='O'", 1},
    };
    for (const auto &c : counts) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(rows(QLatin1String(c.query), db).at(0).value(0).toInt(), c.count);
    }
}

TEST_F(CompanyCreationTest, SaveRefusesMissingNameOrYearBlankNamesAndDuplicates)
{
    addCompany(QStringLiteral("VAROLAN"), QStringLiteral("2014"));
    const struct {
        const char *name, *year, *error;
    } cases[] = {
        {"", "2014", nullptr},
        {"YENI", "", nullptr},
        {"   ", "2014", "Field 'FIRMA_ADI' must have a value."},
        {"VAR OLAN", "2014", "Cannot insert duplicate key row"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        prompter.messages.clear();
        CompanyRecord record(registryConnection);
        if (!c.error) {
            EXPECT_EQ(create(record, QLatin1String(c.name), QLatin1String(c.year)), SaveResult::Refused);
            ASSERT_EQ(prompter.messages.size(), 1u);
            EXPECT_EQ(prompter.messages[0].text, QStringLiteral("Firma ve Yılı Bilgisini Vermeden Kayıt Saklanamaz."));
        } else {
            try {
                create(record, QLatin1String(c.name), QLatin1String(c.year));
                ADD_FAILURE() << "saved";
            } catch (const dataaccess::DataAccessError &e) {
                EXPECT_TRUE(e.text().contains(QLatin1String(c.error))) << e.what();
            }
            EXPECT_TRUE(record.isChanging());
        }
    }
}

TEST_F(CompanyCreationTest, RefusesBeforePostingAYearOrDatabaseThatIsNotItsOwn)
{
    // Owners are registry rows only: their databases need not exist.
    addCompany(QStringLiteral("AB"), QStringLiteral("2014"));
    run(QStringLiteral("UPDATE FIRMALAR SET DATABASE_NAME='AB2014', ALIASADI='AB2014MS' WHERE FIRMA_ADI='AB'"), registry());
    addCompany(QStringLiteral("ABCDEFGHIJKLMNOPQR"), QStringLiteral("2014"));
    run(QStringLiteral("UPDATE FIRMALAR SET DATABASE_NAME='ABCDEFGHIJKLMNOPQRS2014', ALIASADI='ABCDEFGHIJKLMNOPQRS201' "
                       "WHERE YILI='2014' AND FIRMA_ADI LIKE 'ABC%'"),
        registry());
    const struct {
        const char *id, *name, *year, *database, *message;
    } cases[] = {
        {"year-word", "Ege", "FIRMANAV", nullptr, "Yılı dört rakam olmalıdır: FIRMANAV"},
        {"year-short", "Ege", "201", nullptr, "Yılı dört rakam olmalıdır: 201"},
        {"typed-master", "Ege", "2014", "master", "master bir sistem veritabanıdır"},
        {"typed-tempdb-upper", "Ege", "2014", "TEMPDB", "TEMPDB bir sistem veritabanıdır"},
        {"typed-registry", "Ege", "2014", "firmanav", "firmanav bir sistem veritabanıdır"},
        {"typed-empty", "Ege", "2014", "", "Firma adından veritabanı adı çıkarılamadı."},
        {"dropped-dash", "A-B", "2014", nullptr, "AB2014 veritabanı (ya da alias adı) AB 2014 firmasına ait"},
        {"alias-cut-to-22", "ABCDEFGHIJKLMNOPQRS", "2015", nullptr,
         "ABCDEFGHIJKLMNOPQRS2015 veritabanı (ya da alias adı) ABCDEFGHIJKLMNOPQR 2014 firmasına ait"},
    };
    const int registered = rows(QStringLiteral("SELECT COUNT(*) FROM FIRMALAR"), registry()).at(0).value(0).toInt();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        prompter.messages.clear();
        CompanyRecord record(registryConnection);
        record.openNew();
        navirko::RegistryValues values{{QStringLiteral("YILI"), QLatin1String(c.year)}};
        const QString database = c.database ? QString::fromUtf8(c.database)
                                            : navirko::DatabaseNameOf(QString::fromUtf8(c.name), QLatin1String(c.year));
        values.emplace_back(QStringLiteral("DATABASE_NAME"), database.isEmpty() ? QVariant() : QVariant(database));
        EXPECT_EQ(navirko::SaveCompany(record, values, {QStringLiteral("embedded"), QString::fromUtf8(c.name),
                                                        QLatin1String(c.year)},
                                       update, prompter, storedName),
                  SaveResult::Refused);
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0].kind, navirko::Prompter::Kind::Error);
        EXPECT_TRUE(prompter.messages[0].text.startsWith(QString::fromUtf8(c.message))) << prompter.messages[0].text.toStdString();
        EXPECT_TRUE(record.isNew() && record.isChanging());
        record.cancel();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM FIRMALAR"), registry()).at(0).value(0).toInt(), registered);
    EXPECT_TRUE(column(QStringLiteral("SELECT name FROM sysdatabases WHERE name LIKE 'A%' OR name LIKE 'EGE%'")).isEmpty());
    EXPECT_TRUE(update.calls.isEmpty());
}

TEST_F(CompanyCreationTest, HalfMadeDatabaseIsReplacedOnlyAfterYes)
{
    // What a creation stopped after its first table script leaves: the row and part of the tables.
    addCompany(QStringLiteral("YARIM"), QStringLiteral("2014"));
    run(QStringLiteral("UPDATE FIRMALAR SET DATABASE_NAME='YARIM2014'"), registry());
    run(QStringLiteral("CREATE DATABASE YARIM2014"));
    run(navirko::CompanyScript(QStringLiteral("QMuhDosya")), QStringLiteral("YARIM2014"));
    const QString question = QStringLiteral("YARIM2014 veritabanının oluşturulması yarım kalmış. "
                                            "Veritabanı silinip firma yeniden oluşturulsun mu?");

    CompanyRecord refused(registryConnection);
    prompter.answerNext(navirko::Prompter::Answer::No);
    EXPECT_EQ(create(refused, QStringLiteral("YARIM"), QStringLiteral("2014")), SaveResult::Refused);
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[0].text, question);
    EXPECT_EQ(prompter.messages[0].buttons, navirko::Prompter::Buttons::YesNo);
    EXPECT_EQ(prompter.messages[1].kind, navirko::Prompter::Kind::Error);
    EXPECT_FALSE(column(QStringLiteral("SELECT name FROM sysobjects WHERE name='HSPLAN'"), QStringLiteral("YARIM2014")).isEmpty());
    refused.cancel();

    prompter.messages.clear();
    CompanyRecord replaced(registryConnection);
    prompter.answerNext(navirko::Prompter::Answer::Yes);
    ASSERT_EQ(create(replaced, QStringLiteral("YARIM"), QStringLiteral("2014")), SaveResult::Saved);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM FIRMALAR WHERE FIRMA_ADI='YARIM'"), registry()).at(0).value(0), 1);
    EXPECT_EQ(column(QStringLiteral("SELECT STATU FROM GUNCEL WHERE ID=200"), QStringLiteral("YARIM2014")), QStringList{"1"});
    EXPECT_EQ(registryValue(QStringLiteral("YARIM"), QStringLiteral("ALIASADI")).toString(), QStringLiteral("YARIM2014MS"));
}

TEST_F(CompanyCreationTest, CompleteDatabaseWithoutItsRowIsRegisteredAgainAsItIs)
{
    CompanyRecord first(registryConnection);
    ASSERT_EQ(create(first, QStringLiteral("TEKRAR"), QStringLiteral("2014")), SaveResult::Saved);
    run(QStringLiteral("INSERT INTO FIS (FIS_NO, FIS_TIP, TARIH) VALUES (7, 'M', '2014-01-02')"), QStringLiteral("TEKRAR2014"));
    ASSERT_TRUE(registryConnection.deleteCompany(QStringLiteral("TEKRAR"), QStringLiteral("2014")));
    EXPECT_FALSE(registryConnection.deleteCompany(QStringLiteral("TEKRAR"), QStringLiteral("2014")));
    update.calls.clear();

    CompanyRecord again(registryConnection);
    ASSERT_EQ(create(again, QStringLiteral("TEKRAR"), QStringLiteral("2014")), SaveResult::Saved);
    EXPECT_EQ(registryValue(QStringLiteral("TEKRAR"), QStringLiteral("ALIASADI")).toString(), QStringLiteral("TEKRAR2014MS"));
    EXPECT_EQ(column(QStringLiteral("SELECT FIS_NO FROM FIS"), QStringLiteral("TEKRAR2014")), QStringList{"7"});
    EXPECT_TRUE(update.calls.isEmpty());
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, QStringLiteral("TEKRAR2014 veritabanı mevcut ve tamamlanmış; firma bu "
                                                        "veritabanıyla yeniden kaydedildi."));
}

TEST_F(CompanyCreationTest, EditingAnExistingCompanyKeepsItsDatabaseNameAndCreatesNothing)
{
    addCompany(QStringLiteral("MEVCUT"), QStringLiteral("2014"));
    run(QStringLiteral("UPDATE FIRMALAR SET DATABASE_NAME='MEVCUTDB'"), registry());
    CompanyRecord record(registryConnection);
    EXPECT_FALSE(record.openExisting(QStringLiteral("MEVCUT"), QStringLiteral("2015")));
    ASSERT_TRUE(record.openExisting(QStringLiteral("MEVCUT"), QStringLiteral("2014")));
    EXPECT_EQ(navirko::SaveCompany(record, {{QStringLiteral("UNVANI"), QStringLiteral("Yeni Ünvan")}},
                                   {QStringLiteral("embedded"), QStringLiteral("MEVCUT"), QStringLiteral("2014")},
                                   update, prompter, storedName),
              SaveResult::Saved);
    EXPECT_EQ(registryValue(QStringLiteral("MEVCUT"), QStringLiteral("UNVANI")).toString(), QStringLiteral("Yeni Ünvan"));
    EXPECT_EQ(registryValue(QStringLiteral("MEVCUT"), QStringLiteral("DATABASE_NAME")).toString(), QStringLiteral("MEVCUTDB"));
    EXPECT_TRUE(update.calls.isEmpty());
    EXPECT_TRUE(prompter.progressCalls.empty());
}

TEST_F(CompanyCreationTest, RefusedMasterConnectionPostsNothing)
{
    navirko::ActiveEdition().SqlPassword = QStringLiteral("yanlis");
    CompanyRecord record(registryConnection);
    try {
        create(record, QStringLiteral("KAPALI"), QStringLiteral("2014"));
        ADD_FAILURE() << "a refused master connection ends the save";
    } catch (const dataaccess::DataAccessError &e) {
        EXPECT_EQ(e.number(), 18456) << e.what();
    }
    EXPECT_EQ(registryValue(QStringLiteral("KAPALI"), QStringLiteral("ALIASADI")).toString(), QStringLiteral("<no row>"));
    EXPECT_TRUE(column(QStringLiteral("SELECT name FROM sysdatabases WHERE name='KAPALI2014'")).isEmpty());
}

namespace {

// The server version the embedded server emulates.
class CompanyCreationServerVersionTest : public CompanyCreationTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        SetUpSite(GetParam());
        ASSERT_TRUE(registryConnection.connect());
    }
};

} // namespace

TEST_P(CompanyCreationServerVersionTest, DatabaseOptionsAreSetWhereTheServerStillHasSpDboption)
{
    CompanyRecord record(registryConnection);
    ASSERT_EQ(create(record, QStringLiteral("SURUM"), QStringLiteral("2014")), SaveResult::Saved);
    const bool old = GetParam() <= 10;
    EXPECT_EQ(rows(QStringLiteral("SELECT DATABASEPROPERTYEX('SURUM2014', 'Collation'), "
                                  "DATABASEPROPERTYEX('SURUM2014', 'IsAnsiNullDefault'), "
                                  "DATABASEPROPERTYEX('SURUM2014', 'IsAutoClose'), "
                                  "DATABASEPROPERTYEX('SURUM2014', 'IsAutoShrink')")),
              (std::vector<QVariantList>{{QStringLiteral("Turkish_CI_AS"), 1, old ? 1 : 0, old ? 1 : 0}}));
    EXPECT_EQ(prompter.progressCalls.back(), std::make_pair(106, 106));
}

INSTANTIATE_TEST_SUITE_P(Versions, CompanyCreationServerVersionTest, ::testing::Values(8, 16));

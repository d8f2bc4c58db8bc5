// The web check and download run against the loopback server with the real
// archive tool: comparison, size probe, attempts, faults, hashes, notes.
#include "web_site.h"

#include "updater/web/change_notes.h"
#include "updater/web/web_client.h"
#include "updater/web/web_download.h"
#include "updater/web/web_versions.h"

namespace navirko::updater {
namespace {

class WebDownloadTest : public WebSiteFixture {
protected:
    void SetUp() override
    {
        WebSiteFixture::SetUp();
        installUnrar();
        QByteArray content(60000, '\0');
        for (qsizetype i = 0; i < content.size(); ++i)
            content[i] = char(i * 13 % 253);
        kelvamo = storeRar({{"KELVAMO", content}});
        porve = storeRar({{"PORVE", "porve"}});
        publish("KELVAMO.rar", kelvamo);
        publish("PORVE.rar", porve);
        publish("NAVIRKO.rar", storeRar({{"NAVIRKO", "navirko"}}));
        putModule("KELVAMO", "8.40", "old kelvamo");
        putModule("NAVIRKO", "8.48", "same navirko");
    }

    bool compare()
    {
        const auto http = WebClient::ForPages();
        return WebKarsilastir(*http, tables, prompter) == WebCheck::Newer;
    }

    QStringList flagged() const
    {
        QStringList modules;
        for (int i = 0; i < ModuleSet().ModuleCount; ++i)
            if (ModuleSet().UpdateFlags[size_t(i)])
                modules.append(ModuleSet().Modules[i]);
        return modules;
    }

    QByteArray kelvamo;
    QByteArray porve;
};

TEST_F(WebDownloadTest, NewerModulesAreProbedFetchedTestedAndStored)
{
    publishVersions({"KELVAMO=8.48", "KELVAMO_TARIH=14.11.2014", "NAVIRKO=8.48", "PORVE=1.0"});
    server->setFault("PORVE.rar", WebTestServer::Fault::HeadNotFound);
    ASSERT_TRUE(compare());
    EXPECT_EQ(flagged(), (QStringList{"KELVAMO", "PORVE"})) << "equal versions are not ticked";

    QStringList traces;
    std::vector<std::pair<qint64, qint64>> overall;
    WebDownloadRun::Feedback feedback;
    feedback.trace = [&](const QString &text) { traces.append(text); };
    feedback.overall = [&](qint64 position, qint64 maximum) { overall.emplace_back(position, maximum); };
    WebDownloadRun run(tables, *system, prompter, {}, feedback);
    run.Boyutla();
    EXPECT_EQ(run.sizes(), (std::map<int, qint64>{{7, kelvamo.size()}, {8, 0}}));
    EXPECT_EQ(server->count("HEAD", "KELVAMO.rar"), 1) << "a size above 10000 ends the probe";
    EXPECT_EQ(server->count("HEAD", "PORVE.rar"), 1) << "a 404 ends the probe";

    int runMark = 2;
    EXPECT_FALSE(run.Indir(runMark));
    EXPECT_EQ(runMark, 8);
    EXPECT_EQ(tables.rows["KELVAMO"].version, "8.48");
    EXPECT_EQ(tables.rows["KELVAMO"].tarih, QDateTime(QDate(2014, 11, 14), QTime(0, 0)));
    EXPECT_EQ(tables.rows["KELVAMO"].data, kelvamo);
    EXPECT_EQ(tables.rows["PORVE"].version, "1.0");
    EXPECT_EQ(tables.rows["PORVE"].tarih, ZeroDate());
    EXPECT_EQ(tables.rows["NAVIRKO"].data, "same navirko");
    EXPECT_EQ(server->count("GET", "NAVIRKO.rar"), 0);
    EXPECT_TRUE(prompter.reportLines.isEmpty()) << prompter.reportLines.join('\n').toStdString();
    EXPECT_EQ(traces.mid(0, 8), (QStringList{"clear tmp", "download begin", "download ok", "test begin", "test end",
                                             "tmp2sql", "...", "clear tmp"}));
    EXPECT_EQ(overall.back(), (std::pair<qint64, qint64>{200, 200}));
}

TEST_F(WebDownloadTest, FaultsLeaveTheModuleUnstoredWithTheirLogLines)
{
    const QString down = "KELVAMO.tmp modülü indirilemedi";
    const QString downCheck = "KELVAMO modülü doğrulanamadı. Lütfen güncellemeyi tekrar çalıştırınız";
    const QString rarTool = "KELVAMO modülü tempden çıkartılamadı";
    const QString rarCheck = "KELVAMO modülü doğrulanamadı(rar). Lütfen güncellemeyi tekrar çalıştırınız";
    const QString hashCheck = "KELVAMO modülü doğrulanamadı(sha256). Lütfen güncellemeyi tekrar çalıştırınız";
    using F = WebTestServer::Fault;
    const struct {
        const char *name;
        F fault;
        int times;
        QString sha256;
        bool stored;
        QStringList log;
    } cases[] = {
        {"slow but whole", F::Slow, -1, "", true, {}},
        {"first attempt cut, second whole", F::CutMidBody, 1, "", true, {down, downCheck}},
        {"cut mid-body", F::CutMidBody, -1, "", false, {down, downCheck, down, downCheck}},
        {"missing on the server", F::NotFound, -1, "", false, {down, downCheck, down, downCheck}},
        {"HTML error page", F::HtmlPage, -1, "", false, {rarTool, rarCheck, rarTool, rarCheck}},
        {"shorter length announced", F::ShortLength, -1, "", false, {rarTool, rarCheck, rarTool, rarCheck}},
        {"hash matches", F::None, -1, sha256(kelvamo), true, {}},
        {"hash differs", F::None, -1, sha256("another archive"), false, {hashCheck, hashCheck}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        putModule("KELVAMO", "8.40", "old kelvamo");
        prompter.reportLines.clear();
        QStringList lines = {"KELVAMO=8.48"};
        if (!c.sha256.isEmpty())
            lines.append("KELVAMO_SHA256=" + c.sha256.toUpper());
        publishVersions(lines);
        server->setFault("KELVAMO.rar", c.fault, c.times);
        ASSERT_TRUE(compare());
        WebDownloadRun run(tables, *system, prompter, {});
        run.Boyutla();
        int runMark = 2;
        EXPECT_EQ(run.Indir(runMark), !c.log.isEmpty());
        EXPECT_EQ(prompter.reportLines, c.log);
        EXPECT_EQ(tables.rows["KELVAMO"].version, c.stored ? "8.48" : "8.40");
        EXPECT_EQ(tables.rows["KELVAMO"].data, c.stored ? kelvamo : QByteArray("old kelvamo"));
        server->setFault("KELVAMO.rar", F::None);
    }
}

TEST_F(WebDownloadTest, FailedStoreCountsAsFailed)
{
    publishVersions({"KELVAMO=8.48"});
    ASSERT_TRUE(compare());
    tables.failing.insert("KELVAMO");
    WebDownloadRun run(tables, *system, prompter, {});
    run.Boyutla();
    int runMark = 2;
    EXPECT_TRUE(run.Indir(runMark));
    EXPECT_EQ(prompter.reportLines, QStringList(2, "KELVAMO modülü local sqle yazılamadı"));
}

TEST_F(WebDownloadTest, SizeProbeFailureOtherThan404StopsTheRun)
{
    publishVersions({"KELVAMO=8.48"});
    ASSERT_TRUE(compare());
    server->setFault("KELVAMO.rar", WebTestServer::Fault::HeadServerError);
    WebDownloadRun run(tables, *system, prompter, {});
    try {
        run.Boyutla();
        FAIL() << "no error";
    } catch (const WebError &error) {
        EXPECT_EQ(error.status(), 500);
    }
}

TEST_F(WebDownloadTest, UnreachableListWarnsAndNothingIsNewer)
{
    SetUpdateServer("http://127.0.0.1:1");
    EXPECT_FALSE(compare());
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].kind, Prompter::Kind::Warning);
    EXPECT_EQ(prompter.messages[0].text, "Web Sayfası Bulunamıyor.\rİnternete Bağlı Olduğunuzdan Emin Olunuz..");

    SetUpdateServer(server->address());
    publishVersions({"kelvamo=9.0", "porve=9.0"});
    EXPECT_FALSE(compare()) << "lower-case keys";
}

TEST_F(WebDownloadTest, ChangeNotesUpToTheFirstEmptyLine)
{
    publish("versiondetay_KELVAMO.txt", "8.47|Fatura düzeltmesi\r\n8.48|Yeni rapor\r\nnot\r\n\r\n8.49|sonra\r\n");
    const auto http = WebClient::ForPages();
    EXPECT_EQ(DegisiklikNotlari(*http, "KELVAMO", "8.40"),
              (QStringList{"(v8.47) Fatura düzeltmesi", "(v8.48) Yeni rapor", "(vnot) "}));
    EXPECT_TRUE(server->requests.last().target.endsWith("versiondetay_check.asp?modul=KELVAMO&version=8.40"));
    EXPECT_EQ(DegisiklikNotlari(*http, "PORVE", "1.0"), QStringList());
}

} // namespace
} // namespace navirko::updater

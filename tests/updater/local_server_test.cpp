// Server name and login overrides read from Navirko.ini.
#include "updater_fixture.h"

#include "foundation/scrambler.h"
#include "updater/local_server.h"
#include "updater/module_set.h"

namespace navirko::updater {
namespace {

using LocalServerTest = UpdaterFixture;

TEST_F(LocalServerTest, ValuesAreTrimmedAndReplaceTheDefaults)
{
    writeIni({"ServerAdi=  embedded:data  ", "DBUSER= sa ", "DBPASS=" + ScramblePassword(" gizli "), "DATA= FIRMAREG "});
    EXPECT_EQ(YerelServerAdiBul(prompter), "embedded:data");
    EXPECT_EQ(ModuleSet().SqlUser, "sa");
    EXPECT_EQ(ModuleSet().SqlPassword, "gizli");
    EXPECT_EQ(ModuleSet().RegistryDatabase, "FIRMAREG");
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_TRUE(processControl.endNowCodes.empty());
}

TEST_F(LocalServerTest, EmptyValuesKeepTheDefaults)
{
    writeIni({"ServerAdi=.", "DBUSER=", "DBPASS=", "DATA=   "});
    EXPECT_EQ(YerelServerAdiBul(prompter), ".");
    EXPECT_EQ(ModuleSet().SqlUser, "NAVIRKO");
    EXPECT_EQ(ModuleSet().SqlPassword, "");
    EXPECT_EQ(ModuleSet().RegistryDatabase, "FIRMANAV");
}

TEST_F(LocalServerTest, MissingServerNameWarnsAndEndsTheProgram)
{
    for (const bool withFile : {false, true}) {
        SCOPED_TRACE(withFile ? "blank ServerAdi" : "no settings file");
        prompter.messages.clear();
        processControl.endNowCodes.clear();
        if (withFile)
            writeIni({"ServerAdi=   "});
        EXPECT_EQ(YerelServerAdiBul(prompter), "");
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0].kind, Prompter::Kind::Warning);
        EXPECT_EQ(prompter.messages[0].text, "Navirko.ini dosyasında Server Adı Mevcut Değil...");
        EXPECT_EQ(processControl.endNowCodes, std::vector<int>{0});
    }
}

} // namespace
} // namespace navirko::updater

// Installation on this computer with the real archive tool: work files,
// tests and extractions, recorded versions, failures and self-replacement.
#include "updater_fixture.h"

#include "updater/guncel_bat.h"
#include "updater/module_set.h"
#include "updater/terminal_install.h"
#include "updater/version_record.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QUuid>

namespace navirko::updater {
namespace {

class TerminalInstallTest : public UpdaterFixture {
protected:
    void SetUp() override
    {
        UpdaterFixture::SetUp();
        installUnrar();
        writeIni({"ServerAdi=embedded"});
    }

    void flag(const QString &module) { ModuleSet().UpdateFlags[size_t(ModuleSet().indexOf(module))] = true; }

    TerminalInstaller installer()
    {
        return TerminalInstaller(tables, *system, prompter,
                                 {[this](const QString &text) { traces.append(text); },
                                  [this](const QString &text) { statuses.append(text); }});
    }

    QStringList allClasses() const { return ModuleSet().WindowClasses.mid(1); }

    QStringList traces;
    QStringList statuses;
};

QByteArray Fixture(const char *name)
{
    QFile file(QStringLiteral(NAVIRKO_SOURCE_DIR "/tests/tools/fixtures/rar/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

TEST_F(TerminalInstallTest, NewerModuleReplacesItsProgramAndIsRecorded)
{
    writeFile("KELVAMO", "old program");
    putModule("KELVAMO", "8.48", storeRar({{"KELVAMO", "new program"}, {"lang/tr.txt", "dil"}}));
    flag("KELVAMO");

    TerminalInstaller run = installer();
    run.TempeHazirla();
    EXPECT_EQ(statuses, (QStringList{"KELVAMO Modülü Yükleniyor...", ""}));
    EXPECT_TRUE(QFileInfo::exists(path("TEMP/KELVAMO.tmp")));
    EXPECT_TRUE(run.Guncelle(0));

    EXPECT_EQ(readFile("KELVAMO"), "new program");
    EXPECT_EQ(readFile("lang/tr.txt"), "dil");
    EXPECT_EQ(iniValue("KELVAMO"), "8.48");
    EXPECT_EQ(system->closedClasses, allClasses());
    EXPECT_TRUE(system->started.empty());
    EXPECT_TRUE(system->runOnce.empty());
    EXPECT_TRUE(prompter.reportLines.isEmpty()) << prompter.reportLines.join("\n").toStdString();
    EXPECT_EQ(MessageTexts(prompter), QStringList{"Güncelleme İşlemi Tamamlandı!"});
    EXPECT_FALSE(QFileInfo::exists(path("Guncel.bat")));
    EXPECT_EQ(traces.mid(0, 3), (QStringList{"Formları kapat", "Hedef dizin belirle", "Modül döngü"}));
    EXPECT_TRUE(traces.contains("Iniye yaz"));
    EXPECT_EQ(traces.last(), "Modüller bitti");
}

TEST_F(TerminalInstallTest, FailedModulesAreLoggedAndStayUnrecorded)
{
    const QString escape = QStringLiteral("escape-%1.txt").arg(QUuid::createUuid().toString(QUuid::Id128));
    putModule("VELKARIS", "1.0", Fixture("rar4_store_tree_databad.rar"));
    flag("NAVIRKO"); // flagged, but its table has no row
    writeFile("TEMP/NAVIRKO.tmp", storeRar({{"NAVIRKO", "stale"}})); // from an earlier run
    putModule("ZELPAN", "1.0", storeRar({{"ZELPAN", "z"}, {"../" + escape, "out"}}));
    putModule("KUNTO", "1.0", storeRar({{"KUNTO", "k"}}));
    ASSERT_TRUE(QDir(folder.path()).mkpath("KUNTO/busy")); // its program file cannot be deleted
    putModule("KELVAMO", "8.48", storeRar({{"KELVAMO", "new"}}));
    for (const char *module : {"VELKARIS", "ZELPAN", "KUNTO", "KELVAMO"})
        flag(module);

    TerminalInstaller run = installer();
    run.TempeHazirla();
    EXPECT_FALSE(run.Guncelle(0));

    EXPECT_EQ(prompter.reportLines, (QStringList{"VELKARIS modülü tempden çıkartılamadı",
                                                 "NAVIRKO modülü tempden çıkartılamadı",
                                                 "ZELPAN modülü tempden çıkartılamadı",
                                                 "KUNTO modülü tempden çıkartılamadı"}));
    EXPECT_FALSE(QFileInfo::exists(path("NAVIRKO")));
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/../" + escape));
    EXPECT_EQ(readFile("KELVAMO"), "new");
    for (const char *module : {"VELKARIS", "NAVIRKO", "ZELPAN", "KUNTO"})
        EXPECT_EQ(iniValue(module), "<missing>") << module;
    EXPECT_EQ(iniValue("KELVAMO"), "8.48");
    EXPECT_TRUE(traces.contains("Target delete error"));
    EXPECT_EQ(MessageTexts(prompter), QStringList{"Güncelleme İşlemi Tamamlandı!"});
}

TEST_F(TerminalInstallTest, AnotherRunsOutputIsNeverReadAsThisRunsResult)
{
    // The archive tool, with a second installation writing its success line
    // into the shared name "unrar.txt" of the temporary folder meanwhile.
    writeFile("unrar", "#!/bin/sh\n\"" NAVIRKO_BINARY_DIR "/bin/unrar\" \"$@\"\necho Tamam > '"
                           + temp.path().toUtf8() + "/unrar.txt'\n");
    QFile::setPermissions(path("unrar"), QFile::permissions(path("unrar")) | QFileDevice::ExeOwner);
    writeFile("VELKARIS", "old program");
    putModule("VELKARIS", "1.0", Fixture("rar4_store_tree_databad.rar"));
    flag("VELKARIS");

    TerminalInstaller run = installer();
    run.TempeHazirla();
    EXPECT_FALSE(run.Guncelle(0));

    EXPECT_EQ(prompter.reportLines, QStringList{"VELKARIS modülü tempden çıkartılamadı"});
    EXPECT_EQ(iniValue("VELKARIS"), "<missing>");
    EXPECT_EQ(readFile("VELKARIS"), "old program");
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files), QStringList{"unrar.txt"}) << "our own output file is gone";
}

TEST_F(TerminalInstallTest, UnreadableTableIsLoggedWhenTheWorkFileIsWritten)
{
    tables.failing.insert("LIMVOR");
    flag("LIMVOR");
    installer().TempeHazirla();
    EXPECT_EQ(prompter.reportLines, QStringList{"LIMVOR modülü local sqlden tempe yüklenemedi"});
    // Reading its version at installation time then stops the run.
    EXPECT_THROW(installer().Guncelle(0), std::runtime_error);
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(TerminalInstallTest, UpdaterItselfIsReplacedAtTheNextLogon)
{
    putModule("GUNCELNAV", "2.0", storeRar({{"GUNCELNAV", "new updater"}}));
    flag("GUNCELNAV");
    prompter.answerNext(Prompter::Answer::Ok);
    prompter.answerNext(Prompter::Answer::Yes);

    TerminalInstaller run = installer();
    run.TempeHazirla();
    run.Guncelle(2);

    EXPECT_EQ(system->closedClasses, allClasses());
    EXPECT_EQ(readFile("TEMP/GUNCELNAV"), "new updater");
    EXPECT_FALSE(QFileInfo::exists(path("TEMP/GUNCELNAV.tmp")));
    EXPECT_EQ(iniValue("GUNCELNAV"), "2.0");
    const QString d = QDir::toNativeSeparators(folder.path());
    const QByteArray bat = "echo off \r\n"
                           "Attrib -R -A -S -H \"" + (d + "\\GUNCELNAV.exe").toUtf8() + "\"\r\n"
                           "Attrib -R -A -S -H \"" + (d + "\\TEMP\\GUNCELNAV.exe").toUtf8() + "\"\r\n"
                           "move \"" + (d + "\\TEMP\\GUNCELNAV.exe").toUtf8() + "\" \"" + (d + "\\GUNCELNAV.exe").toUtf8() + "\"\r\n"
                           "exit\r\n";
    EXPECT_EQ(readFile("Guncel.bat"), bat);
    ASSERT_EQ(system->runOnce.size(), 1u);
    EXPECT_EQ(system->runOnce[0].first, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    EXPECT_EQ(system->runOnce[0].second, path("Guncel.sh"));
    EXPECT_EQ(MessageTexts(prompter), (QStringList{"Güncelleme İşlemi Tamamlandı!",
                                                   "Değişikliğin Aktif Olması İçin Bilgisayar Yeniden Başlatılsın mı?"}));
    EXPECT_EQ(system->logOffs, 1);
    EXPECT_TRUE(system->started.empty());
}

TEST_F(TerminalInstallTest, GuncelShMovesTheNewUpdaterIntoPlace)
{
    writeFile("GUNCELNAV", "old");
    writeFile("TEMP/GUNCELNAV", "new");
    const QString script = GuncelBatYaz(folder.path(), "GUNCELNAV");
    EXPECT_EQ(QProcess::execute(script, {}), 0);
    EXPECT_EQ(readFile("GUNCELNAV"), "new");
    EXPECT_FALSE(QFileInfo::exists(path("TEMP/GUNCELNAV")));
}

TEST_F(TerminalInstallTest, DatabaseModuleStartsOnlyAfterAWebDownload)
{
    for (const int runMark : {0, 2}) {
        SCOPED_TRACE(runMark);
        system->started.clear();
        putModule("KORALDATAGUN", "1.0", storeRar({{"KORALDATAGUN", "db"}}));
        flag("KORALDATAGUN");
        TerminalInstaller run = installer();
        run.TempeHazirla();
        run.Guncelle(runMark);
        if (runMark == 0) {
            EXPECT_TRUE(system->started.empty());
        } else {
            ASSERT_EQ(system->started.size(), 1u);
            EXPECT_EQ(system->started[0].first, path("KORALDATAGUN"));
            EXPECT_EQ(system->started[0].second, QStringList{"1"});
        }
    }
}

TEST_F(TerminalInstallTest, RunUnrarTracesItsStepsAndFailsWithoutTheTool)
{
    writeFile("TEMP/KUNTO.tmp", storeRar({{"KUNTO", "k"}}));
    TerminalInstaller run = installer();
    EXPECT_TRUE(run.RunUnrar("KUNTO", QString(), "t"));
    EXPECT_EQ(traces, (QStringList{"Tmp str", "Outfile", "Delete Outfile", "Unrar file", "Exec Unrar",
                                   "Exec Unrar End", "Outfile load", "End"}));

    ASSERT_TRUE(QFile::remove(path("unrar")));
    EXPECT_FALSE(run.RunUnrar("KUNTO", QString(), "t"));
    EXPECT_EQ(prompter.reportLines, QStringList{"KUNTO modülü tempden çıkartılamadı"});
}

TEST_F(TerminalInstallTest, ResultListNamesTheFlaggedModules)
{
    flag("GUNCELNAV");
    flag("KELVAMO");
    const QString dashes(70, '-');
    EXPECT_EQ(SonucListesi(), (QStringList{"Güncellenecek Modüller : ", dashes, "Aktif Güncelleme Modülü",
                                           "Genel Muhasebe Modülü", dashes,
                                           "Lütfen Son Düğmesine Tıklamadan Önce Güncellenecek Programlarınız "
                                           "Kapatınız..."}));
}

} // namespace
} // namespace navirko::updater

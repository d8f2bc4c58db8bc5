// The "OEM" module set.
#include "updater/module_set.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace navirko::updater {
namespace {

TEST(ModuleSetTest, OemHoldsTheTwelveModulesInOrder)
{
    InitModuleSet(QStringLiteral("OEM"));
    const ModuleSetData &set = ModuleSet();
    ASSERT_EQ(set.ModuleCount, 12);
    const QStringList names = {"GUNCELNAV", "KORALDATAGUN", "VELKARIS", "NAVIRKO", "ZELPAN",  "KUNTO",
                               "FASILOT",   "KELVAMO",      "PORVE",    "LIMVOR",  "FIRMNAV", "DEVIRNAV"};
    const QStringList descriptions = {
        QStringLiteral("Aktif Güncelleme Modülü"),   QStringLiteral("Veritabanı Güncelleme Modülü"),
        QStringLiteral("Navirko Satış Modülü"),      QStringLiteral("Navirko Servis Modülü"),
        QStringLiteral("Bakım Destek Modülü"),       QStringLiteral("Liste Raporlar Modülü"),
        QStringLiteral("Çevirmeli Bağlantı Modülü"), QStringLiteral("Genel Muhasebe Modülü"),
        QStringLiteral("Kullanıcı Hakları Modülü"),  QStringLiteral("PDKS Modülü"),
        QStringLiteral("Firma Kurma Modülü"),        QStringLiteral("Devir İşlemleri Modülü")};
    const QStringList classes = {"",           "TfBrekoDataGun",   "TFormBayi",            "TAnaForm",
                                 "TBakimForm", "TFormListe",       "TfrmTest",             "TFormAna",
                                 "TFormKullaniciHak", "TFormPDKSCihazOkuYaz", "TFormBakimFirm", "TFormDonemDevir"};
    EXPECT_EQ(set.Modules, names);
    EXPECT_EQ(set.ModuleDescriptions, descriptions);
    EXPECT_EQ(set.WindowClasses, classes);
    EXPECT_EQ(set.CompanySelectionClass, "TFormFirmaSec");
    EXPECT_EQ(set.PasswordDialogClass, "TPasswordDlg");
    EXPECT_EQ(set.SettingsFileName, "Navirko.ini");
    EXPECT_EQ(set.RegistryDatabase, "FIRMANAV");
    EXPECT_EQ(set.SqlUser, "NAVIRKO");
    EXPECT_TRUE(set.SqlPassword.isEmpty());
    EXPECT_TRUE(set.UpdateBaseUrl.startsWith("https://"));
    EXPECT_TRUE(set.UpdateBaseUrl.endsWith("/Navirko/OEM/Bayi/"));
    EXPECT_EQ(set.DetailsUrl, set.UpdateBaseUrl + "versiondetay_check.asp?");
    EXPECT_EQ(set.UpdateFlags.size(), 12u);
    EXPECT_EQ(set.InstalledVersions.size(), 12);
    EXPECT_EQ(set.ServerVersions.size(), 12);
    EXPECT_EQ(set.WebVersions.size(), 12);
    EXPECT_EQ(set.WebDates.size(), 12u);
    EXPECT_EQ(set.indexOf("kelvamo"), 7);
    EXPECT_EQ(set.indexOf("NOPE"), -1);
}

TEST(ModuleSetTest, UnknownKeyIsRefused)
{
    EXPECT_THROW(InitModuleSet(QStringLiteral("BREKO")), std::invalid_argument);
}

} // namespace
} // namespace navirko::updater

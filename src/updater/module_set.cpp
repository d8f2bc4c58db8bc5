// The "OEM" module set and its process-wide instance.
#include "updater/module_set.h"

#include <stdexcept>

namespace navirko::updater {
namespace {

const char *const kUpdateServer = "https://guncelleme.navirko.com.tr";
const char *const kUpdateServerVariable = "NAVIRKO_UPDATE_SERVER";

} // namespace

int ModuleSetData::indexOf(const QString &name) const
{
    for (int i = 0; i < Modules.size(); ++i)
        if (Modules[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

ModuleSetData &ModuleSet()
{
    static ModuleSetData set;
    return set;
}

void InitModuleSet(const QString &key)
{
    if (key != QLatin1String("OEM"))
        throw std::invalid_argument("unknown module set: " + key.toStdString());

    ModuleSetData set;
    set.EditionKey = key;
    set.Modules = {"GUNCELNAV", "KORALDATAGUN", "VELKARIS", "NAVIRKO", "ZELPAN",  "KUNTO",
                   "FASILOT",   "KELVAMO",      "PORVE",    "LIMVOR",  "FIRMNAV", "DEVIRNAV"};
    set.ModuleDescriptions = {QStringLiteral("Aktif Güncelleme Modülü"),
                              QStringLiteral("Veritabanı Güncelleme Modülü"),
                              QStringLiteral("Navirko Satış Modülü"),
                              QStringLiteral("Navirko Servis Modülü"),
                              QStringLiteral("Bakım Destek Modülü"),
                              QStringLiteral("Liste Raporlar Modülü"),
                              QStringLiteral("Çevirmeli Bağlantı Modülü"),
                              QStringLiteral("Genel Muhasebe Modülü"),
                              QStringLiteral("Kullanıcı Hakları Modülü"),
                              QStringLiteral("PDKS Modülü"),
                              QStringLiteral("Firma Kurma Modülü"),
                              QStringLiteral("Devir İşlemleri Modülü")};
    set.WindowClasses = {"",          "TfBrekoDataGun", "TFormBayi",         "TAnaForm",
                         "TBakimForm", "TFormListe",     "TfrmTest",          "TFormAna",
                         "TFormKullaniciHak", "TFormPDKSCihazOkuYaz", "TFormBakimFirm", "TFormDonemDevir"};
    set.ModuleCount = int(set.Modules.size());
    set.CompanySelectionClass = QStringLiteral("TFormFirmaSec");
    set.PasswordDialogClass = QStringLiteral("TPasswordDlg");
    set.SettingsFileName = QStringLiteral("Navirko.ini");
    set.RegistryDatabase = QStringLiteral("FIRMANAV");
    set.SqlUser = QStringLiteral("NAVIRKO");

    const auto count = size_t(set.ModuleCount);
    set.UpdateFlags.assign(count, false);
    for (int i = 0; i < set.ModuleCount; ++i) {
        set.InstalledVersions.append(QString());
        set.ServerVersions.append(QString());
        set.WebVersions.append(QString());
        set.WebSha256.append(QString());
    }
    set.WebDates.assign(count, QDateTime());
    ModuleSet() = std::move(set);
    const QString server = qEnvironmentVariable(kUpdateServerVariable);
    SetUpdateServer(server.isEmpty() ? QLatin1String(kUpdateServer) : server);
}

void SetUpdateServer(const QString &server)
{
    QString address = server.trimmed();
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    ModuleSetData &set = ModuleSet();
    set.UpdateBaseUrl = address + QStringLiteral("/Navirko/OEM/Bayi/");
    set.DetailsUrl = set.UpdateBaseUrl + QStringLiteral("versiondetay_check.asp?");
}

} // namespace navirko::updater

// UpdateRun: the registry connection and the run over the companies.
#include "schemaupdate/update_run.h"

#include "foundation/app_context.h"
#include "foundation/edition.h"
#include "foundation/process_control.h"
#include "foundation/prompter.h"
#include "foundation/server_settings.h"
#include "schemaupdate/creation_marker.h"
#include "schemaupdate/debug_log.h"
#include "schemaupdate/update_engine.h"

namespace navirko {

namespace {

// The update module's slot in the edition's module list.
constexpr int OwnModuleSlot = 2;

QString DatabaseName(const UpdateEngine &engine)
{
    return engine.FirmalarTab.text(QStringLiteral("DATABASE_NAME"));
}

} // namespace

bool UpdateRun::connectRegistry()
{
    Prompter &prompter = m_engine.report().prompter();
    debugLog(QStringLiteral("ReadIni.Begin"));
    ReadServerSettings(m_engine.ServerName);
    debugLog(QStringLiteral("ReadIni.End"));
    if (m_engine.ServerName.isEmpty()) {
        prompter.warning(QStringLiteral("Server ayarları bulunamadı!. Öncelikle Navirko Bayi/Servis modülünü "
                                        "çalıştırarak Servera bağlandıktan sonra güncellemeyi tekrar deneyiniz!"));
        TheProcessControl().endNow(1);
        return false;
    }
    try {
        debugLog(QStringLiteral("DBFirmalar.SetParams"));
        dataaccess::ConnectionSettings settings;
        settings.server = m_engine.ServerName;
        settings.database = ActiveEdition().RegistryDatabase;
        settings.user = ActiveEdition().SqlUser;
        settings.password = ActiveEdition().SqlPassword;
        settings.programFolder = ProgramFolder();
        debugLog(QStringLiteral("DBFirmalar.Open.Before"));
        m_engine.DatabaseFirma.open(settings);
        debugLog(QStringLiteral("DBFirmalar.Open.After"));
        debugLog(QStringLiteral("TableFirmalar.Open.Before"));
        m_engine.FirmalarTab.open(m_engine.DatabaseFirma);
        debugLog(QStringLiteral("TableFirmalar.Open.After"));
    } catch (const std::exception &) {
        prompter.warning(
            QStringLiteral("Server a bağlanılamadı. Lütfen firmalar modülünden parametreleri ayarlayıp saklayınız."));
        debugLog(QStringLiteral("Terminate with EmptyParams"));
        TheProcessControl().requestEnd();
        return false;
    }
    return true;
}

void UpdateRun::runUpdate(UpdateSteps steps, bool singleCompany)
{
    m_engine.TableAlanEkleFir(QStringLiteral("FIRMALAR"), QStringLiteral("FIRMA_NO"), QStringLiteral("CHAR(1) NULL"));
    m_engine.create_selvoratables();
    const int errorsBefore = m_engine.report().errorCount();

    FirmalarCursor &companies = m_engine.FirmalarTab;
    if (!singleCompany)
        companies.first();
    if (companies.rowCount() == 0) {
        m_engine.report().line(QStringLiteral("Mevcut firma bulunamadı"));
    } else {
        while (!companies.eof()) {
            if (!updateCompany(steps) || singleCompany)
                break;
            companies.next();
        }
    }
    if (m_engine.report().errorCount() > errorsBefore)
        m_failed = true;
    m_engine.report().fill();
    m_engine.Database1.close();
}

bool UpdateRun::updateCompany(UpdateSteps steps)
{
    UpdateReport &report = m_engine.report();
    const FirmalarCursor &company = m_engine.FirmalarTab;
    m_engine.Database1.close();
    const QString database = DatabaseName(m_engine);
    if (database.isEmpty()) {
        report.line(company.text(QStringLiteral("FIRMA_ADI")) + u'-' + company.text(QStringLiteral("YILI"))
                    + QStringLiteral(" Aliase Adı ve Database Adı bulunamadı."));
        m_failed = true;
        return true;
    }
    try {
        m_engine.openCompany(database);
        if (CreationStateOf(m_engine.Database1) == CompanyCreationState::Unfinished) {
            report.line(database + QStringLiteral(" veritabanının oluşturulması yarım kalmış; güncellenmedi. Firmayı "
                                                  "yeniden oluşturun."));
            m_failed = true;
            return true;
        }
    } catch (const std::exception &e) {
        report.line(database + QStringLiteral(" veritabanı açılamadı :") + ErrorText(e));
        m_failed = true;
        return true;
    }

    const QString module = ActiveEdition().Modules[OwnModuleSlot - 1];
    const QString version = EditionTable(OwnModuleSlot).Version;
    if (!m_engine.getmodulog(module, version)) {
        report.prompter().warning(QStringLiteral(
            "Kullandığınız Program versionunun eski olduğu saptandı. Guncelleme İşlemi iptal edilecek."));
        TheProcessControl().requestEnd();
        return false;
    }
    m_engine.setmodulog(1, module, version, QString(), QString());

    report.line(QString(195, u'-'));
    report.line(database + QStringLiteral(" Adlı Database Güncelleme için hazırlanıyor."));
    try {
        runSteps(steps);
        m_engine.Database1.close();
        report.line(database + QStringLiteral(" Adlı Database Güncellendi."));
    } catch (const std::exception &e) {
        report.line(QStringLiteral("Hata:") + ErrorText(e));
        m_failed = true;
    }
    return true;
}

void UpdateRun::runSteps(UpdateSteps steps)
{
    switch (steps) {
    case UpdateSteps::V43:
        m_engine.DatabaseGuncelle43();
        break;
    case UpdateSteps::Full:
        m_engine.DatabaseGuncelle552();
        m_engine.DatabaseGuncelle700();
        m_engine.DatabaseGuncelle701(false);
        if (m_engine.Options.cbLogTemizle)
            m_engine.LogTemizle();
        break;
    case UpdateSteps::Otv:
        m_engine.DatabaseGuncelleOtv();
        break;
    case UpdateSteps::IkiEl:
        m_engine.DatabaseGuncelleIkiEel();
        break;
    }
}

} // namespace navirko

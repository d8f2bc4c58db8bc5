// FirmaDBService: connect, registry database creation and settings saving.
#include "installer/firma_db_service.h"

#include "dataaccess/data_access_error.h"
#include "dataaccess/statement.h"
#include "foundation/app_context.h"
#include "foundation/codepage1254.h"
#include "foundation/edition.h"
#include "foundation/login_provisioning.h"
#include "foundation/prompter.h"
#include "foundation/server_settings.h"
#include "installer/firma_db_statements.h"

#include <QDebug>

#include <stdexcept>

namespace navirko {

namespace {

const QString QFirmaDBText = QStringLiteral("select * from master..sysdatabases where name=:FirmaDB");

// Runs a creation step whose failure is not the operator's business; the
// server's text still goes to the program's log.
void RunIgnoringErrors(const char *step, dataaccess::Statement &statement)
{
    try {
        statement.execute();
    } catch (const dataaccess::DataAccessError &e) {
        qWarning().noquote() << step << "ignored:" << e.text();
    }
}

// Navirko.ini keeps the password in Windows-1254: one it cannot hold would
// be stored as '?' and no later login would match.
void RefuseUnstorablePassword(const QString &password)
{
    if (!FitsCodePage1254(password))
        throw std::invalid_argument("Şifre Türkçe Windows karakter kümesinde (1254) olmayan bir karakter içeriyor; "
                                    "başka bir şifre giriniz.");
}

} // namespace

FirmaDBService::FirmaDBService(Prompter &prompter) : m_prompter(prompter) {}

std::optional<FirmaDBService::ConnectionFields> FirmaDBService::readSettings()
{
    ReadServerSettings(ServerName);
    if (ServerName.isEmpty()) {
        m_prompter.reportLine(QStringLiteral("Server Bağlantı Parametresi mevcut değil!"));
        return std::nullopt;
    }
    return ConnectionFields{ServerName, ActiveEdition().SqlUser, ActiveEdition().SqlPassword};
}

void FirmaDBService::connectServer(const ConnectionFields &fields)
{
    RefuseUnstorablePassword(fields.password);
    dbFirma.close();
    dataaccess::ConnectionSettings settings;
    settings.server = fields.server;
    settings.database = QStringLiteral("master");
    settings.user = fields.user;
    settings.password = fields.password;
    settings.programFolder = ProgramFolder();
    dbFirma.open(settings);
    ServerName = fields.server;
    m_prompter.reportLine(QStringLiteral("Server a bağlantı kuruldu."));

    dataaccess::Statement QFirmaDB(dbFirma);
    QFirmaDB.setText(QFirmaDBText);
    QFirmaDB.parameter(QStringLiteral("FirmaDB")).value = ActiveEdition().RegistryDatabase;
    QFirmaDB.open();
    const bool exists = QFirmaDB.next() && !QFirmaDB.value(QStringLiteral("name")).isNull();
    QFirmaDB.close();
    m_prompter.reportLine(exists ? QStringLiteral("Firmalar Veritabanı mevcut.")
                                 : QStringLiteral("Firmalar Veritabanı mevcut değil !!!"));
}

void FirmaDBService::createFirmaDB()
{
    const ActiveEditionSettings &edition = ActiveEdition();

    dataaccess::Statement QCreateFirmaDB(dbFirma);
    QCreateFirmaDB.setText(CreateFirmaDBText(edition.RegistryDatabase));
    QCreateFirmaDB.parameter(QStringLiteral("FirmaDB")).value = edition.RegistryDatabase;
    RunIgnoringErrors("registry database creation", QCreateFirmaDB);

    dataaccess::Statement QCreateFirmalar(dbFirma);
    QCreateFirmalar.setText(CreateFirmalarText(edition.RegistryDatabase));
    RunIgnoringErrors("FIRMALAR creation", QCreateFirmalar);

    ServerRoluVer(edition.SqlUser, true, dbFirma);

    dataaccess::Statement QCreateModulGun(dbFirma);
    for (int i = 0; i < edition.ModuleCount; ++i) {
        QCreateModulGun.setText(CreateModulGunText(edition.RegistryDatabase, edition.Modules[i]));
        QCreateModulGun.parameter(QStringLiteral("Modul")).value = edition.Modules[i];
        QCreateModulGun.execute();
    }
}

void FirmaDBService::createAndReconnect(const ConnectionFields &fields)
{
    if (isConnected())
        createFirmaDB();
    connectServer(fields);
}

void FirmaDBService::saveSettings(const QString &user, const QString &password)
{
    if (!isConnected()) {
        m_prompter.reportLine(QStringLiteral("Önce Server Bağlantısı yapılmalı!"));
        return;
    }
    RefuseUnstorablePassword(password);
    WriteServerSettings(ServerName, user, password);
    m_prompter.reportLine(QStringLiteral("Server Bağlantı parametresi kaydedildi"));
}

} // namespace navirko

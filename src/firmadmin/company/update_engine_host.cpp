// UpdateEngineHost: creation steps forwarded to the update engine.
#include "firmadmin/company/update_engine_host.h"

#include "schemaupdate/update_engine.h"

namespace navirko {

UpdateEngineHost::UpdateEngineHost(UpdateEngine &engine) : m_engine(engine) {}

void UpdateEngineHost::connectCompany(const dataaccess::ConnectionSettings &settings)
{
    m_engine.Database1.close();
    m_engine.Database1.open(settings);
}

void UpdateEngineHost::showWindow() {}

void UpdateEngineHost::DatabaseGuncelle43()
{
    m_engine.DatabaseGuncelle43();
}

void UpdateEngineHost::runVersionSteps(const QString &databaseName)
{
    m_engine.FirmalarTab.close();
    m_engine.FirmalarTab.open(m_engine.DatabaseFirma);
    m_engine.FirmalarTab.locate(QStringLiteral("DATABASE_NAME"), databaseName);
    m_engine.DatabaseGuncelle552();
    m_engine.DatabaseGuncelle700();
    m_engine.DatabaseGuncelle701(false);
}

void UpdateEngineHost::minimiseAndDisconnect()
{
    m_engine.Database1.close();
}

void UpdateEngineHost::parsescript(const QString &script)
{
    // The company connection was closed after the version steps.
    if (!m_engine.Database1.isOpen())
        m_engine.Database1.open(m_engine.Database1.settings());
    m_engine.parsescript(script);
}

} // namespace navirko

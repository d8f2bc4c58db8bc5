// UpdateEngine: its connections.
#include "schemaupdate/update_engine.h"

#include "foundation/app_context.h"
#include "foundation/edition.h"

namespace navirko {

dataaccess::ConnectionSettings SuiteLoginSettings(const QString &server, const QString &database)
{
    dataaccess::ConnectionSettings settings;
    settings.server = server;
    settings.database = database;
    settings.user = ActiveEdition().SqlUser;
    settings.password = ActiveEdition().SqlPassword;
    settings.programFolder = ProgramFolder();
    return settings;
}

UpdateEngine::UpdateEngine(Prompter &prompter) : m_report(prompter) {}

void UpdateEngine::openCompany(const QString &database)
{
    Database1.close();
    Database1.open(SuiteLoginSettings(ServerName, database));
}

} // namespace navirko

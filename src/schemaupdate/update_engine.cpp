// UpdateEngine: its connections.
#include "schemaupdate/update_engine.h"

#include "foundation/app_context.h"
#include "foundation/edition.h"

namespace navirko {

UpdateEngine::UpdateEngine(Prompter &prompter) : m_report(prompter) {}

void UpdateEngine::openCompany(const QString &database)
{
    Database1.close();
    dataaccess::ConnectionSettings settings;
    settings.server = ServerName;
    settings.database = database;
    settings.user = ActiveEdition().SqlUser;
    settings.password = ActiveEdition().SqlPassword;
    settings.programFolder = ProgramFolder();
    Database1.open(settings);
}

} // namespace navirko

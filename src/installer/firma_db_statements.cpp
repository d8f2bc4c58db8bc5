// Loading the installer's statement templates and filling in their lines.
#include "installer/firma_db_statements.h"

#include "foundation/resource_script.h"

#include <stdexcept>

// Outside the namespace, as the resource macro requires.
static void initInstallerResources()
{
    Q_INIT_RESOURCE(installer);
}

namespace navirko {

SqlLineTemplate SqlLineTemplate::load(const QString &name)
{
    initInstallerResources();
    SqlLineTemplate result;
    result.m_lines = ResourceScript(QStringLiteral("installer"), name).split(u'\n');
    if (!result.m_lines.isEmpty() && result.m_lines.last().isEmpty())
        result.m_lines.removeLast();
    return result;
}

void SqlLineTemplate::setLine(int index, const QString &text)
{
    if (index < 0 || index >= m_lines.size())
        throw std::out_of_range("statement template line " + std::to_string(index));
    m_lines[index] = text;
}

QString SqlLineTemplate::text() const
{
    return m_lines.join(u'\n');
}

QString CreateFirmaDBText(const QString &registryDatabase)
{
    SqlLineTemplate statement = SqlLineTemplate::load(QStringLiteral("QCreateFirmaDB"));
    statement.setLine(4, QStringLiteral(" CREATE DATABASE ") + registryDatabase + QStringLiteral(" COLLATE Turkish_CI_AS "));
    statement.setLine(5, QStringLiteral(" EXEC sp_dbcmptlevel ") + registryDatabase + QStringLiteral(", 80"));
    return statement.text();
}

QString CreateFirmalarText(const QString &registryDatabase)
{
    SqlLineTemplate statement = SqlLineTemplate::load(QStringLiteral("QCreateFirmalar"));
    statement.setLine(0, QStringLiteral("USE ") + registryDatabase);
    return statement.text();
}

QString CreateModulGunText(const QString &registryDatabase, const QString &module)
{
    SqlLineTemplate statement = SqlLineTemplate::load(QStringLiteral("QCreateModulGun"));
    statement.setLine(0, QStringLiteral("USE ") + registryDatabase);
    statement.setLine(6, QStringLiteral("[dbo].[") + module + u']');
    statement.setLine(14, QStringLiteral("[dbo].[") + module + u']');
    statement.setLine(16, QStringLiteral("[PK_") + module + u']');
    return statement.text();
}

} // namespace navirko

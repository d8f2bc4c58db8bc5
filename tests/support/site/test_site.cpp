// Test sites: folder copies, the installer's registry, the created-site template.
#include "support/site/test_site.h"

#include "dataaccess/connection.h"
#include "dataaccess/data_access_error.h"
#include "dataaccess/statement.h"
#include "foundation/edition.h"
#include "installer/firma_db_statements.h"
#include "support/embedded_sa.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace navirko::test {

bool CopyFolder(const QString &from, const QString &to)
{
    QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = to + u'/' + QDir(from).relativeFilePath(source);
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

void CreateRegistry(const QString &folder)
{
    const QString registry = ActiveEdition().RegistryDatabase;
    dataaccess::Connection master;
    master.open(EmbeddedSa(folder, QStringLiteral("master")));
    dataaccess::Statement database(master);
    database.setText(CreateFirmaDBText(registry));
    database.parameter(QStringLiteral("FirmaDB")).value = registry;
    try {
        database.execute();
    } catch (const dataaccess::DataAccessError &) {
        // As the installer: SQL Server 2008 on refuses level 80 once the database is made.
    }
    dataaccess::Statement firmalar(master);
    firmalar.setText(CreateFirmalarText(registry));
    firmalar.execute();
}

QString CreatedSiteTemplate(int serverVersion)
{
    const QString site = QStringLiteral(NAVIRKO_CREATED_SITES "/created-site-%1").arg(serverVersion);
    EXPECT_TRUE(QFileInfo::exists(site + QStringLiteral(".stamp"))) << "no test site of version " << serverVersion;
    return site;
}

} // namespace navirko::test

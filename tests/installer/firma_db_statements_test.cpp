// Statement templates of the installer: stored lines and lines replaced by index.
#include "installer/firma_db_statements.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using navirko::SqlLineTemplate;

TEST(FirmaDBStatements, ModuleTableTemplateKeepsItsStoredLines)
{
    const QStringList lines = SqlLineTemplate::load(QStringLiteral("QCreateModulGun")).lines();
    ASSERT_EQ(lines.size(), 23);
    EXPECT_EQ(lines[0], QStringLiteral("use FirmaDB  --0"));
    EXPECT_EQ(lines[2], QStringLiteral("if not exists(select * from sysobjects where name=:Modul) --2"));
    EXPECT_EQ(lines[6], QStringLiteral("[dbo].[GUNCELLUMO]  --6"));
    EXPECT_EQ(lines[8], QStringLiteral("\t[VERSION] [varchar] (10) NOT NULL ,"));
    EXPECT_EQ(lines[10], QStringLiteral("\t[DATA] [image] NULL "));
    EXPECT_EQ(lines[16], QStringLiteral("[PK_GUNCELLUMO]   --16"));
    EXPECT_EQ(lines[17], QStringLiteral("PRIMARY KEY  NONCLUSTERED "));
    EXPECT_EQ(lines[19], QStringLiteral("\t\t[VERSION]"));
    EXPECT_EQ(lines[20], QStringLiteral("\t)  ON [PRIMARY] "));
    EXPECT_EQ(lines[22], QStringLiteral("end "));
}

TEST(FirmaDBStatements, LinesAreReplacedByIndex)
{
    const QStringList modul = navirko::CreateModulGunText(QStringLiteral("FIRMANAV"), QStringLiteral("KELVAMO"))
                                  .split(u'\n');
    ASSERT_EQ(modul.size(), 23);
    EXPECT_EQ(modul[0], QStringLiteral("USE FIRMANAV"));
    EXPECT_EQ(modul[6], QStringLiteral("[dbo].[KELVAMO]"));
    EXPECT_EQ(modul[14], QStringLiteral("[dbo].[KELVAMO]"));
    EXPECT_EQ(modul[16], QStringLiteral("[PK_KELVAMO]"));
    EXPECT_EQ(modul[15], QStringLiteral("WITH NOCHECK ADD CONSTRAINT "));

    const QStringList firmaDB = navirko::CreateFirmaDBText(QStringLiteral("FIRMANAV")).split(u'\n');
    ASSERT_EQ(firmaDB.size(), 7);
    EXPECT_EQ(firmaDB[0], QStringLiteral("use master"));
    EXPECT_EQ(firmaDB[2], QStringLiteral("if not exists(select * from sysdatabases where name=:FirmaDB)"));
    EXPECT_EQ(firmaDB[4], QStringLiteral(" CREATE DATABASE FIRMANAV COLLATE Turkish_CI_AS "));
    EXPECT_EQ(firmaDB[5], QStringLiteral(" EXEC sp_dbcmptlevel FIRMANAV, 80"));
    EXPECT_EQ(firmaDB[6], QStringLiteral("end"));

    const QStringList firmalar = navirko::CreateFirmalarText(QStringLiteral("FIRMANAV")).split(u'\n');
    EXPECT_EQ(firmalar[0], QStringLiteral("USE FIRMANAV"));
    EXPECT_EQ(firmalar[2], QStringLiteral("if not exists(select * from sysobjects where name='FIRMALAR')"));
    EXPECT_EQ(firmalar.filter(QRegularExpression(QStringLiteral("^\\t\\[[A-Z_0-9]+\\] "))).size(), 27);
}

TEST(FirmaDBStatements, ReplacingALineOutsideTheTemplateThrows)
{
    SqlLineTemplate statement = SqlLineTemplate::load(QStringLiteral("QCreateFirmaDB"));
    EXPECT_THROW(statement.setLine(7, QStringLiteral("x")), std::out_of_range);
    EXPECT_THROW(SqlLineTemplate::load(QStringLiteral("QMissing")), std::runtime_error);
}

// Texts the data access layer builds without a server: ODBC driver choice and
// connection strings, and procedure call texts turned into EXEC batches.
#include "dataaccess/data_access_error.h"
#include "dataaccess/odbc_connection_string.h"
#include "dataaccess/odbc_text.h"
#include "dataaccess/procedure_call_text.h"

#include <gtest/gtest.h>

using namespace dataaccess;

TEST(OdbcConnection, DriverChoiceByPreference)
{
    struct Case {
        const char *name;
        QStringList installed;
        QString chosen;
    };
    const Case cases[] = {
        {"18 before 17", {"FreeTDS", "ODBC Driver 17 for SQL Server", "ODBC Driver 18 for SQL Server"},
         "ODBC Driver 18 for SQL Server"},
        {"17 before SQL Server", {"SQL Server", "ODBC Driver 17 for SQL Server"}, "ODBC Driver 17 for SQL Server"},
        {"SQL Server before FreeTDS", {"FreeTDS", "SQL Server"}, "SQL Server"},
        {"FreeTDS by any name", {"PostgreSQL Unicode", "freetds-1.3"}, "freetds-1.3"},
        {"none", {"PostgreSQL Unicode"}, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chooseOdbcDriver(c.installed), c.chosen);
    }
}

TEST(OdbcConnection, ConnectionStrings)
{
    EXPECT_EQ(odbcConnectionString("FreeTDS", ".", "FIRMA", "NAVIRKO", "p;w}d"),
              "DRIVER={FreeTDS};SERVER={localhost};DATABASE={FIRMA};UID={NAVIRKO};PWD={p;w}}d};"
              "TDS_Version=7.4;ClientCharset=UTF-8;");
    EXPECT_EQ(odbcConnectionString("SQL Server", "SRV\\SQLEXPRESS", "master", "sa", ""),
              "DRIVER={SQL Server};SERVER={SRV\\SQLEXPRESS};DATABASE={master};UID={sa};PWD={};");
}

TEST(OdbcConnection, PreparedTextKeepsCommentsHarmlessForQt)
{
    const QString text = u"-- 10:30 don't\nSELECT ':x', [a:b] FROM T /* \"q\" :y */ WHERE K = :k"_qs;
    EXPECT_EQ(odbcPreparedText(text, scanParameters(text)),
              u"-- 10 30 don t\nSELECT ':x', [a:b] FROM T /*  q   y */ WHERE K = ?"_qs);
}

TEST(StoredProcedureCall, CallTextsBecomeExecBatches)
{
    struct Case {
        const char *name;
        QString call;
        QString exec;
    };
    const Case cases[] = {
        {"sp_addlogin",
         "{:RETURN_VALUE = CALL sp_addlogin;1 (:loginame, :passwd, :defdb, :deflanguage, :sid, :encryptopt)}",
         "EXEC sp_addlogin @loginame = :loginame, @passwd = :passwd, @defdb = :defdb, "
         "@deflanguage = :deflanguage, @sid = :sid, @encryptopt = :encryptopt"},
        {"sp_defaultlanguage", "{:RETURN_VALUE = CALL sp_defaultlanguage;1 (:loginame, :language)}",
         "EXEC sp_defaultlanguage @loginame = :loginame, @language = :language"},
        {"no return value, no group", "{ call dbo.SP_X(:a) }", "EXEC dbo.SP_X @a = :a"},
        {"no arguments", "{:RETURN_VALUE = CALL sp_helpfile;1}", "EXEC sp_helpfile"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(procedureCallToExec(c.call), c.exec);
    }
    for (const char *bad : {"CALL sp_x (:a)", "{:RETURN_VALUE = CALL sp_x;1 (:a, 'b')}"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(procedureCallToExec(bad), DataAccessError);
    }
}

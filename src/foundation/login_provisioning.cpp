// ServerRoluVer: the suite's login, its language and its server roles.
#include "foundation/login_provisioning.h"

#include "dataaccess/sql_quoting.h"
#include "dataaccess/statement.h"
#include "dataaccess/stored_procedure.h"
#include "foundation/edition.h"
#include "foundation/statement_helpers.h"

namespace navirko {

using dataaccess::SqlIdentifier;
using dataaccess::SqlStringLiteral;

namespace {

const QString kLanguage = QStringLiteral("Turkish");

const QString QSQLVersionText = QStringLiteral(
    "use master\n"
    "\n"
    "SELECT LEFT(CAST(SERVERPROPERTY('productversion') AS VARCHAR(20)),"
    "CHARINDEX('.',CAST(SERVERPROPERTY('productversion') AS VARCHAR(20)))-1) Version");

const QString QUserBulText = QStringLiteral(
    "use master\n"
    "\n"
    "SELECT count(*) as VAR\n"
    "FROM master..syslogins\n"
    "WHERE name=:Uadi");

const QString StoredProcAdLogCall = QStringLiteral(
    "{:RETURN_VALUE = CALL sp_addlogin;1 (:loginame, :passwd, :defdb, :deflanguage, :sid, :encryptopt)}");
const QString StoredProcDilCall = QStringLiteral("{:RETURN_VALUE = CALL sp_defaultlanguage;1 (:loginame, :language)}");
const QString StoredPrAdSvrRolCall = QStringLiteral("{:RETURN_VALUE = CALL sp_addsrvrolemember;1 (:loginame, :rolename)}");

int LoginCount(const QString &login, dataaccess::Connection &connection)
{
    dataaccess::Statement QUserBul(connection);
    QUserBul.setText(QUserBulText);
    QUserBul.parameter(QStringLiteral("Uadi")).value = login;
    QUserBul.open();
    const int count = QUserBul.next() ? QUserBul.value(QStringLiteral("VAR")).toInt() : 0;
    QUserBul.close();
    return count;
}

int ServerMajorVersion(dataaccess::Connection &connection)
{
    dataaccess::Statement QSQLVersion(connection);
    QSQLVersion.setText(QSQLVersionText);
    QSQLVersion.open();
    const int version = QSQLVersion.next() ? QSQLVersion.value(QStringLiteral("Version")).toInt() : 0;
    QSQLVersion.close();
    return version;
}

void AddServerRole(const QString &login, const QString &role, dataaccess::Connection &connection)
{
    dataaccess::StoredProcedure StoredPrAdSvrRol(connection, StoredPrAdSvrRolCall);
    StoredPrAdSvrRol.parameter(QStringLiteral("loginame")).value = login;
    StoredPrAdSvrRol.parameter(QStringLiteral("rolename")).value = role;
    StoredPrAdSvrRol.execute();
}

void CreateLogin(const QString &login, dataaccess::Connection &connection)
{
    const ActiveEditionSettings &edition = ActiveEdition();
    if (ServerMajorVersion(connection) > 8) {
        // Login and password go in quoted; inside the quotes a colon is no parameter marker.
        RunStatement(QStringLiteral("CREATE LOGIN ") + SqlIdentifier(login) + QStringLiteral(" WITH PASSWORD=")
                         + SqlStringLiteral(edition.SqlPassword)
                         + QStringLiteral(", DEFAULT_DATABASE=[master], DEFAULT_LANGUAGE=[Türkçe], "
                                          "CHECK_EXPIRATION=OFF, CHECK_POLICY=OFF"),
                     QVariant(), connection);
        RunStatement(QStringLiteral("EXEC sys.sp_addsrvrolemember @loginame = N") + SqlStringLiteral(login)
                         + QStringLiteral(", @rolename = N'sysadmin' "),
                     QVariant(), connection);
        return;
    }
    dataaccess::StoredProcedure StoredProcAdLog(connection, StoredProcAdLogCall);
    StoredProcAdLog.parameter(QStringLiteral("loginame")).value = login;
    StoredProcAdLog.parameter(QStringLiteral("passwd")).value = edition.SqlPassword;
    StoredProcAdLog.parameter(QStringLiteral("defdb")).value = edition.RegistryDatabase;
    StoredProcAdLog.parameter(QStringLiteral("deflanguage")).value = kLanguage;
    // Never assigned: typed nulls, as the procedure's parameters expect.
    StoredProcAdLog.parameter(QStringLiteral("sid")).value = QVariant(QMetaType(QMetaType::QByteArray));
    StoredProcAdLog.parameter(QStringLiteral("encryptopt")).value = QVariant(QMetaType(QMetaType::QString));
    StoredProcAdLog.execute();
}

} // namespace

void ServerRoluVer(const QString &Uadi, bool YeniUserAc1, dataaccess::Connection &connection)
{
    const bool exists = LoginCount(Uadi, connection) > 0;
    if (YeniUserAc1 && !exists) {
        CreateLogin(Uadi, connection);
    } else {
        dataaccess::StoredProcedure StoredProcDil(connection, StoredProcDilCall);
        StoredProcDil.parameter(QStringLiteral("loginame")).value = Uadi;
        StoredProcDil.parameter(QStringLiteral("language")).value = kLanguage;
        StoredProcDil.execute();
    }
    AddServerRole(Uadi, QStringLiteral("sysadmin"), connection);
    AddServerRole(Uadi, QStringLiteral("diskadmin"), connection);
}

} // namespace navirko

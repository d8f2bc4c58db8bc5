// getmodulog and setmodulog: the module log guard of a company database.
#include "dataaccess/statement.h"
#include "schemaupdate/update_engine.h"

#include <QDebug>

namespace navirko {

bool UpdateEngine::getmodulog(const QString &modul, const QString &version)
{
    try {
        dataaccess::Statement query(Database1);
        query.setText(QStringLiteral("SELECT MAX(MODULVER) MAXVER FROM MODULOG WHERE MODULNAME=:MODUL"));
        query.parameter(QStringLiteral("MODUL")).value = modul;
        query.open();
        const QString logged = query.next() ? query.value(QStringLiteral("MAXVER")).toString() : QString();
        // Plain text order of the version texts, not numeric.
        return QString::compare(version, logged, Qt::CaseSensitive) >= 0;
    } catch (const std::exception &) {
        // A database without a module log may always be updated.
        return true;
    }
}

void UpdateEngine::setmodulog(int tip, const QString &modul, const QString &version, const QString &user,
                              const QString &detay)
{
    try {
        dataaccess::Statement query(Database1);
        query.setText(QStringLiteral("EXEC SP_SET_MODULOGEX :TYPE, :MODUL , :VER , :USER , :DETAY"));
        query.parameter(QStringLiteral("TYPE")).value = tip;
        query.parameter(QStringLiteral("MODUL")).value = modul;
        query.parameter(QStringLiteral("VER")).value = version;
        query.parameter(QStringLiteral("USER")).value = user;
        query.parameter(QStringLiteral("DETAY")).value = detay;
        query.execute();
    } catch (const std::exception &e) {
        // The log is a courtesy to other modules; the update goes on without it.
        qInfo().noquote() << "module log not written:" << ErrorText(e);
    }
}

} // namespace navirko

// DEPOHRK_V over the previous period's warehouse movements.
#include "schemaupdate/previous_period.h"

#include "schemaupdate/statement_values.h"
#include "schemaupdate/step_support.h"
#include "schemaupdate/update_engine.h"

#include <QVariantList>

namespace navirko {

namespace {

void CreateMovementView(UpdateEngine &engine, const QString &source)
{
    ExecPlain(engine, QStringLiteral("IF OBJECT_ID('DEPOHRK_V') IS NOT NULL DROP VIEW DEPOHRK_V"));
    ExecPlain(engine, QStringLiteral("CREATE VIEW DEPOHRK_V AS SELECT * FROM ") + source);
}

QString Bracketed(const QString &name)
{
    return u'[' + QString(name).replace(u']', QStringLiteral("]]")) + u']';
}

void PointView(UpdateEngine &engine, const QString &databaseName)
{
    if (!getScalar(engine.Database1, QStringLiteral("SELECT ONCEKI_DONEM FROM FIRKIM"), QVariant(), QVariant())
             .isNull())
        return;
    const QString previous =
        databaseName.left(databaseName.size() - 4) + QString::number(CompanyYear(engine).toInt() - 1);
    const bool exists = getScalar(engine.Database1,
                                  QStringLiteral("SELECT COUNT(*) FROM master..sysdatabases WHERE name=:name"),
                                  previous, 0)
                            .toInt() > 0;
    if (!exists) {
        CreateMovementView(engine, QStringLiteral("DEPOHRK"));
        return;
    }
    // The column holds 30 characters; a longer name is cut to them.
    execParams(engine.Database1, QStringLiteral("UPDATE FIRKIM SET ONCEKI_DONEM=:name"), previous.left(30));
    CreateMovementView(engine, Bracketed(previous) + QStringLiteral("..DEPOHRK"));
}

} // namespace

void PreviousPeriodView(UpdateEngine &engine)
{
    const QString databaseName = engine.FirmalarTab.text(QStringLiteral("DATABASE_NAME"));
    if (databaseName.isEmpty())
        return;
    try {
        PointView(engine, databaseName);
    } catch (const std::exception &error) {
        engine.report().line(QStringLiteral("Hata:") + ErrorText(error));
    }
}

} // namespace navirko

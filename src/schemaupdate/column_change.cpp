// The guarded column changes on the company database: drop, rename, change
// base type and set length.
#include "schemaupdate/column_change.h"

#include "dataaccess/data_access_error.h"
#include "dataaccess/statement.h"
#include "schemaupdate/update_engine.h"

namespace navirko {

QString BaseTypeOf(const QString &columnType)
{
    qsizetype end = columnType.indexOf(u'(');
    if (end < 0)
        end = columnType.indexOf(u' ');
    QString base = (end < 0 ? columnType : columnType.left(end)).trimmed().toLower();
    base.replace(u'ı', u'i');
    return base;
}

void UpdateEngine::TableAlanDusur(const QString &AdiTable, const QString &AlanAdi)
{
    try {
        dataaccess::Statement QueryGun(Database1);
        QueryGun.setText(QStringLiteral("if exists(SELECT name FROM SYSCOLUMNS WHERE NAME ='") + AlanAdi
                         + QStringLiteral("' AND id IN(SELECT id FROM sysobjects WHERE NAME ='") + AdiTable
                         + QStringLiteral("' and xtype='U'))\nALTER TABLE ") + AdiTable
                         + QStringLiteral(" DROP COLUMN ") + AlanAdi);
        QueryGun.execute();
    } catch (const dataaccess::DataAccessError &) {
        m_report.line(QStringLiteral("Serverdan Alan Düşürün !!! Table Adı:") + AdiTable + QStringLiteral(" Alan Adı:")
                      + AlanAdi);
    }
    m_report.step();
}

void UpdateEngine::TableAlanAdiDegistir(const QString &AdiTable, const QString &AlanAdi, const QString &YeniAlanAdi)
{
    try {
        dataaccess::Statement QueryGun(Database1);
        QueryGun.setText(QStringLiteral("IF EXISTS(SELECT * FROM SYSCOLUMNS WHERE NAME='") + AlanAdi
                         + QStringLiteral("' AND id in (SELECT id FROM SYSOBJECTS WHERE NAME='") + AdiTable
                         + QStringLiteral("'))\n EXEC sp_rename '") + AdiTable + QStringLiteral(".[") + AlanAdi
                         + QStringLiteral("]','") + YeniAlanAdi + QStringLiteral("','COLUMN' "));
        QueryGun.execute();
    } catch (const std::exception &) {
        m_report.line(QStringLiteral("Serverdan Alan Değiştirin !!! Table Adı:") + AdiTable
                      + QStringLiteral(" Alan Adı:") + AlanAdi + QStringLiteral(" Yeni Alan Adı:") + YeniAlanAdi);
    }
    m_report.step();
}

void UpdateEngine::TableAlanTipiDegistir(const QString &AdiTable, const QString &AlanAdi, const QString &YeniAlanTipi)
{
    try {
        dataaccess::Statement QueryGun(Database1);
        QueryGun.setText(QStringList{
            QStringLiteral("IF EXISTS(SELECT * FROM FIRKIM"),
            QStringLiteral("    INNER JOIN SYSCOLUMNS SC ON(1=1)"),
            QStringLiteral("    INNER JOIN SYSOBJECTS SO ON(SC.id=SO.id)"),
            QStringLiteral("    INNER JOIN SYSTYPES ST ON(ST.xtype=sc.xtype)"),
            QStringLiteral("    WHERE SO.NAME='") + AdiTable + QStringLiteral("' AND SC.NAME='") + AlanAdi
                + QStringLiteral("' AND St.name<>'") + BaseTypeOf(YeniAlanTipi) + QStringLiteral("')"),
            QStringLiteral("BEGIN"),
            QStringLiteral("    ALTER TABLE ") + AdiTable + QStringLiteral(" ALTER COLUMN ") + AlanAdi + u' '
                + YeniAlanTipi,
            QStringLiteral("END"),
        }.join(u'\n'));
        QueryGun.execute();
    } catch (const std::exception &) {
        m_report.line(QStringLiteral("Serverdan Alan Tipini Değiştirin !!! Table Adı:") + AdiTable
                      + QStringLiteral(" Alan Adı:") + AlanAdi + QStringLiteral(" Yeni Alan Tipi:") + YeniAlanTipi);
    }
    m_report.step();
}

void UpdateEngine::TableAlanBoyutDegis(const QString &AdiTable, const QString &AlanAdi, const QString &AlanType,
                                       int YeniBoyut, const QString &sdef)
{
    if (AlanType != QLatin1String("CHAR") && AlanType != QLatin1String("VARCHAR"))
        return;
    try {
        dataaccess::Statement QueryGun(Database1);
        QueryGun.setText(QStringLiteral("IF EXISTS(SELECT * FROM SYSCOLUMNS WHERE NAME='") + AlanAdi
                         + QStringLiteral("' AND id in (SELECT id FROM SYSOBJECTS WHERE NAME='") + AdiTable
                         + QStringLiteral("'))\nALTER TABLE ") + AdiTable + QStringLiteral(" ALTER COLUMN ") + AlanAdi
                         + u' ' + AlanType + u'(' + QString::number(YeniBoyut) + QStringLiteral(") ") + sdef);
        QueryGun.execute();
    } catch (const std::exception &) {
        m_report.line(QStringLiteral("Serverdan Alan Boyutunu Değiştirin !!! Table Adı:") + AdiTable
                      + QStringLiteral(" Alan Adı:") + AlanAdi + QStringLiteral(" Boyutu:")
                      + QString::number(YeniBoyut));
    }
    m_report.step();
}

} // namespace navirko

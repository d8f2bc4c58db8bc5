// TableAlanEkle and TableAlanEkleFir: guarded column additions on the
// company and the registry database.
#include "dataaccess/field_info.h"
#include "dataaccess/statement.h"
#include "schemaupdate/update_engine.h"

namespace navirko {

void UpdateEngine::TableAlanEkle(const QString &AdiTable, const QString &AlanAdi, const QString &TipiAlan)
{
    dataaccess::Statement QueryGun(Database1);
    QueryGun.setText(QStringLiteral("if exists (SELECT id FROM sysobjects WHERE name ='") + AdiTable
                     + QStringLiteral("' and rtrim(xtype)='U') SELECT 1 SONUC ELSE SELECT 0 SONUC"));
    QueryGun.open();
    const int SONUC = QueryGun.next() ? QueryGun.value(QStringLiteral("SONUC")).toInt() : 0;
    QueryGun.close();

    const QString details = QStringLiteral("Table Adı:") + AdiTable + QStringLiteral(". Alan Adı:") + AlanAdi
                            + QStringLiteral(". Tipi:") + TipiAlan;
    if (SONUC != 1) {
        m_report.line(QStringLiteral("Tablo Mevcut Değil !!! ") + details);
    } else {
        try {
            QueryGun.setText(QStringLiteral(" if not exists(SELECT * FROM syscolumns WHERE name ='") + AlanAdi
                             + QStringLiteral("' and id in (SELECT id FROM sysobjects WHERE name ='") + AdiTable
                             + QStringLiteral("' and rtrim(xtype)='U'))\n  ALTER TABLE ") + AdiTable
                             + QStringLiteral(" ADD ") + AlanAdi + u' ' + TipiAlan);
            QueryGun.execute();
        } catch (const std::exception &) {
            m_report.line(QStringLiteral("Serverdan Alan Ekleyin !!! ") + details);
        }
    }
    m_report.step();
}

void UpdateEngine::TableAlanEkleFir(const QString &AdiTable, const QString &AlanAdi, const QString &TipiAlan)
{
    // Reading the column list raises 208 for a missing table, for the caller.
    bool present = false;
    for (const dataaccess::FieldInfo &field : dataaccess::readFieldInfo(DatabaseFirma, AdiTable))
        present = present || field.name.compare(AlanAdi, Qt::CaseInsensitive) == 0;
    if (!present) {
        try {
            dataaccess::Statement QueryGunFir(DatabaseFirma);
            QueryGunFir.setText(QStringLiteral("ALTER TABLE ") + AdiTable + QStringLiteral(" ADD ") + AlanAdi + u' '
                                + TipiAlan);
            QueryGunFir.execute();
        } catch (const std::exception &) {
            m_report.line(QStringLiteral("Serverdan Alan Ekleyin !!! Table Adı:") + AdiTable
                          + QStringLiteral(" Alan Adı:") + AlanAdi + QStringLiteral(" Alan Tipi:") + TipiAlan);
        }
    }
    m_report.step();
}

} // namespace navirko

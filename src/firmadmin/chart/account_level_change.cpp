// ChangeAccountLevel: the position, the batch and its transaction.
#include "firmadmin/chart/account_level_change.h"

#include "dataaccess/connection.h"
#include "dataaccess/data_access_error.h"
#include "dataaccess/statement.h"
#include "dataaccess/table.h"
#include "firmadmin/chart/account_reference_columns.h"
#include "foundation/prompter.h"

#include <QStringList>

#include <stdexcept>

namespace navirko {

int LevelSettings::digits(AccountLevel level) const
{
    switch (level) {
    case AccountLevel::Muavin:
        return MUAVIN_HANE;
    case AccountLevel::Tali:
        return TALI_HANE;
    case AccountLevel::Detay:
        return DETAY_HANE;
    }
    return 0;
}

LevelSettings ReadLevelSettings(dataaccess::Connection &company)
{
    dataaccess::Table PARAMETRE(company, QStringLiteral("PARAMETRE"));
    PARAMETRE.open();
    LevelSettings settings;
    if (PARAMETRE.rowCount() > 0) {
        const auto v = [&PARAMETRE](const char *field) { return PARAMETRE.value(0, QLatin1String(field)); };
        settings = {v("SEVIYE").toString().trimmed(), v("AYRAC").toString().trimmed(), v("MUAVIN_HANE").toInt(),
                    v("TALI_HANE").toInt(), v("DETAY_HANE").toInt()};
    }
    PARAMETRE.close();
    return settings;
}

int InsertionPosition(AccountLevel level, const LevelSettings &settings)
{
    const int s = settings.AYRAC.isEmpty() ? 0 : 1;
    switch (level) {
    case AccountLevel::Muavin:
        return 4 + s;
    case AccountLevel::Tali:
        return 4 + s + settings.MUAVIN_HANE + s;
    case AccountLevel::Detay:
        return 4 + s + settings.MUAVIN_HANE + s + settings.TALI_HANE + s;
    }
    return 0;
}

QString QUpSeviyeText(AccountLevel level, int zeros)
{
    const QString column = level == AccountLevel::Muavin ? QStringLiteral("MUAVIN")
                           : level == AccountLevel::Tali ? QStringLiteral("TALI")
                                                         : QStringLiteral("DETAY");
    const QString padding = u'\'' + QString(zeros, u'0') + u'\'';
    QStringList batch;
    batch << QStringLiteral("UPDATE HSPLAN SET EHKOD=HKOD, HKOD=SUBSTRING(HKOD, 1, ( :Bas - 1 )) + %1 + "
                            "SUBSTRING( HKOD, :Bas , 30)")
                 .arg(padding);
    batch << QStringLiteral(",%1=%2+%1 WHERE %1 IS NOT NULL AND %1<>''").arg(column, padding);
    batch << QStringLiteral("UPDATE FISAYR SET HSPKODU=HKOD, FISAYR.MUAVIN=HSPLAN.MUAVIN, FISAYR.TALI=HSPLAN.TALI, "
                            "FISAYR.DETAY=HSPLAN.DETAY");
    batch << QStringLiteral("FROM FISAYR INNER JOIN HSPLAN ON (HSPKODU=EHKOD)");
    batch << QStringLiteral("UPDATE PARAMETRE SET %1_HANE=:yeni_hane").arg(column);
    for (const AccountReferenceTable &table : AccountReferenceColumns()) {
        const QString name = QLatin1String(table.table);
        for (const QString &reference : table.columns)
            batch << QStringLiteral("UPDATE %1 SET %2=HKOD FROM %1 INNER JOIN HSPLAN ON (%2=EHKOD)")
                         .arg(name, reference);
    }
    return batch.join(u'\n');
}

LevelChangeResult ChangeAccountLevel(dataaccess::Connection &company, AccountLevel level, int newDigits,
                                     Prompter &prompter)
{
    const LevelSettings settings = ReadLevelSettings(company);
    const int zeros = newDigits - settings.digits(level);
    if (zeros < 1)
        throw std::invalid_argument("the new digit count must be above the current one");
    if (prompter.confirm(QStringLiteral("Değiştirmek istiyormusunuz?"), Prompter::Buttons::YesNoCancel)
        != Prompter::Answer::Yes)
        return LevelChangeResult::NotConfirmed;

    dataaccess::Statement addEhkod(company);
    addEhkod.setText(QStringLiteral("if not exists(select name from syscolumns where name='EHKOD' and id=(select id "
                                    "from sysobjects where name='HSPLAN'))\n"
                                    "  ALTER TABLE HSPLAN ADD EHKOD VARCHAR(30) NULL"));
    addEhkod.execute();

    dataaccess::Statement QUpSeviye(company);
    QUpSeviye.setText(QUpSeviyeText(level, zeros));
    QUpSeviye.parameter(QStringLiteral("Bas")).value = InsertionPosition(level, settings);
    QUpSeviye.parameter(QStringLiteral("yeni_hane")).value = newDigits;
    try {
        company.beginTransaction();
        QUpSeviye.execute();
        company.commit();
    } catch (const dataaccess::DataAccessError &e) {
        if (company.inTransaction())
            company.rollback();
        prompter.warning(QStringLiteral("Hata:") + e.text());
        return LevelChangeResult::Failed;
    }
    return LevelChangeResult::Applied;
}

} // namespace navirko

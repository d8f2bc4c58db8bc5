// muhac: the chart of accounts step of company creation and rebuild.
#include "firmadmin/company/muhac.h"

#include "dataaccess/statement.h"
#include "dataaccess/table.h"
#include "firmadmin/chart/chart_settings.h"
#include "firmadmin/chart/hesap_plani.h"
#include "firmadmin/company/company_scripts.h"
#include "foundation/prompter.h"

#include <stdexcept>

namespace navirko {

namespace {

void run(dataaccess::Connection &company, const QString &text)
{
    dataaccess::Statement statement(company);
    statement.setText(text);
    statement.execute();
}

bool hasVouchers(dataaccess::Connection &company)
{
    dataaccess::Statement QFisVarmi(company);
    QFisVarmi.setText(QStringLiteral("SELECT count(*) FISADET FROM FIS"));
    QFisVarmi.open();
    const bool found = QFisVarmi.next() && QFisVarmi.value(QStringLiteral("FISADET")).toInt() > 0;
    QFisVarmi.close();
    return found;
}

void writeParameters(dataaccess::Connection &company, const ChartSettings &settings)
{
    dataaccess::Table PARAMETRE(company, QStringLiteral("PARAMETRE"));
    PARAMETRE.open(dataaccess::Table::Lock::Pessimistic);
    if (PARAMETRE.rowCount() == 0)
        PARAMETRE.append();
    else
        PARAMETRE.edit(0);
    PARAMETRE.setValue(QStringLiteral("MUAVIN_HANE"), settings.MUAVIN_HANE);
    PARAMETRE.setValue(QStringLiteral("TALI_HANE"), settings.TALI_HANE);
    PARAMETRE.setValue(QStringLiteral("DETAY_HANE"), settings.DETAY_HANE);
    PARAMETRE.setValue(QStringLiteral("SEVIYE"), settings.SEVIYE);
    PARAMETRE.setValue(QStringLiteral("AB7"), settings.AB7);
    PARAMETRE.setValue(QStringLiteral("AYRAC"), settings.AYRAC);
    PARAMETRE.setValue(QStringLiteral("ALFADURUM"), settings.ALFADURUM);
    PARAMETRE.setValue(QStringLiteral("CALIS_AY_KONT"), 0);
    PARAMETRE.post();
    PARAMETRE.close();
}

void startNumbering(dataaccess::Connection &company)
{
    dataaccess::Table NEWFIS(company, QStringLiteral("NEWFIS"));
    NEWFIS.open(dataaccess::Table::Lock::Pessimistic);
    const bool empty = NEWFIS.rowCount() == 0;
    if (empty || NEWFIS.value(0, QStringLiteral("YENINO")).isNull()) {
        if (empty)
            NEWFIS.append();
        else
            NEWFIS.edit(0);
        for (const char *counter : {"YENINO", "TAHSILNO1", "MAHSUPNO1", "TEDIYENO1", "ORTAK_NO", "OZEL1"})
            NEWFIS.setValue(QLatin1String(counter), 1.0);
        NEWFIS.setValue(QStringLiteral("TIP"), QStringLiteral("O"));
        if (NEWFIS.field(QStringLiteral("ID")))
            NEWFIS.setValue(QStringLiteral("ID"), 1);
        NEWFIS.post();
    }
    NEWFIS.close();
}

} // namespace

bool muhac(dataaccess::Connection &company, const ChartSettings &settings, MuhacMode mode, Prompter &prompter,
           const std::function<void()> &advance)
{
    for (const int digits : {settings.MUAVIN_HANE, settings.TALI_HANE, settings.DETAY_HANE})
        if (digits > MaxLevelDigits)
            throw std::runtime_error(LevelDigitsTooLong);
    const bool sil = mode == MuhacMode::Rebuild;
    if (sil) {
        if (hasVouchers(company)) {
            prompter.message(Prompter::Kind::Error, QStringLiteral("Fiş Kayıtları Mevcut Hesap Planı Silinemez!"));
            return false;
        }
        run(company, QStringLiteral("TRUNCATE TABLE HSPLAN"));
    }
    writeParameters(company, settings);
    advance();
    startNumbering(company);
    for (const char *script : {"QHsplanGir1", "QHsplanGir2", "QHsplanGir3"})
        run(company, CompanyScript(QLatin1String(script)));
    advance();
    if (!sil)
        run(company, CompanyScript(QStringLiteral("QInsGelgidA")));
    HesapPlani(company, settings).HesplaniOlustur();
    advance();
    if (sil)
        prompter.information(QStringLiteral("Hesap Planı yeniden oluşturuldu!"));
    return true;
}

} // namespace navirko

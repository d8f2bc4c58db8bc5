// DatabaseGuncelle43: the 5.x schema.
#include "dataaccess/connection.h"
#include "schemaupdate/statement_values.h"
#include "schemaupdate/step_support.h"
#include "schemaupdate/update_engine.h"
#include "schemaupdate/update_scripts.h"

#include <QStringList>

#include <exception>

namespace navirko {

namespace {

// Runs the update script as one batch; its error is ignored.
void TolerantScript(UpdateEngine &engine, const QString &name)
{
    try {
        RunBatchScript(engine, name);
    } catch (const std::exception &) {
        // The step ignores this script's error.
    }
}

// Runs the update script as one batch; when it fails, the fallback script.
void ScriptOrFallback(UpdateEngine &engine, const QString &name, const QString &fallback)
{
    try {
        RunBatchScript(engine, name);
    } catch (const std::exception &) {
        RunBatchScript(engine, fallback);
    }
}

// Makes ISCIUSTA.CIHAZ_ID a CHAR(15) through a renamed copy of the column,
// keeping the first 15 characters. Errors propagate.
void WidenDeviceId(UpdateEngine &engine)
{
    const QVariant length = getScalar(
        engine.Database1,
        QStringLiteral("SELECT length FROM syscolumns WHERE id=OBJECT_ID('ISCIUSTA') AND name='CIHAZ_ID'"), QVariant(),
        QVariant());
    if (length.isNull() || length.toInt() == 15)
        return;
    ExecPlain(engine, QStringLiteral("EXEC sp_rename 'ISCIUSTA.CIHAZ_ID', 'Tmp_CIHAZ_ID_1', 'COLUMN'"));
    ExecPlain(engine, QStringLiteral("ALTER TABLE ISCIUSTA ADD CIHAZ_ID CHAR(15) NULL"));
    ExecPlain(engine, QStringLiteral("UPDATE ISCIUSTA SET CIHAZ_ID=SUBSTRING(CONVERT(varchar(255), Tmp_CIHAZ_ID_1), 1, 15)"));
    ExecPlain(engine, QStringLiteral("ALTER TABLE ISCIUSTA DROP COLUMN Tmp_CIHAZ_ID_1"));
}

// Drops table when it exists; an error is reported after its own prefix.
void DropReported(UpdateEngine &engine, const QString &table, const QString &prefix)
{
    try {
        ExecPlain(engine, QStringLiteral("IF OBJECT_ID('%1') IS NOT NULL DROP TABLE %1").arg(table));
    } catch (const std::exception &e) {
        engine.report().line(prefix + ErrorText(e));
    }
}

// Inserts each VAT return line definition whose number is missing, each by
// itself, its error ignored. A line of the data file is the VALUES list of
// one line, its number first.
void InsertVatReturnLines(UpdateEngine &engine)
{
    const QStringList lines = UpdateScript(QStringLiteral("steps/KDVBTANI_lines")).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QString values = line.trimmed();
        const QString number = values.section(u',', 0, 0);
        ExecTolerant(engine, QStringLiteral("IF NOT EXISTS(SELECT * FROM KDVBTANI WHERE SIRANO=%1) "
                                            "INSERT INTO KDVBTANI(SIRANO,TIP,BASLIK,ORAN) VALUES(%2)")
                                 .arg(number, values));
    }
}

} // namespace

void UpdateEngine::DatabaseGuncelle43()
{
    RunBatchScript(*this, QStringLiteral("QAnsi"));
    TolerantScript(*this, QStringLiteral("Qcustrep"));
    ColumnRun(QStringLiteral("43"), 1);
    for (const char *column : {"RADYO_TEYP", "CAKMAK", "AVANDANLIK", "KRIKO", "STEPNE", "RUHSAT"})
        ExecTolerant(*this, QStringLiteral("IF OBJECT_ID('DF_MODEL_%1') IS NULL "
                                           "ALTER TABLE MODEL ADD CONSTRAINT DF_MODEL_%1 DEFAULT (0) FOR %1")
                                .arg(QLatin1String(column)));

    ColumnRun(QStringLiteral("43"), 2);
    TolerantScript(*this, QStringLiteral("QKampStk"));
    TolerantScript(*this, QStringLiteral("QKampStkM"));
    ColumnRun(QStringLiteral("43"), 3);

    try {
        RunBatchScript(*this, QStringLiteral("QRightsEk1"));
        RunBatchScript(*this, QStringLiteral("QRightsEk2"));
    } catch (const std::exception &) {
        // The rights columns are tolerant together.
    }
    TolerantScript(*this, QStringLiteral("QClGar"));

    try {
        RunBatchScript(*this, QStringLiteral("QPerOku"));
        RunBatchScript(*this, QStringLiteral("QPerOkuM"));
    } catch (const std::exception &e) {
        report().line(QStringLiteral("PERSONEL CİHAZDAN TAKİP :") + ErrorText(e));
    }

    ColumnRun(QStringLiteral("43"), 4);
    try {
        WidenDeviceId(*this);
    } catch (const std::exception &) {
        // The device id change is tolerant as a unit.
    }

    try {
        CreateTableWhenMissing(*this, QStringLiteral("PEROKUG"), QStringLiteral("steps/PEROKUG"));
    } catch (const std::exception &e) {
        report().line(QStringLiteral("PEROKUG Oluşturulamadı:") + ErrorText(e));
    }

    ColumnRun(QStringLiteral("43"), 5);
    DropReported(*this, QStringLiteral("PEROKUC"), QStringLiteral("PEROKUC SİLİNMELİ:"));
    DropReported(*this, QStringLiteral("PEROKUCM"), QStringLiteral("PEROKUCM SİLİNMELİ:"));

    ExecTolerant(*this, QStringLiteral("IF COL_LENGTH('VERSIPMA','TED_AKTAR') IS NULL "
                                       "ALTER TABLE VERSIPMA ADD TED_AKTAR bit NULL "
                                       "CONSTRAINT DF_VERSIPMA_TED_AKTAR DEFAULT (0)"));
    ColumnRun(QStringLiteral("43"), 6);

    ScriptOrFallback(*this, QStringLiteral("Query4"), QStringLiteral("Query2"));
    ScriptOrFallback(*this, QStringLiteral("Query5"), QStringLiteral("Query3"));

    ColumnRun(QStringLiteral("43"), 7);
    CreateTableWhenMissing(*this, QStringLiteral("KDVBEY1"), QStringLiteral("steps/KDVBEY1"));
    CreateTableWhenMissing(*this, QStringLiteral("KDVBTANI"), QStringLiteral("steps/KDVBTANI"));
    ExecTolerant(*this, QStringLiteral("SET QUOTED_IDENTIFIER OFF"));
    InsertVatReturnLines(*this);

    CreateTableWhenMissing(*this, QStringLiteral("KDVBTAYR"), QStringLiteral("steps/KDVBTAYR"));
    ColumnRun(QStringLiteral("43"), 8);
    TolerantScript(*this, QStringLiteral("QBeyan"));
    TolerantScript(*this, QStringLiteral("QBeyanix"));

    // The work type matrix is rebuilt on every run.
    ExecTolerant(*this, QStringLiteral("IF OBJECT_ID('WMTRX') IS NOT NULL DROP TABLE WMTRX"));
    TolerantScript(*this, QStringLiteral("steps/WMTRX"));
    TolerantScript(*this, QStringLiteral("steps/WMTRX_rows"));

    TolerantScript(*this, QStringLiteral("QArcSip"));
    ExecTolerant(*this, QStringLiteral("IF COL_LENGTH('MODEL','SIP_VERILEBILIR') IS NULL "
                                       "ALTER TABLE MODEL ADD SIP_VERILEBILIR bit NOT NULL "
                                       "CONSTRAINT DF_MODEL_SIP_VERILEBILIR DEFAULT (0)"));
    ExecTolerant(*this, QStringLiteral("IF COL_LENGTH('MODEL','POQ_VER') IS NULL "
                                       "ALTER TABLE MODEL ADD POQ_VER bit NOT NULL CONSTRAINT DF_MODEL_POQ_VER DEFAULT (0)"));

    ColumnRun(QStringLiteral("43"), 9);
    for (const char *table : {"YUZBIR", "AKUCTRL", "ETKBPR", "MOBSER", "NEWTEKLF", "NEWTEKLIF", "PDIFORMU", "POQLOCK",
                              "QFORMU", "TEKISCI", "TEKLIF", "TEKPARCA"})
        CreateTableWhenMissing(*this, QLatin1String(table), QStringLiteral("steps/") + QLatin1String(table));
}

} // namespace navirko

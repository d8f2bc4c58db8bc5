#pragma once
// The schema update engine of the update window: the company and registry
// connections, the GO-line script runner, the guarded column primitives,
// GUNCEL and MODULOG bookkeeping, the version steps and log truncation.
// Every operation reports into the update report; the text arguments of the
// column primitives are plain identifiers and SQL type texts of our own
// steps, put into the statements as they are.
#include "dataaccess/connection.h"
#include "schemaupdate/firmalar_cursor.h"
#include "schemaupdate/update_report.h"

#include <QString>

namespace navirko {

// The suite login's settings for database on server, as company creation and the update open it.
dataaccess::ConnectionSettings SuiteLoginSettings(const QString &server, const QString &database);

class Prompter;

// The window's check boxes that steps and runs read.
struct UpdateOptions {
    bool cbKayitGecmis = false;  // change-log tables
    bool cbLogTemizle = false;   // truncate the transaction log after a full update
    bool cbPDKSBarkodlu = false; // barcode attendance reader
};

class UpdateEngine {
public:
    explicit UpdateEngine(Prompter &prompter);

    dataaccess::Connection Database1;     // the company database being updated
    dataaccess::Connection DatabaseFirma; // the registry database
    FirmalarCursor FirmalarTab;           // companies; steps read the current row
    QString ServerName;                   // from Navirko.ini
    UpdateOptions Options;

    UpdateReport &report() { return m_report; }

    // Closes Database1 and opens it on database of ServerName with the
    // active edition's login. Throws DataAccessError.
    void openCompany(const QString &database);

    // Runs the script's batches (separated by GO lines) on Database1; a
    // failing batch adds "Hata : " + its error to the report and the next
    // batch runs. Returns the number of batches that failed.
    int parsescript(const QString &script);

    // Adds column AlanAdi of type TipiAlan to company table AdiTable unless
    // present; reports a missing table or a failed addition. Errors of the
    // existence query propagate. Advances the bar.
    void TableAlanEkle(const QString &AdiTable, const QString &AlanAdi, const QString &TipiAlan);
    // The same on the registry database; a missing table propagates.
    void TableAlanEkleFir(const QString &AdiTable, const QString &AlanAdi, const QString &TipiAlan);
    // Drops the column when present; a database error is reported.
    void TableAlanDusur(const QString &AdiTable, const QString &AlanAdi);
    // Renames the column when present; errors are reported.
    void TableAlanAdiDegistir(const QString &AdiTable, const QString &AlanAdi, const QString &YeniAlanAdi);
    // Changes the column's type when FIRKIM holds a row and the current base
    // type differs from YeniAlanTipi's; errors are reported.
    void TableAlanTipiDegistir(const QString &AdiTable, const QString &AlanAdi, const QString &YeniAlanTipi);
    // Sets the length of a CHAR or VARCHAR column (AlanType exactly so
    // written) to YeniBoyut with nullability sdef; any other AlanType does
    // nothing at all. Errors are reported.
    void TableAlanBoyutDegis(const QString &AdiTable, const QString &AlanAdi, const QString &AlanType,
                             int YeniBoyut, const QString &sdef);

    // An object of that name exists in the company database; errors give false.
    bool isExists(const QString &objname);
    // A user table of that name exists in the company database. Errors propagate.
    bool isUserTable(const QString &name);

    // GUNCEL's STATU for id (0 without row or table); id 100 is reported as
    // the current schema level. Errors propagate.
    int getguncel(int id);
    // Writes STATU for id; id 100 is reported as the new schema level.
    // Always true; errors propagate.
    bool setguncel(int id, int statu);

    // False when MODULOG holds a later version (in plain text order) for
    // modul than version; every error gives true.
    bool getmodulog(const QString &modul, const QString &version);
    // Logs the call through SP_SET_MODULOGEX; errors are ignored.
    void setmodulog(int tip, const QString &modul, const QString &version, const QString &user,
                    const QString &detay);
    // Creates the missing module tables of the active edition in the
    // registry database. Errors propagate.
    void create_selvoratables();

    // Makes run `run` of a step's column changes ("43", "552", "552_1",
    // "700", "702") in their written order through the primitives above;
    // a run whose edition condition does not hold does nothing.
    void ColumnRun(const QString &step, int run);

    // Version steps on Database1; errors they do not handle propagate.
    void DatabaseGuncelle43();
    void DatabaseGuncelle552();
    void DatabaseGuncelle552_1();
    void DatabaseGuncelle700();
    void DatabaseGuncelle701(bool verkont);
    void DatabaseGuncelle702();
    void DatabaseGuncelleOtv();
    void DatabaseGuncelleIkiEel();

    // Empties the transaction log of the company database of the current
    // FirmalarTab row and shrinks its file; failures are reported.
    void LogTemizle();

private:
    UpdateReport m_report;
};

} // namespace navirko

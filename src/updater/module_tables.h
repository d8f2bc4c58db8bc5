#pragma once
// The module tables on the main computer, as the updater uses them: one
// table per module, one row with VERSION, TARIH and the archive in DATA.
#include <QDateTime>
#include <QString>

namespace navirko::updater {

struct TVersionTarih {
    QString Version;
    QDateTime Tarih;
};

class ModuleTables {
public:
    virtual ~ModuleTables() = default;

    // VERSION of the first row, trimmed; empty when the table has no row.
    // Throws std::runtime_error when the table cannot be read.
    virtual QString sqlVerModul(const QString &module) = 0;

    // Version and date of the first row. Version "0" for an empty version,
    // an empty table or any failure; Tarih keeps tarih when TARIH is empty.
    virtual TVersionTarih VersiyonBulSQL(const QString &module, const QDateTime &tarih = {}) = 0;

    // Saves DATA of the first row into file (overwritten) and returns true;
    // false without touching the file when the table has no row. Throws
    // std::runtime_error when the table cannot be read or the file written.
    virtual bool saveArchive(const QString &module, const QString &file) = 0;

    // Replaces the table's rows by one row holding the archive file, in one
    // transaction: on failure the previous row stays. Throws std::runtime_error.
    virtual void storeArchive(const QString &module, const QString &version, const QDateTime &tarih,
                              const QString &file) = 0;

    // Deletes every row. Throws std::runtime_error.
    virtual void clear(const QString &module) = 0;
};

} // namespace navirko::updater

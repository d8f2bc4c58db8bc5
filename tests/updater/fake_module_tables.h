#pragma once
// Module tables in memory, with tables that fail on every access.
#include "updater/module_tables.h"

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QSet>

#include <stdexcept>

namespace navirko::updater {

class FakeModuleTables : public ModuleTables {
public:
    struct Row {
        QString version;
        QDateTime tarih;
        QByteArray data;
    };

    QString sqlVerModul(const QString &module) override
    {
        check(module);
        return rows.contains(module) ? rows[module].version.trimmed() : QString();
    }

    TVersionTarih VersiyonBulSQL(const QString &module, const QDateTime &tarih) override
    {
        if (failing.contains(module) || !rows.contains(module) || rows[module].version.isEmpty())
            return {QStringLiteral("0"), tarih};
        return {rows[module].version, rows[module].tarih.isValid() ? rows[module].tarih : tarih};
    }

    bool saveArchive(const QString &module, const QString &file) override
    {
        check(module);
        if (!rows.contains(module))
            return false;
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(rows[module].data) != rows[module].data.size())
            throw std::runtime_error("cannot write " + file.toStdString());
        return true;
    }

    void storeArchive(const QString &module, const QString &version, const QDateTime &tarih,
                      const QString &file) override
    {
        check(module);
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + file.toStdString());
        rows[module] = {version, tarih, in.readAll()};
    }

    void clear(const QString &module) override
    {
        check(module);
        rows.remove(module);
    }

    QMap<QString, Row> rows;
    QSet<QString> failing;

private:
    void check(const QString &module) const
    {
        if (failing.contains(module))
            throw std::runtime_error("Invalid object name '" + module.toStdString() + "'.");
    }
};

// Hands calls on to tables the test keeps.
class ForwardingTables : public ModuleTables {
public:
    explicit ForwardingTables(ModuleTables &tables) : m_tables(tables) {}
    QString sqlVerModul(const QString &module) override { return m_tables.sqlVerModul(module); }
    TVersionTarih VersiyonBulSQL(const QString &module, const QDateTime &tarih) override
    {
        return m_tables.VersiyonBulSQL(module, tarih);
    }
    bool saveArchive(const QString &module, const QString &file) override
    {
        return m_tables.saveArchive(module, file);
    }
    void storeArchive(const QString &module, const QString &version, const QDateTime &tarih,
                      const QString &file) override
    {
        m_tables.storeArchive(module, version, tarih, file);
    }
    void clear(const QString &module) override { m_tables.clear(module); }

private:
    ModuleTables &m_tables;
};

} // namespace navirko::updater

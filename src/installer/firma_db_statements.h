// Statements of the installer: the line templates of the registry database,
// FIRMALAR and the module tables, with their lines replaced by index.
#pragma once

#include <QString>
#include <QStringList>

namespace navirko {

// A statement held as lines; lines are replaced by index before execution.
class SqlLineTemplate {
public:
    // Loads ":/installer/<name>.sql". Throws std::runtime_error when missing.
    static SqlLineTemplate load(const QString &name);

    const QStringList &lines() const { return m_lines; }
    // Throws std::out_of_range for an index outside the template.
    void setLine(int index, const QString &text);
    QString text() const;

private:
    QStringList m_lines;
};

// QCreateFirmaDB (parameter FirmaDB) with its CREATE DATABASE and
// compatibility-level lines set for registryDatabase.
QString CreateFirmaDBText(const QString &registryDatabase);

// QCreateFirmalar with its USE line set for registryDatabase.
QString CreateFirmalarText(const QString &registryDatabase);

// QCreateModulGun (parameter Modul) with its USE line and table and key names
// set for one module.
QString CreateModulGunText(const QString &registryDatabase, const QString &module);

} // namespace navirko

// One registry row of FIRMALAR being inserted or edited through the company
// list's registry connection: opening, presets, saving. No widgets.
#pragma once

#include "dataaccess/connection.h"
#include "dataaccess/table.h"

#include <QString>
#include <QVariant>

namespace navirko {

class CompanyRegistry;

class CompanyRecord {
public:
    explicit CompanyRecord(CompanyRegistry &registry);

    // Opens FIRMALAR and inserts a new row: FIRMA_ID from the highest one
    // present (empty on an empty registry) and the accounting presets
    // SEVIYE "M", three digits per level, AB7 "A", AYRAC ".", ALFADURUM "S".
    // Throws dataaccess::DataAccessError.
    void openNew();
    // Opens FIRMALAR and edits the row of name and year. Returns false, with
    // nothing in editing, when no row matches. Throws DataAccessError.
    bool openExisting(const QString &name, const QString &year);

    bool isNew() const { return m_new; }
    bool isChanging() const { return m_changing; }

    // The current row's value (text cut to the column's width on set).
    QVariant value(const QString &field) const { return FIRMALAR.value(field); }
    // Throws DataAccessError for an unknown field or outside insert/edit.
    void setValue(const QString &field, const QVariant &value) { FIRMALAR.setValue(field, value); }

    // Posts the row; a required column holding no value or empty text is
    // refused ("Field 'X' must have a value."). On failure the row stays
    // in insert or edit and the error is thrown. After a post the row is a
    // normal registry row: reopen it for changes with edit().
    void post();
    void edit();
    void cancel();

    dataaccess::Connection &registryConnection();
    const QString &serverName() const;
    // Settings of the company connection: the server, the row's
    // DATABASE_NAME, SqlUser and SqlPassword.
    dataaccess::ConnectionSettings companySettings() const;

private:
    CompanyRegistry &m_registry;
    dataaccess::Table FIRMALAR;
    bool m_new = false;
    bool m_changing = false;
};

} // namespace navirko

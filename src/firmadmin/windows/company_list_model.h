// Rows of the company list for its grid: read-only, the row filter switched
// on or off, odd rows on a light yellow background.
#pragma once

#include "firmadmin/company/company_registry.h"

#include <QAbstractTableModel>

#include <vector>

namespace navirko {

class CompanyListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Grid columns; FIRMA_NO is the hidden one.
    enum Column { FIRMA_ADI, YILI, ALIASADI, UNVANI, FIRMA_NO, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // Replaces the rows (in the row source's order) and resets the model.
    void setRows(std::vector<CompanyRow> rows);
    // Switches the row filter; rows marked "X" show only when it is off.
    void setFiltered(bool filtered);
    bool isFiltered() const { return m_filtered; }

    const CompanyRow &row(int row) const { return *m_visible[size_t(row)]; }
    // The first shown row whose column equals text exactly, or -1.
    int locate(Column column, const QString &text) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void rebuild();

    std::vector<CompanyRow> m_rows;
    std::vector<const CompanyRow *> m_visible;
    bool m_filtered = true;
};

} // namespace navirko

// CompanyListModel: the filtered rows of FIRMALAR as grid cells.
#include "firmadmin/windows/company_list_model.h"

#include <QColor>

namespace navirko {

namespace {

QString cell(const CompanyRow &row, int column)
{
    switch (column) {
    case CompanyListModel::FIRMA_ADI:
        return row.FIRMA_ADI;
    case CompanyListModel::YILI:
        return row.YILI;
    case CompanyListModel::ALIASADI:
        return row.ALIASADI;
    case CompanyListModel::UNVANI:
        return row.UNVANI;
    case CompanyListModel::FIRMA_NO:
        return row.FIRMA_NO.toString();
    }
    return QString();
}

} // namespace

void CompanyListModel::setRows(std::vector<CompanyRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    rebuild();
    endResetModel();
}

void CompanyListModel::setFiltered(bool filtered)
{
    beginResetModel();
    m_filtered = filtered;
    rebuild();
    endResetModel();
}

void CompanyListModel::rebuild()
{
    m_visible.clear();
    for (const CompanyRow &row : m_rows)
        if (!m_filtered || PassesRowFilter(row))
            m_visible.push_back(&row);
}

int CompanyListModel::locate(Column column, const QString &text) const
{
    for (size_t i = 0; i < m_visible.size(); ++i)
        if (cell(*m_visible[i], column) == text)
            return int(i);
    return -1;
}

int CompanyListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_visible.size());
}

int CompanyListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CompanyListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return cell(row(index.row()), index.column());
    if (role == Qt::BackgroundRole && index.row() % 2 == 1)
        return QColor(0xFF, 0xFF, 0xE1);
    return {};
}

QVariant CompanyListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char *const captions[ColumnCount] = {"Firma Adı", "Yılı", "Alias Adı", "Ünvanı", "FIRMA_NO"};
    return QString::fromUtf8(captions[section]);
}

} // namespace navirko

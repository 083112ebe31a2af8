/*
 * Shows a MemTable's visible rows to Qt views, either with every field as a column or, once a
 * shown field is given, as one column holding that field. m_rows holds the table's record count
 * and is read again only inside a model reset on contentReset, so rowCount and data agree with
 * what views were last told. An edited value reaches onValueChanged, which repaints the matching
 * cell.
 */
#include "platform/TableListModel.h"

TableListModel::TableListModel(MemTable &table, QObject *parent)
    : QAbstractTableModel(parent)
    , m_table(&table)
    , m_rows(table.recordCount())
{
    // The count is read again between the begin and end of the reset, so no view sees the row
    // count change without a reset.
    connect(&table, &MemTable::contentReset, this, [this] {
        beginResetModel();
        m_rows = m_table->recordCount();
        endResetModel();
    });
    connect(&table, &MemTable::valueChanged, this, &TableListModel::onValueChanged);
}

TableListModel::TableListModel(MemTable &table, const QString &shownField, QObject *parent)
    : TableListModel(table, parent)
{
    m_shownField = table.requireField(shownField);
}

void TableListModel::setDetailField(const QString &fieldName)
{
    m_detailField = m_table->requireField(fieldName);
}

int TableListModel::fieldColumn(const QString &fieldName) const
{
    const int field = m_table->fieldIndex(fieldName);
    // While every field is a column the field's index is its column, or -1 when unknown; in a
    // one-field list only the shown field maps, to column 0. With shown field 2, field 2 gives 0
    // and field 3 gives -1.
    if (m_shownField < 0 || field < 0)
        return field;
    return field == m_shownField ? 0 : -1;
}

QVariant TableListModel::fieldValue(int row, const QString &fieldName) const
{
    // Rows past the held count give an empty value rather than reaching into the table.
    if (row < 0 || row >= m_rows)
        return {};
    return m_table->valueAt(row, m_table->requireField(fieldName));
}

int TableListModel::rowOf(const QString &fieldName, const QVariant &value) const
{
    const int field = m_table->requireField(fieldName);
    for (int row = 0; row < m_rows; ++row)
        if (m_table->valueAt(row, field) == value)
            return row;
    return -1;
}

int TableListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int TableListModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // A one-field list has a single column, whatever the table's field count.
    return m_shownField < 0 ? m_table->fields().size() : 1;
}

QVariant TableListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows)
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_table->valueAt(index.row(), fieldOf(index.column()));
    if (role == DetailRole && m_detailField >= 0)
        return m_table->valueAt(index.row(), m_detailField);
    return {};
}

QVariant TableListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < columnCount())
        return m_table->fields()[fieldOf(section)].name;
    return QAbstractTableModel::headerData(section, orientation, role);
}

void TableListModel::onValueChanged(int visibleRow, int field)
{
    if (m_shownField < 0) {
        const QModelIndex cell = index(visibleRow, field);
        emit dataChanged(cell, cell);
    } else if (field == m_shownField || field == m_detailField) {
        const QModelIndex cell = index(visibleRow, 0);
        emit dataChanged(cell, cell);
    }
}

#include "platform/TableListModel.h"

TableListModel::TableListModel(MemTable &table, QObject *parent)
    : QAbstractTableModel(parent)
    , m_table(&table)
    , m_rows(table.recordCount())
{
    connect(&table, &MemTable::contentReset, this, [this] {
        beginResetModel();
        m_rows = m_table->recordCount();
        endResetModel();
    });
    connect(&table, &MemTable::valueChanged, this, &TableListModel::onValueChanged);
    connect(&table, &MemTable::currentChanged, this, &TableListModel::onCurrentChanged);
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
    return parent.isValid() ? 0 : m_table->fields().size();
}

QVariant TableListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows)
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_table->valueAt(index.row(), index.column());
    return {};
}

QVariant TableListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < m_table->fields().size())
        return m_table->fields()[section].name;
    return QAbstractTableModel::headerData(section, orientation, role);
}

void TableListModel::onValueChanged(int visibleRow, int field)
{
    const QModelIndex cell = index(visibleRow, field);
    emit dataChanged(cell, cell);
}

void TableListModel::onCurrentChanged()
{
    if (m_rows > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, columnCount() - 1));
}

/*
 * Builds a key/parent tree over a MemTable's visible rows, held as index vectors that rebuild()
 * computes again in full. Each QModelIndex carries its visible row as its internal id, so data,
 * parent and child look-ups go straight to the table row; the index's row is only the place among
 * siblings. A table reset, or an edit of the key or parent field, rebuilds everything inside a
 * model reset; any other edit repaints one cell.
 */
#include "platform/TableTreeModel.h"

TableTreeModel::TableTreeModel(MemTable &table, const QString &keyField, const QString &parentField,
                               QObject *parent)
    : QAbstractItemModel(parent)
    , m_table(&table)
    , m_keyField(table.requireField(keyField))
    , m_parentField(table.requireField(parentField))
{
    rebuild();
    connect(&table, &MemTable::contentReset, this, [this] {
        beginResetModel();
        rebuild();
        endResetModel();
    });
    connect(&table, &MemTable::valueChanged, this, [this](int visibleRow, int field) {
        // A new key or parent can move rows between parents, so only a reset fits.
        if (field == m_keyField || field == m_parentField) {
            beginResetModel();
            rebuild();
            endResetModel();
            return;
        }
        // siblingAtColumn keeps the internal id, so the cell is the edited field of the same
        // visible row.
        const QModelIndex cell = indexOfRow(visibleRow).siblingAtColumn(field);
        emit dataChanged(cell, cell);
    });
}

void TableTreeModel::rebuild()
{
    const int count = m_table->recordCount();
    m_parentOf.fill(-1, count);
    m_positionInParent.fill(0, count);
    m_children = QVector<QVector<int>>(count);
    m_roots.clear();

    QHash<QString, int> rowOfKey;
    rowOfKey.reserve(count);
    // With duplicate keys the later row wins, so children hang under the last row holding the key.
    for (int v = 0; v < count; ++v)
        rowOfKey.insert(m_table->valueAt(v, m_keyField).toString(), v);

    for (int v = 0; v < count; ++v) {
        const QString parentKey = m_table->valueAt(v, m_parentField).toString();
        const int parentRow = parentKey.isEmpty() ? -1 : rowOfKey.value(parentKey, -1);
        // An empty or unknown parent key gives a root, and so does a row naming itself as its
        // parent.
        if (parentRow < 0 || parentRow == v) {
            m_positionInParent[v] = m_roots.size();
            m_roots.append(v);
        } else {
            m_parentOf[v] = parentRow;
            // Children keep table order: the place is the number already under that parent, so a
            // third child gets 2.
            m_positionInParent[v] = m_children[parentRow].size();
            m_children[parentRow].append(v);
        }
    }
}

const QVector<int> &TableTreeModel::childrenOf(const QModelIndex &parent) const
{
    // The internal id is the visible row, so it indexes m_children directly.
    return parent.isValid() ? m_children[int(parent.internalId())] : m_roots;
}

QModelIndex TableTreeModel::indexOfRow(int visibleRow) const
{
    if (visibleRow < 0 || visibleRow >= m_parentOf.size())
        return {};
    return createIndex(m_positionInParent[visibleRow], 0, quintptr(visibleRow));
}

int TableTreeModel::visibleRowOf(const QModelIndex &index) const
{
    return index.isValid() ? int(index.internalId()) : -1;
}

QModelIndex TableTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    const QVector<int> &siblings = childrenOf(parent);
    if (row < 0 || row >= siblings.size() || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column, quintptr(siblings[row]));
}

QModelIndex TableTreeModel::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return {};
    // A root's parent is -1, which indexOfRow turns into the invalid index that Qt expects for the
    // top level.
    return indexOfRow(m_parentOf[int(child.internalId())]);
}

int TableTreeModel::rowCount(const QModelIndex &parent) const
{
    // Only column 0 has children.
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return childrenOf(parent).size();
}

int TableTreeModel::columnCount(const QModelIndex &) const
{
    return m_table->fields().size();
}

QVariant TableTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // The column is the field's index, since columnCount is the table's field count.
    return m_table->valueAt(int(index.internalId()), index.column());
}

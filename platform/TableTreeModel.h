#pragma once

#include "platform/MemTable.h"

#include <QAbstractItemModel>
#include <QPointer>

// A key/parent tree over a table's visible rows, as the pickers' trees show territorial units.
// A row is a root when its parent is itself, is empty, or is not among the visible rows; so a
// filter that hides the upper levels turns the highest remaining rows into roots.
class TableTreeModel final : public QAbstractItemModel {
    Q_OBJECT

public:
    TableTreeModel(MemTable &table, const QString &keyField, const QString &parentField,
                   QObject *parent = nullptr);

    MemTable &table() const { return *m_table; }
    // The index of a visible row (column 0), for selecting the table's current row in a view.
    QModelIndex indexOfRow(int visibleRow) const;
    int visibleRowOf(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    void rebuild();
    const QVector<int> &childrenOf(const QModelIndex &parent) const;

    QPointer<MemTable> m_table;
    int m_keyField;
    int m_parentField;
    QVector<int> m_parentOf;          // visible row of each row's parent, -1 for roots
    QVector<int> m_positionInParent;  // place of each row among its siblings
    QVector<QVector<int>> m_children; // visible rows under each visible row
    QVector<int> m_roots;
};

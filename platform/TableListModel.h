#pragma once

#include "platform/MemTable.h"

#include <QAbstractTableModel>
#include <QPointer>

// A flat view of a table's visible rows, one column per field: the data source that lookup
// lists, grids and the step list are bound to. It follows the table: a reset of the table resets
// the model, an edited value repaints its cell, and a cursor move repaints the rows whose look
// depends on being current.
class TableListModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TableListModel(MemTable &table, QObject *parent = nullptr);

    MemTable &table() const { return *m_table; }
    int fieldColumn(const QString &fieldName) const { return m_table->fieldIndex(fieldName); }
    // The first row whose field holds the value, as a lookup list finds its key; -1 when none.
    int rowOf(const QString &fieldName, const QVariant &value) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    void onValueChanged(int visibleRow, int field);
    void onCurrentChanged();

    QPointer<MemTable> m_table;
    int m_rows = 0;
};

#pragma once

#include "platform/MemTable.h"

#include <QAbstractTableModel>
#include <QPointer>

// A flat view of a table's visible rows, one column per field: the data source that lookup
// lists, grids and the step list are bound to. It follows the table: a reset of the table resets
// the model and an edited value repaints its cell. A cursor move changes no data: a view whose
// look depends on the current row follows the table's cursor itself (a change of every row
// would make a filter over the model filter again, from inside its own filtering when the
// filtering moves the cursor).
class TableListModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    // The value of the detail field, in a list of one field.
    static constexpr int DetailRole = Qt::UserRole + 1;

    explicit TableListModel(MemTable &table, QObject *parent = nullptr);
    // A list of one field, as a drop-down shows it: a screen reader counts its rows, not rows
    // times fields.
    TableListModel(MemTable &table, const QString &shownField, QObject *parent = nullptr);
    // In a list of one field, DetailRole answers this field's value.
    void setDetailField(const QString &fieldName);

    MemTable &table() const { return *m_table; }
    // -1 when the field is not a column of the model.
    int fieldColumn(const QString &fieldName) const;
    // Any field of a visible row, shown or not.
    QVariant fieldValue(int row, const QString &fieldName) const;
    // The first row whose field holds the value, as a lookup list finds its key; -1 when none.
    int rowOf(const QString &fieldName, const QVariant &value) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    void onValueChanged(int visibleRow, int field);
    int fieldOf(int column) const { return m_shownField < 0 ? column : m_shownField; }

    QPointer<MemTable> m_table;
    int m_rows = 0;
    int m_shownField = -1; // every field is a column while -1
    int m_detailField = -1;
};

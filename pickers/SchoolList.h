#pragma once

#include <QWidget>

class MemTable;
class QLineEdit;
class QListView;
class QSortFilterProxyModel;
class TableListModel;

// The establishment list of the school picker: one column of names, each row as high as its
// name needs, and a filter row above it that narrows the rows shown to the names containing the
// typed text, in any letter case, on every keystroke. The filter row narrows the view only (a
// proxy model between the table and the view): the table's own filter decides which
// establishments are there at all. The list's current row is the table's current row, and the
// list never stands on a row the filter row hides.
class SchoolList final : public QWidget {
    Q_OBJECT

public:
    explicit SchoolList(MemTable &schools, QWidget *parent = nullptr);

    // Makes the table's current row the list's current row (none when the filter row hides it).
    void showTableRow();
    // The EOID of the row the list stands on; null when it stands on none.
    QVariant currentKey() const;
    void setCaption(const QString &caption);

    QLineEdit *edFilter = nullptr;
    QListView *viewSchools = nullptr;

private:
    void onCurrentChanged(const QModelIndex &current);
    void applyFilterRow();
    void standOnTableRowOrFirst();
    int nameColumn() const;

    MemTable &m_schools;
    TableListModel *m_rows = nullptr;
    QSortFilterProxyModel *m_shown = nullptr;
};

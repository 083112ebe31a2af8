#pragma once

#include <QElapsedTimer>
#include <QTreeView>

class TableTreeModel;

// The tree of territorial units both pickers show: one visible column (the unit's name), long
// names wrapped onto as many lines as they need, read-only. Typing while it has the focus finds
// the next unit whose name starts with the typed text anywhere in the tree, expanding the nodes
// above it; the typed text starts afresh after a pause, as in a file manager.
class UnitTree final : public QTreeView {
    Q_OBJECT

public:
    UnitTree(TableTreeModel &model, const QString &nameField, QWidget *parent = nullptr);

    void keyboardSearch(const QString &search) override;
    // Makes the unit at the table's current row the focused node; none when the table is empty.
    void focusTableRow();

    // The width that shows every name among the rows now open whole, with their indentation.
    int namesWidth() const;

protected:
    void updateGeometries() override;

private:
    QModelIndex findFrom(const QModelIndex &start, const QString &prefix) const;
    QModelIndex nextInTreeOrder(const QModelIndex &index) const;

    TableTreeModel &m_model;
    const int m_nameColumn;
    QString m_typed;
    QElapsedTimer m_sinceLastKey;
};

#pragma once

#include <QComboBox>

class MemTable;
class TableListModel;

// A drop-down list over a table that shows one field and stands for the key in another, as a
// lookup list does: choosing from the list only, no empty choice; a key the table does not
// hold (0 or null) shows nothing. keyValueChanged comes when the user chooses a row; a key set
// from code is quiet, so the caller decides whether to store it.
class LookupComboBox final : public QComboBox {
    Q_OBJECT

public:
    LookupComboBox(MemTable &table, const QString &keyField, const QString &listField,
                   QWidget *parent = nullptr);

    QVariant keyValue() const;
    void setKeyValue(const QVariant &key);

signals:
    void keyValueChanged(const QVariant &key);

private:
    TableListModel *m_rows;
    const QString m_keyField;
};

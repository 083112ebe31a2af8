#include "platform/widgets/LookupComboBox.h"

#include "platform/TableListModel.h"

LookupComboBox::LookupComboBox(MemTable &table, const QString &keyField, const QString &listField,
                               QWidget *parent)
    : QComboBox(parent)
    , m_rows(new TableListModel(table, this))
    , m_keyField(keyField)
{
    setModel(m_rows);
    setModelColumn(m_rows->fieldColumn(listField));
    setEditable(false);
    setCurrentIndex(-1);
    connect(this, &QComboBox::activated, this, [this] { emit keyValueChanged(keyValue()); });
}

QVariant LookupComboBox::keyValue() const
{
    const int row = currentIndex();
    if (row < 0)
        return {};
    return m_rows->data(m_rows->index(row, m_rows->fieldColumn(m_keyField)));
}

void LookupComboBox::setKeyValue(const QVariant &key)
{
    setCurrentIndex(key.isNull() ? -1 : m_rows->rowOf(m_keyField, key));
}

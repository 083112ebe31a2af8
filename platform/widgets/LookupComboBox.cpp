#include "platform/widgets/LookupComboBox.h"

#include "platform/TableListModel.h"
#include "platform/widgets/ComboValueAccessible.h"
#include "platform/widgets/ListBelowStyle.h"
#include "platform/widgets/TwoLineItemDelegate.h"

#include <QKeyEvent>
#include <QListView>

LookupComboBox::LookupComboBox(MemTable &table, const QString &keyField, const QString &listField,
                               QWidget *parent)
    : QComboBox(parent)
    , m_rows(new TableListModel(table, listField, this))
    , m_keyField(keyField)
{
    ComboValueAccessible::attach(this);
    setModel(m_rows);
    view()->installEventFilter(this);
    setEditable(false);
    setStyle(listBelowStyle());
    setCurrentIndex(-1);
    connect(this, &QComboBox::activated, this, [this] {
        if (m_movingByKeys)
            m_unannounced = true;
        else
            announce();
    });
    // A combo box whose rows are rebuilt (the table refiltered) shows its first row; the list
    // keeps showing the key it stood for, or nothing.
    // The closed list's row is also the row selected in its list: a screen reader reads a
    // drop-down's value from the selected row of its list.
    connect(this, &QComboBox::currentIndexChanged, this, &LookupComboBox::selectShownRow);
    connect(m_rows, &QAbstractItemModel::modelReset, this, [this] { setKeyValue(m_key); });
    connect(m_rows, &QAbstractItemModel::rowsInserted, this, [this] { setKeyValue(m_key); });
}

QVariant LookupComboBox::keyValue() const
{
    const int row = currentIndex();
    if (row < 0)
        return {};
    return m_rows->fieldValue(row, m_keyField);
}

void LookupComboBox::setKeyValue(const QVariant &key)
{
    m_key = key;
    setCurrentIndex(rowOf(key));
}

int LookupComboBox::rowOf(const QVariant &key) const
{
    return key.isNull() ? -1 : m_rows->rowOf(m_keyField, key);
}

void LookupComboBox::selectShownRow(int row)
{
    QItemSelectionModel *selection = view()->selectionModel();
    if (row < 0) {
        selection->clear();
        return;
    }
    // The list's current row is announced as taking the keyboard, wherever the keyboard is: a
    // list given its value by another control (a subject ticked gives its language list one)
    // is only marked, or a screen reader would leave the control the keyboard is on.
    const QModelIndex shown = m_rows->index(row, 0);
    if (hasFocus())
        selection->setCurrentIndex(shown, QItemSelectionModel::ClearAndSelect);
    else
        selection->select(shown, QItemSelectionModel::ClearAndSelect);
}

void LookupComboBox::setClearable(bool clearable)
{
    m_clearable = clearable;
}

void LookupComboBox::setAnnouncesOnCommit(bool onCommit)
{
    m_announcesOnCommit = onCommit;
}

void LookupComboBox::announce()
{
    m_unannounced = false;
    m_key = keyValue();
    emit keyValueChanged(m_key);
}

void LookupComboBox::showSecondLine(const QString &field, int height)
{
    auto *list = new QListView(this);
    list->setWordWrap(true);
    list->setUniformItemSizes(false);
    setView(list);
    list->installEventFilter(this);
    m_rows->setDetailField(field);
    list->setItemDelegate(new TwoLineItemDelegate(TableListModel::DetailRole, list));
    selectShownRow(currentIndex()); // the new list starts with nothing selected
    m_popupHeight = height;
}

void LookupComboBox::showPopup()
{
    emit popupAboutToShow();
    QComboBox::showPopup();
    if (m_popupHeight > 0) {
        // The list's frame is placed by the combo box; only its size is ours.
        QWidget *frame = view()->window();
        frame->resize(width(), m_popupHeight);
    }
}

void LookupComboBox::hidePopup()
{
    const bool wasOpen = view()->isVisible();
    QComboBox::hidePopup();
    // The list is closed before the row it was closed on is announced; the owner hears of the
    // closing after the choice, so that it acts on the new value.
    if (wasOpen)
        QMetaObject::invokeMethod(this, &LookupComboBox::popupClosed, Qt::QueuedConnection);
}

void LookupComboBox::focusOutEvent(QFocusEvent *event)
{
    // Its own open list takes the focus for a while; anything else commits the row.
    if (m_unannounced && event->reason() != Qt::PopupFocusReason)
        announce();
    QComboBox::focusOutEvent(event);
}

bool LookupComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            // Tab in an open list is Enter and then Tab: the highlighted row is chosen and the
            // keyboard moves on, instead of staying caught in the list.
            const QModelIndex highlighted = view()->currentIndex();
            hidePopup();
            if (highlighted.isValid()) {
                setCurrentIndex(highlighted.row());
                emit activated(highlighted.row());
            }
            focusNextPrevChild(key == Qt::Key_Tab);
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void LookupComboBox::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (m_announcesOnCommit && !(event->modifiers() & Qt::AltModifier)
        && (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp
            || key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End)) {
        m_movingByKeys = true;
        QComboBox::keyPressEvent(event);
        m_movingByKeys = false;
        return;
    }
    if (m_unannounced && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        announce();
        return;
    }
    if (m_clearable && currentIndex() >= 0
        && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)) {
        setKeyValue(QVariant());
        emit keyValueChanged(QVariant());
        return;
    }
    QComboBox::keyPressEvent(event);
}

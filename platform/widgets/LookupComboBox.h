#pragma once

#include <QComboBox>

class MemTable;
class TableListModel;

// A drop-down list over a table that shows one field and stands for the key in another, as a
// lookup list does: choosing from the list only; a key the table does not hold (0 or null)
// shows nothing. keyValueChanged comes when the user chooses a row (or clears a clearable
// list); a key set from code is quiet, so the caller decides whether to store it.
class LookupComboBox final : public QComboBox {
    Q_OBJECT

public:
    LookupComboBox(MemTable &table, const QString &keyField, const QString &listField,
                   QWidget *parent = nullptr);

    QVariant keyValue() const;
    void setKeyValue(const QVariant &key);
    // The list's row that stands for the key; -1 when none does.
    int rowOf(const QVariant &key) const;

    // Delete or Backspace empties the choice, as a user's choice.
    void setClearable(bool clearable);
    // The arrow keys on the closed list move through the rows without choosing each one: the
    // row is announced when it is committed (Enter, or the focus leaving the list), so that an
    // owner that judges a choice judges the one the person stopped at.
    void setAnnouncesOnCommit(bool onCommit);
    // Each row of the open list shows this field under the list field, in grey and wrapped;
    // the list is as wide as the editor and `height` pixels high.
    void showSecondLine(const QString &field, int height);

    void showPopup() override;
    void hidePopup() override;

signals:
    void keyValueChanged(const QVariant &key);
    // Around the open list, so that the owner can choose a row before it shows and react to
    // the row it was closed on.
    void popupAboutToShow();
    void popupClosed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void announce();
    void selectShownRow(int row);

    TableListModel *m_rows;
    const QString m_keyField;
    QVariant m_key;
    bool m_clearable = false;
    bool m_announcesOnCommit = false;
    bool m_movingByKeys = false;
    bool m_unannounced = false;
    int m_popupHeight = 0;
};

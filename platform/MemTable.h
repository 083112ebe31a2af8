#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <stdexcept>

enum class FieldType { Integer, Float, String, Date, Guid, Blob };

struct FieldDef {
    QString name;
    FieldType type = FieldType::String;
    int size = 0;            // maximum length of a String field; 0 for other types
    bool calculated = false; // computed on every read by the table's calculation, never stored
};

// Misuse of a table (unknown field, writing outside edit state) is a programming error,
// so it throws instead of being reported to the user.
class TableError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// An ordered, typed, in-memory table with a current-row cursor: the store behind every
// reference table and the registration record. Rows hidden by the record filter are invisible
// to the cursor, Locate and the bound views, exactly as if they were not there; Lookup sees
// only visible rows too, because bound lookup lists show what the filter lets through.
class MemTable final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MemTable)

public:
    enum class State { Inactive, Browse, Edit, Insert };
    using Row = QVector<QVariant>;
    using ContentLoader = std::function<QVector<Row>(const MemTable &)>;
    using RecordFilter = std::function<bool(const MemTable &, int rawRow)>;
    using CalcField = std::function<QVariant(const MemTable &, int rawRow, int field)>;

    MemTable(QString name, QVector<FieldDef> fields, QObject *parent = nullptr);

    const QString &name() const { return m_name; }
    const QVector<FieldDef> &fields() const { return m_fields; }
    int fieldIndex(const QString &fieldName) const; // -1 when absent
    int requireField(const QString &fieldName) const;

    // Opening loads the content the loader supplies; a table without loader opens empty.
    void setContentLoader(ContentLoader loader);
    void addIndex(const QString &fieldName);
    void open();
    void close();
    bool isActive() const { return m_state != State::Inactive; }
    State state() const { return m_state; }

    int recordCount() const { return m_visible.size(); }
    bool isEmpty() const { return m_visible.isEmpty(); }
    int recNo() const { return m_cursor; } // -1 on an empty table
    bool eof() const { return m_eof; }
    void first();
    void next();
    void last();
    void moveTo(int visibleRow);

    QVariant value(const QString &fieldName) const;
    bool isNull(const QString &fieldName) const { return value(fieldName).isNull(); }
    void setValue(const QString &fieldName, const QVariant &value);

    void edit(); // on an empty table: append
    void append();
    void post();
    void cancel();

    bool locate(const QString &fieldName, const QVariant &value);
    bool locate(const QStringList &fieldNames, const QVariantList &values);
    QVariant lookup(const QString &keyField, const QVariant &key, const QString &resultField) const;
    // The same by key whatever the record filter shows and wherever the cursor stands, stored or
    // calculated: what a document prints is read this way, because windows refilter and move
    // the shared tables for their own display.
    QVariant lookupAnyRow(const QString &keyField, const QVariant &key,
                          const QString &resultField) const;

    void setOnCalcFields(CalcField calc) { m_calc = std::move(calc); }
    void setOnFilterRecord(RecordFilter filter);
    void setFiltered(bool filtered);
    bool isFiltered() const { return m_filtered; }

    // While controls are disabled no notification leaves the table; the first enableControls
    // that balances them sends a single reset, so a view rebuilds once after a batch of work.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_controlsDisabled > 0; }

    // Raw access for record filters and calculated fields: the whole content, filter ignored,
    // stored fields only, without copying (filters run it for every row).
    int rawRowCount() const { return m_rows.size(); }
    const QVariant &rawValue(int rawRow, int field) const { return m_rows[rawRow][field]; }
    // A text cell seen in place; empty for null or non-text cells.
    static QStringView textOf(const QVariant &cell);
    // An Integer cell read in place; 0 for null.
    static int intOf(const QVariant &cell)
    {
        return cell.typeId() == QMetaType::Int ? *static_cast<const int *>(cell.constData())
                                               : cell.toInt();
    }
    // Access by visible position, for bound views.
    QVariant valueAt(int visibleRow, int field) const;

    // Converts a value to the stored form of a field (text cut to the field's size, dates without
    // time, numbers from text); an unconvertible value becomes null.
    static QVariant toFieldValue(const FieldDef &field, const QVariant &value);

signals:
    void contentReset();   // rows, filter or activity changed: rebuild everything
    void currentChanged(); // the cursor moved to another row
    void valueChanged(int visibleRow, int field);
    void stateChanged();

private:
    void requireActive() const;
    void rebuildVisible();
    void rebuildIndexes() const;
    // The raw rows whose indexed field holds the key, in table order.
    QVector<int> rowsWithKey(int field, const QString &key) const;
    void autoPost();
    void setCursor(int visibleRow);
    QVariant cellValue(int rawRow, int field) const; // stored or calculated
    bool rowMatches(int rawRow, const QVector<int> &fieldIdx, const QVariantList &values) const;
    void notifyReset();
    void notifyCurrent();
    void setState(State state);

    QString m_name;
    QVector<FieldDef> m_fields;
    QHash<QString, int> m_fieldByName;
    QHash<QString, int> m_fieldByLowerName;
    ContentLoader m_loader;
    RecordFilter m_filter;
    CalcField m_calc;
    bool m_filtered = false;

    QVector<Row> m_rows;
    QVector<int> m_visible;   // raw row of each visible position
    QVector<int> m_visibleOf; // visible position of each raw row, -1 when filtered out
    int m_cursor = -1;
    bool m_eof = true;
    State m_state = State::Inactive;
    Row m_buffer; // the record being edited or inserted

    QVector<int> m_indexedFields;
    // Raw rows by key text: the first row of each key, and each row's next row of the same key
    // (-1 after the last); a list per key would cost an allocation for each of 45,000 keys.
    struct KeyIndex {
        QHash<QString, int> first;
        QVector<int> next;
    };
    mutable QHash<int, KeyIndex> m_indexes;
    mutable bool m_indexesDirty = true;

    int m_controlsDisabled = 0;
    bool m_resetPending = false;
};

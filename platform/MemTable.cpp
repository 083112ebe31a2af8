// Longer than our files usually are (about 450 lines): the rows, the visible order the filter
// makes, the cursor and the indexes share one set of invariants, and each operation keeps all of
// them; they are read together here rather than across files that would reach into each other.
#include "platform/MemTable.h"

#include "platform/PrintableText.h"

#include <QDate>
#include <QDateTime>

#include <utility>

// The lower-case map lets fieldIndex fall back to a case-insensitive match. With duplicate names,
// or names that differ only in case, the later field wins in each map.
MemTable::MemTable(QString name, QVector<FieldDef> fields, QObject *parent)
    : QObject(parent)
    , m_name(std::move(name))
    , m_fields(std::move(fields))
{
    for (int i = 0; i < m_fields.size(); ++i) {
        m_fieldByName.insert(m_fields[i].name, i);
        m_fieldByLowerName.insert(m_fields[i].name.toLower(), i);
    }
}

int MemTable::fieldIndex(const QString &fieldName) const
{
    // Names are nearly always written as defined; only the rest pay for the case folding.
    const auto exact = m_fieldByName.constFind(fieldName);
    if (exact != m_fieldByName.cend())
        return *exact;
    return m_fieldByLowerName.value(fieldName.toLower(), -1);
}

// Throws instead of returning -1, so a misspelt field name fails loudly in every accessor that
// names one.
int MemTable::requireField(const QString &fieldName) const
{
    const int idx = fieldIndex(fieldName);
    if (idx < 0)
        throw TableError(
            QStringLiteral("%1: field '%2' not found").arg(m_name, fieldName).toStdString());
    return idx;
}

void MemTable::setContentLoader(ContentLoader loader)
{
    m_loader = std::move(loader);
}

void MemTable::addIndex(const QString &fieldName)
{
    // Only marks the indexes dirty; the first keyed locate or lookup builds them.
    m_indexedFields.append(requireField(fieldName));
    m_indexesDirty = true;
}

void MemTable::open()
{
    // Opening an open table neither reloads it nor moves the cursor.
    if (isActive())
        return;
    m_rows = m_loader ? m_loader(*this) : QVector<Row>{};
    // Loader rows are padded or cut to the field count, so access by field index stays in range.
    for (Row &row : m_rows)
        row.resize(m_fields.size());
    m_indexesDirty = true;
    setState(State::Browse);
    rebuildVisible();
    setCursor(m_visible.isEmpty() ? -1 : 0);
    notifyReset();
}

void MemTable::close()
{
    if (!isActive())
        return;
    // The index field list, loader and filter settings survive, so reopening builds the same
    // indexes again.
    m_rows.clear();
    m_visible.clear();
    m_visibleOf.clear();
    m_buffer.clear();
    m_indexes.clear();
    m_cursor = -1;
    m_eof = true;
    setState(State::Inactive);
    notifyReset();
}

void MemTable::requireActive() const
{
    if (!isActive())
        throw TableError(QStringLiteral("%1: table is not open").arg(m_name).toStdString());
}

void MemTable::first()
{
    requireActive();
    // Each move posts a pending edit or insert first, so values typed into the buffer are kept.
    autoPost();
    setCursor(m_visible.isEmpty() ? -1 : 0);
}

void MemTable::next()
{
    requireActive();
    autoPost();
    // At the last row the cursor stays where it is and only eof is raised.
    if (m_cursor + 1 < m_visible.size())
        setCursor(m_cursor + 1);
    else
        m_eof = true;
}

void MemTable::last()
{
    requireActive();
    autoPost();
    setCursor(m_visible.size() - 1);
}

void MemTable::moveTo(int visibleRow)
{
    requireActive();
    // An out-of-range position is ignored, and no pending edit is posted then.
    if (visibleRow < 0 || visibleRow >= m_visible.size())
        return;
    autoPost();
    setCursor(visibleRow);
}

// eof is refreshed even when the position stays the same; currentChanged fires only on a real
// move.
void MemTable::setCursor(int visibleRow)
{
    m_eof = visibleRow < 0;
    if (m_cursor == visibleRow)
        return;
    m_cursor = visibleRow;
    notifyCurrent();
}

QVariant MemTable::value(const QString &fieldName) const
{
    const int field = requireField(fieldName);
    // Calculated fields are computed from the row under the cursor even in Edit or Insert, so
    // unposted buffer values never reach them.
    if (m_fields[field].calculated)
        return m_cursor < 0 ? QVariant() : cellValue(m_visible[m_cursor], field);
    if (m_state == State::Edit || m_state == State::Insert)
        return m_buffer[field];
    if (m_cursor < 0)
        return {};
    return m_rows[m_visible[m_cursor]][field];
}

QVariant MemTable::valueAt(int visibleRow, int field) const
{
    // Only the cursor's row in Edit reads the buffer; an Insert buffer is not a visible row yet.
    // visibleRow must be a valid visible position.
    if (m_state == State::Edit && visibleRow == m_cursor && !m_fields[field].calculated)
        return m_buffer[field];
    return cellValue(m_visible[visibleRow], field);
}

QStringView MemTable::textOf(const QVariant &cell)
{
    // Views the QString inside the variant without copying it; the view is valid only while the
    // cell stays unchanged.
    if (cell.typeId() != QMetaType::QString)
        return {};
    return *static_cast<const QString *>(cell.constData());
}

QVariant MemTable::cellValue(int rawRow, int field) const
{
    if (m_fields[field].calculated)
        return m_calc ? m_calc(*this, rawRow, field) : QVariant();
    return m_rows[rawRow][field];
}

void MemTable::setValue(const QString &fieldName, const QVariant &value)
{
    const int field = requireField(fieldName);
    if (m_state != State::Edit && m_state != State::Insert)
        throw TableError(
            QStringLiteral("%1: not in edit or insert state").arg(m_name).toStdString());
    if (m_fields[field].calculated)
        throw TableError(
            QStringLiteral("%1: %2 is calculated").arg(m_name, fieldName).toStdString());
    // Converting before comparing means that writing 7 and then "7" to an Integer field counts as
    // no change.
    const QVariant stored = toFieldValue(m_fields[field], value);
    // A write is skipped only when both value and nullness match, so clearing a field always goes
    // through.
    if (m_buffer[field] == stored && m_buffer[field].isNull() == stored.isNull())
        return;
    m_buffer[field] = stored;
    // Only Edit emits per-cell changes, because an inserted record has no visible row to repaint.
    if (m_state == State::Edit && !controlsDisabled())
        emit valueChanged(m_cursor, field);
}

void MemTable::edit()
{
    requireActive();
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    if (m_cursor < 0) { // editing an empty table creates its first row
        append();
        return;
    }
    // The buffer is a copy of the row, so cancel only has to discard it.
    m_buffer = m_rows[m_visible[m_cursor]];
    setState(State::Edit);
}

void MemTable::append()
{
    requireActive();
    autoPost();
    m_buffer = Row(m_fields.size());
    setState(State::Insert);
}

void MemTable::post()
{
    if (m_state == State::Edit) {
        // An edit is written back in place without refiltering, so the row stays visible until the
        // next setFiltered.
        m_rows[m_visible[m_cursor]] = m_buffer;
        m_indexesDirty = true;
        setState(State::Browse);
    } else if (m_state == State::Insert) {
        m_rows.append(m_buffer);
        m_indexesDirty = true;
        setState(State::Browse);
        rebuildVisible();
        // The new row is the last raw row. If the filter hides it, the cursor goes to the first
        // visible row, or to -1 when none is visible.
        const int shown = m_visibleOf.last();
        setCursor(shown >= 0 ? shown : (m_visible.isEmpty() ? -1 : 0));
        notifyReset();
    }
}

void MemTable::cancel()
{
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    // Cancelling an Insert needs no reset, since no view showed the buffer. An Edit may have shown
    // buffered values through valueChanged, so views are reset.
    const bool wasEdit = m_state == State::Edit;
    setState(State::Browse);
    if (wasEdit && !controlsDisabled())
        notifyReset();
}

// post returns at once outside Edit and Insert, so every move can call this unconditionally.
void MemTable::autoPost()
{
    post();
}

bool MemTable::locate(const QString &fieldName, const QVariant &value)
{
    return locate(QStringList{fieldName}, QVariantList{value});
}

bool MemTable::rowMatches(int rawRow, const QVector<int> &fieldIdx,
                          const QVariantList &values) const
{
    for (int i = 0; i < fieldIdx.size(); ++i) {
        const QVariant &stored = m_rows[rawRow][fieldIdx[i]];
        // A null key matches only null cells, and a non-null key only non-null cells, whatever
        // QVariant's own comparison says.
        if (stored.isNull() != values[i].isNull() || stored != values[i])
            return false;
    }
    return true;
}

bool MemTable::locate(const QStringList &fieldNames, const QVariantList &values)
{
    requireActive();
    // At least one field is needed, because idx.first() is read below.
    if (fieldNames.size() != values.size())
        throw TableError("locate: field and value counts differ");
    QVector<int> idx;
    QVariantList wanted;
    for (int i = 0; i < fieldNames.size(); ++i) {
        idx.append(requireField(fieldNames[i]));
        // Keys are converted to each field's stored type, so the text "12" finds the Integer 12.
        wanted.append(toFieldValue(m_fields[idx.last()], values[i]));
    }

    int found = -1;
    // Only the first field's index narrows the candidates; rowMatches then checks every field and
    // the actual value rather than the key text, and hidden rows are skipped.
    if (m_indexedFields.contains(idx.first())) {
        for (int raw : rowsWithKey(idx.first(), wanted.first().toString())) {
            const int shown = m_visibleOf[raw];
            if (shown >= 0 && rowMatches(raw, idx, wanted) && (found < 0 || shown < found))
                found = shown;
        }
    } else {
        for (int v = 0; v < m_visible.size() && found < 0; ++v)
            if (rowMatches(m_visible[v], idx, wanted))
                found = v;
    }
    if (found < 0)
        return false;
    // The edit is posted only once a row is found, so a failed locate leaves the edit open.
    autoPost();
    setCursor(found);
    return true;
}

QVariant MemTable::lookup(const QString &keyField, const QVariant &key,
                          const QString &resultField) const
{
    requireActive();
    const int keyIdx = requireField(keyField);
    const int resultIdx = requireField(resultField);
    const QVariant wanted = toFieldValue(m_fields[keyIdx], key);
    // Unlike locate, this neither moves the cursor nor posts an edit.
    if (m_indexedFields.contains(keyIdx)) {
        int best = -1;
        for (int raw : rowsWithKey(keyIdx, wanted.toString())) {
            const int shown = m_visibleOf[raw];
            if (shown >= 0 && rowMatches(raw, {keyIdx}, {wanted}) && (best < 0 || shown < best))
                best = shown;
        }
        return best < 0 ? QVariant() : m_rows[m_visible[best]][resultIdx];
    }
    for (int raw : m_visible)
        if (rowMatches(raw, {keyIdx}, {wanted}))
            return m_rows[raw][resultIdx];
    return {};
}

QVariant MemTable::lookupAnyRow(const QString &keyField, const QVariant &key,
                                const QString &resultField) const
{
    requireActive();
    const int keyIdx = requireField(keyField);
    const int resultIdx = requireField(resultField);
    const QVariant wanted = toFieldValue(m_fields[keyIdx], key);
    // A null key returns null at once instead of matching rows whose key is null.
    if (wanted.isNull())
        return {};
    if (m_indexedFields.contains(keyIdx)) {
        for (int raw : rowsWithKey(keyIdx, wanted.toString()))
            if (rowMatches(raw, {keyIdx}, {wanted}))
                return cellValue(raw, resultIdx);
        return {};
    }
    for (int raw = 0; raw < m_rows.size(); ++raw)
        if (rowMatches(raw, {keyIdx}, {wanted}))
            return cellValue(raw, resultIdx);
    return {};
}

void MemTable::setOnFilterRecord(RecordFilter filter)
{
    m_filter = std::move(filter);
}

void MemTable::setFiltered(bool filtered)
{
    // Switching an unfiltered table to unfiltered does nothing. setFiltered(true) re-runs the
    // filter on an open table each time, which is how a changed filter is applied.
    if (filtered == m_filtered && !filtered)
        return;
    m_filtered = filtered;
    if (!isActive())
        return;
    autoPost();
    // The cursor follows its raw row to the row's new position, or goes to the first row if that
    // row is now hidden.
    const int rawCurrent = m_cursor >= 0 ? m_visible[m_cursor] : -1;
    rebuildVisible();
    int shown = rawCurrent >= 0 ? m_visibleOf[rawCurrent] : -1;
    if (shown < 0 && !m_visible.isEmpty())
        shown = 0;
    m_cursor = -2; // force a current-row notification: the rows around it changed
    setCursor(shown);
    notifyReset();
}

void MemTable::rebuildVisible()
{
    m_visible.clear();
    // fill also resizes, so m_visibleOf covers every raw row.
    m_visibleOf.fill(-1, m_rows.size());
    const bool useFilter = m_filtered && m_filter;
    for (int raw = 0; raw < m_rows.size(); ++raw) {
        if (useFilter && !m_filter(*this, raw))
            continue;
        m_visibleOf[raw] = m_visible.size();
        m_visible.append(raw);
    }
}

QVector<int> MemTable::rowsWithKey(int field, const QString &key) const
{
    rebuildIndexes();
    const KeyIndex &index = m_indexes[field];
    QVector<int> rows;
    // Follows the chain through next until -1; an unknown key yields no rows.
    for (int raw = index.first.value(key, -1); raw >= 0; raw = index.next[raw])
        rows.append(raw);
    return rows;
}

void MemTable::rebuildIndexes() const
{
    if (!m_indexesDirty)
        return;
    m_indexes.clear();
    // A single dirty flag covers all indexed fields, so any change rebuilds every index.
    for (int field : m_indexedFields) {
        KeyIndex &index = m_indexes[field];
        index.first.reserve(m_rows.size());
        index.next.fill(-1, m_rows.size());
        // From the last row up, so that each key's rows are chained in table order.
        for (int raw = int(m_rows.size()) - 1; raw >= 0; --raw) {
            const QString key = m_rows[raw][field].toString();
            const auto later = index.first.constFind(key);
            // For keys A, B, A in rows 0..2: row 2 sets first[A]=2, then row 0 gets next[0]=2 and
            // first[A]=0, giving A: 0 then 2.
            index.next[raw] = later == index.first.cend() ? -1 : *later;
            index.first.insert(key, raw);
        }
    }
    m_indexesDirty = false;
}

void MemTable::disableControls()
{
    // Calls nest: notifications resume only after each disable has been matched by an enable.
    ++m_controlsDisabled;
}

void MemTable::enableControls()
{
    // An unmatched enable is ignored, so the counter never goes below zero.
    if (m_controlsDisabled == 0)
        return;
    if (--m_controlsDisabled == 0 && m_resetPending) {
        m_resetPending = false;
        // A pending reset also stands in for any cursor moves made during the batch, so both
        // signals go out; a batch that changed neither sends nothing.
        emit contentReset();
        emit currentChanged();
    }
}

void MemTable::notifyReset()
{
    if (controlsDisabled()) {
        m_resetPending = true;
        return;
    }
    emit contentReset();
}

void MemTable::notifyCurrent()
{
    if (controlsDisabled()) {
        m_resetPending = true;
        return;
    }
    emit currentChanged();
}

void MemTable::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    // State changes during a batch are dropped, not queued.
    if (!controlsDisabled())
        emit stateChanged();
}

QVariant MemTable::toFieldValue(const FieldDef &field, const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return {};
    bool ok = true;
    switch (field.type) {
    case FieldType::Integer: {
        const int n = value.toInt(&ok);
        return ok ? QVariant(n) : QVariant();
    }
    case FieldType::Float: {
        const double d = value.toDouble(&ok);
        return ok ? QVariant(d) : QVariant();
    }
    case FieldType::Date: {
        if (value.typeId() == QMetaType::QDateTime)
            return value.toDateTime().date();
        if (value.typeId() == QMetaType::QDate)
            return value;
        const QString text = value.toString();
        // ISO text is tried first, then day.month.year with dots; any other text becomes null.
        QDate date = QDate::fromString(text, Qt::ISODate);
        if (!date.isValid())
            date = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
        return date.isValid() ? QVariant(date) : QVariant();
    }
    case FieldType::String:
        return field.size > 0 ? PrintableText::leftCharacters(value.toString(), field.size)
                              : value.toString();
    case FieldType::Guid:
        return value.toString().left(38);
    case FieldType::Blob:
        return value.toByteArray();
    }
    return {};
}

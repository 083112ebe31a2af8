#include "platform/TsvTable.h"

#include <QByteArrayView>
#include <QDate>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>

namespace {

// The cells are cut out of the UTF-8 bytes and each is decoded on its own, so a text cell costs
// one decoding and one allocation: the reference tables hold some 300,000 cells.

QByteArray unescape(QByteArrayView cell)
{
    QByteArray out;
    out.reserve(cell.size());
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const char c = cell[i];
        if (c != '\\' || i + 1 == cell.size()) {
            out.append(c);
            continue;
        }
        switch (cell[++i]) {
        case 't':
            out.append('\t');
            break;
        case 'n':
            out.append('\n');
            break;
        case 'r':
            out.append('\r');
            break;
        default:
            out.append(cell[i]);
            break;
        }
    }
    return out;
}

QVariant integerValue(QByteArrayView cell)
{
    bool ok = false;
    const int value = cell.toInt(&ok);
    return ok ? QVariant(value) : QVariant();
}

QVariant textValue(QByteArrayView cell, const FieldDef &field, TsvTable::TextPool *pool)
{
    const qsizetype limit = field.type == FieldType::Guid ? 38 : field.size;
    const bool escaped = std::memchr(cell.data(), '\\', size_t(cell.size())) != nullptr;
    if (pool && !escaped && !cell.isEmpty())
        return pool->take(cell, limit);
    QString text = escaped ? QString::fromUtf8(unescape(cell)) : QString::fromUtf8(cell);
    if (limit > 0 && text.size() > limit)
        text.truncate(limit);
    return text;
}

QVariant cellValue(QByteArrayView cell, const FieldDef &field, const TsvTable::BlobReader &readBlob,
                   TsvTable::TextPool *pool)
{
    if (cell == "\\N")
        return {};
    switch (field.type) {
    case FieldType::Integer:
        return integerValue(cell);
    case FieldType::Float:
        return cell.toDouble();
    case FieldType::Date:
        return QDate::fromString(QString::fromLatin1(cell), Qt::ISODate);
    case FieldType::Blob:
        return readBlob ? readBlob(QString::fromUtf8(cell)) : QByteArray();
    case FieldType::String:
    case FieldType::Guid:
        return textValue(cell, field, pool);
    }
    return {};
}

// Splits at `separator`: the part before it, and `rest` moved past it (null when it was the last).
QByteArrayView takeUntil(QByteArrayView &rest, char separator)
{
    const void *found = std::memchr(rest.data(), separator, size_t(rest.size()));
    if (!found) {
        const QByteArrayView all = rest;
        rest = {};
        return all;
    }
    const qsizetype length = static_cast<const char *>(found) - rest.data();
    const QByteArrayView part = rest.first(length);
    rest = rest.sliced(length + 1);
    return part;
}

QVector<int> columnsOf(QByteArrayView header, const QVector<FieldDef> &fields)
{
    QVector<int> fieldOfColumn;
    while (!header.isNull()) {
        const QString name = QString::fromUtf8(takeUntil(header, '\t'));
        int idx = -1;
        for (int f = 0; f < fields.size(); ++f)
            if (fields[f].name.compare(name, Qt::CaseInsensitive) == 0)
                idx = f;
        fieldOfColumn.append(idx);
    }
    return fieldOfColumn;
}

} // namespace

namespace TsvTable {

void TextPool::startReading(QByteArrayView content)
{
    m_next = 0;
    if (m_block.isEmpty()) {
        // A content's characters are never more than its bytes.
        m_block.resize(content.size());
        m_source = content.data();
        m_sourceSize = content.size();
        m_reading = Reading::Filling;
    } else {
        m_reading = content.data() == m_source && content.size() == m_sourceSize ? Reading::Again
                                                                                 : Reading::Other;
    }
}

QString TextPool::take(QByteArrayView utf8, qsizetype limit)
{
    qsizetype length = 0;
    if (m_reading == Reading::Again) {
        // The same bytes give the same characters: only their number is needed. Each
        // character is one UTF-16 unit but those beyond the first plane, which are two.
        for (const char byte : utf8)
            length += (uchar(byte) & 0xC0) != 0x80 ? 1 : 0;
        for (const char byte : utf8)
            length += uchar(byte) >= 0xF0 ? 1 : 0;
    } else {
        QVarLengthArray<QChar, 256> decoded(utf8.size());
        QStringDecoder toUtf16(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        length = toUtf16.appendToBuffer(decoded.data(), utf8) - decoded.data();
        m_readsAgain = m_readsAgain && !toUtf16.hasError();
        if (limit > 0)
            length = qMin(length, limit);
        if (m_reading == Reading::Other)
            return QString(decoded.data(), length);
        std::copy_n(decoded.data(), length, m_block.data() + m_next);
    }
    if (limit > 0)
        length = qMin(length, limit);
    const QString taken = QString::fromRawData(m_block.constData() + m_next, length);
    m_next += length;
    return taken;
}

QVector<MemTable::Row> parse(const QByteArray &bytes, const QVector<FieldDef> &fields,
                             const BlobReader &readBlob, TextPool *pool)
{
    if (pool)
        pool->startReading(bytes);
    QVector<MemTable::Row> rows;
    rows.reserve(bytes.size() / 128); // a guess that saves most regrowth without a counting pass
    QVector<int> fieldOfColumn;
    QVector<QByteArrayView> cells; // of the row being read
    QVector<QByteArrayView> previousCells;
    bool header = true;
    QByteArrayView rest(bytes);
    while (!rest.isEmpty()) {
        QByteArrayView line = takeUntil(rest, '\n');
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        if (header) {
            fieldOfColumn = columnsOf(line, fields);
            previousCells.resize(fieldOfColumn.size());
            cells.resize(fieldOfColumn.size());
            header = false;
            continue;
        }
        MemTable::Row row(fields.size());
        cells.fill(QByteArrayView());
        // The view becomes null after the last cell; a trailing tab leaves one empty cell.
        for (int column = 0; column < fieldOfColumn.size() && !line.isNull(); ++column) {
            const QByteArrayView cell = takeUntil(line, '\t');
            cells[column] = cell;
            const int field = fieldOfColumn[column];
            if (field < 0)
                continue;
            // Codes, parents and addresses repeat from row to row and within a row (a mask
            // that is the code itself): an equal cell shares the text already made.
            if (!rows.isEmpty() && cell == previousCells[column] && !cell.isEmpty()) {
                row[field] = rows.last()[field];
                continue;
            }
            int same = 0;
            while (same < column
                   && !(cells[same] == cell && fieldOfColumn[same] >= 0
                        && fields[fieldOfColumn[same]].type == fields[field].type
                        && fields[fieldOfColumn[same]].size == fields[field].size))
                ++same;
            row[field] = same < column && !cell.isEmpty()
                             ? row[fieldOfColumn[same]]
                             : cellValue(cell, fields[field], readBlob, pool);
        }
        std::swap(previousCells, cells);
        rows.append(std::move(row));
    }
    return rows;
}

QString escapeCell(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '\t':
            out += QLatin1String("\\t");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace TsvTable

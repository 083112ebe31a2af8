#include "platform/TsvTable.h"

#include <QDate>

namespace {

QString unescape(QStringView cell)
{
    if (!cell.contains(QLatin1Char('\\')))
        return cell.toString();
    QString out;
    out.reserve(cell.size());
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const QChar c = cell[i];
        if (c != QLatin1Char('\\') || i + 1 == cell.size()) {
            out.append(c);
            continue;
        }
        switch (cell[++i].unicode()) {
        case 't':
            out.append(QLatin1Char('\t'));
            break;
        case 'n':
            out.append(QLatin1Char('\n'));
            break;
        case 'r':
            out.append(QLatin1Char('\r'));
            break;
        default:
            out.append(cell[i]);
            break;
        }
    }
    return out;
}

QVariant cellValue(QStringView cell, const FieldDef &field, const TsvTable::BlobReader &readBlob)
{
    if (cell == u"\\N")
        return {};
    switch (field.type) {
    case FieldType::Integer:
        return cell.toInt();
    case FieldType::Float:
        return cell.toDouble();
    case FieldType::Date:
        return QDate::fromString(cell.toString(), Qt::ISODate);
    case FieldType::Blob:
        return readBlob ? readBlob(cell.toString()) : QByteArray();
    case FieldType::String:
    case FieldType::Guid:
        return MemTable::toFieldValue(field, unescape(cell));
    }
    return {};
}

} // namespace

namespace TsvTable {

QVector<MemTable::Row> parse(const QByteArray &bytes, const QVector<FieldDef> &fields,
                             const BlobReader &readBlob)
{
    const QString text = QString::fromUtf8(bytes);
    QVector<MemTable::Row> rows;
    QVector<int> fieldOfColumn;
    bool header = true;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const auto cells = line.split(QLatin1Char('\t'));
        if (header) {
            for (QStringView name : cells) {
                int idx = -1;
                for (int f = 0; f < fields.size(); ++f)
                    if (fields[f].name.compare(name, Qt::CaseInsensitive) == 0)
                        idx = f;
                fieldOfColumn.append(idx);
            }
            header = false;
            continue;
        }
        MemTable::Row row(fields.size());
        for (int c = 0; c < cells.size() && c < fieldOfColumn.size(); ++c)
            if (fieldOfColumn[c] >= 0)
                row[fieldOfColumn[c]] = cellValue(cells[c], fields[fieldOfColumn[c]], readBlob);
        rows.append(row);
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

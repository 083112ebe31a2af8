#pragma once

#include "platform/MemTable.h"

#include <QByteArray>
#include <QByteArrayView>

#include <functional>

// Reads the tab-separated form in which the program carries table content: UTF-8, a header row
// naming the fields, then one row per line. Inside a cell "\N" alone is null and the escapes
// \t \n \r \\ stand for tab, line feed, carriage return and backslash. Columns the table does not
// have are ignored; fields the file does not have stay null. A Blob cell names a file whose bytes
// are the value, fetched through readBlob.
namespace TsvTable {

using BlobReader = std::function<QByteArray(const QString &name)>;

// The characters of a content's text cells, decoded into one block that the cells point into:
// one allocation for all of them instead of one for each of the reference tables' 150,000
// cells. The cells only point into the block, so it must outlive every text made from it: its
// owner keeps it for as long as such texts may live (TableContent: the whole run). Reading the
// same content again points the new cells at the same characters.
class TextPool final {
public:
    // Before a content is read: the block fills on its first reading and is pointed into again
    // on later readings of the same bytes; other bytes get texts of their own.
    void startReading(QByteArrayView content);
    // The UTF-8 cell's text, at most limit characters (0: no limit), pointing into the block.
    QString take(QByteArrayView utf8, qsizetype limit);

private:
    enum class Reading { Filling, Again, Other };

    QString m_block; // as large as it can need from the start: it never moves
    const char *m_source = nullptr;
    qsizetype m_sourceSize = 0;
    Reading m_reading = Reading::Other;
    bool m_readsAgain = true; // its bytes decode without error, so each cell's count is sure
    qsizetype m_next = 0;
};

QVector<MemTable::Row> parse(const QByteArray &bytes, const QVector<FieldDef> &fields,
                             const BlobReader &readBlob = {}, TextPool *pool = nullptr);

// Inverse of the cell escaping, for tools that write such files.
QString escapeCell(const QString &text);

} // namespace TsvTable

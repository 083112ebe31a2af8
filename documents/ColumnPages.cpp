#include "documents/ColumnPages.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QtMath>

#include <cmath>

namespace {

// The layout's pixels, in which a table's borders and padding are given.
constexpr double kCssPixelsPerInch = 96;

// A heading is a titled block: marked as one, or a centred paragraph in bold throughout, as
// the documents' section titles are written.
bool isHeading(const QTextBlock &block)
{
    if (!block.isValid())
        return false;
    if (block.blockFormat().headingLevel() > 0)
        return true;
    if (!(block.blockFormat().alignment() & Qt::AlignHCenter) || block.text().trimmed().isEmpty())
        return false;
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
        if (!fragment.fragment().text().trimmed().isEmpty()
            && fragment.fragment().charFormat().fontWeight() < QFont::Bold)
            return false;
    return true;
}

// A note set to the right: an approval stamp, an annex's number over its title.
bool isRightNote(const QTextBlock &block)
{
    return block.isValid() && (block.blockFormat().alignment() & Qt::AlignRight)
           && !block.text().trimmed().isEmpty();
}

} // namespace

ColumnPages::ColumnPages(const QTextDocument &document, double pageHeight)
    : m_document(document)
    , m_pageHeight(pageHeight)
    , m_next(document.rootFrame()->begin())
{}

std::optional<ColumnPages::Page> ColumnPages::page(int index) const
{
    while (m_pages.size() <= index && cutNextPage()) {
    }
    if (index < 0 || index >= m_pages.size())
        return std::nullopt;
    return m_pages.at(index);
}

int ColumnPages::count() const
{
    while (cutNextPage()) {
    }
    return int(m_pages.size());
}

bool ColumnPages::cutNextPage() const
{
    if (!havePiece(m_firstUncut)) {
        // An empty text still has its one page.
        if (!m_pages.isEmpty())
            return false;
        m_pages << Page{};
        return true;
    }
    const Piece &first = m_pieces.at(m_firstUncut);
    Page page;
    page.top = m_cutInside.value_or(first.top);
    // A table that began on an earlier page opens this one with its header rows.
    const bool continuesTable =
        first.table >= 0
        && (m_cutInside
            || (m_firstUncut > 0 && m_pieces.at(m_firstUncut - 1).table == first.table));
    if (continuesTable) {
        page.headerTop = m_headers.at(first.table).top;
        page.headerBottom = m_headers.at(first.table).bottom;
    }
    const double limit = page.top + m_pageHeight - page.headerHeight();
    readPiecesBelow(limit);

    int last = m_firstUncut - 1;
    while (last + 1 < m_pieces.size() && m_pieces.at(last + 1).bottom <= limit)
        ++last;
    if (last < m_firstUncut) {
        // A piece taller than a page is cut where the page ends.
        page.bottom = limit;
        m_cutInside = limit;
        m_pages << page;
        return true;
    }
    // A page ends under no heading and no header row, unless they and what they keep to are
    // taller than a page.
    const bool endsDocument = last + 1 == m_pieces.size() && m_next.atEnd();
    if (!endsDocument) {
        int kept = last;
        while (kept >= m_firstUncut && m_pieces.at(kept).keepWithNext)
            --kept;
        if (kept >= m_firstUncut)
            last = kept;
    }
    page.bottom = m_pieces.at(last).bottom;
    m_firstUncut = last + 1;
    m_cutInside.reset();
    m_pages << page;
    return true;
}

void ColumnPages::readPiecesBelow(double y) const
{
    while (!m_next.atEnd() && (m_pieces.isEmpty() || m_pieces.constLast().bottom <= y))
        readNext();
}

bool ColumnPages::havePiece(int index) const
{
    while (m_pieces.size() <= index && !m_next.atEnd())
        readNext();
    return index < m_pieces.size();
}

void ColumnPages::readNext() const
{
    if (auto *table = qobject_cast<QTextTable *>(m_next.currentFrame()))
        readTable(*table);
    else if (m_next.currentBlock().isValid())
        readBlock(m_next.currentBlock());
    ++m_next;
}

void ColumnPages::readBlock(const QTextBlock &block) const
{
    // Asking for the block's box lays the document out up to it, and no further.
    const double top = m_document.documentLayout()->blockBoundingRect(block).top();
    const QTextLayout *lines = block.layout();
    // A heading goes on with its text; a note set to the right stays whole, and goes on with
    // the title or the note under it.
    const bool heading = isHeading(block);
    const bool note = isRightNote(block);
    const bool keptToNext =
        heading || (note && (isHeading(block.next()) || isRightNote(block.next())));
    for (int i = 0; i < lines->lineCount(); ++i) {
        const QTextLine line = lines->lineAt(i);
        const bool last = i + 1 == lines->lineCount();
        m_pieces << Piece{top + line.y(), top + line.y() + line.height(),
                          last ? keptToNext : heading || note, -1};
    }
}

void ColumnPages::readTable(QTextTable &table) const
{
    const QAbstractTextDocumentLayout &layout = *m_document.documentLayout();
    const int rows = table.rows();
    if (rows == 0)
        return;
    const auto blockAt = [this](int position) { return m_document.findBlock(position); };
    // Each row's content, from the cells that start in it (tops) and end in it (bottoms).
    QList<double> contentTop(rows, qInf());
    QList<double> contentBottom(rows, -qInf());
    QList<bool> spannedInto(rows + 1, false); // a cell runs from the row before into this one
    // A row of centred bold titles (a group's name across the table) goes on with its rows.
    QList<bool> titles(rows, true);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            if (cell.row() != row || cell.column() != column)
                continue;
            const QTextBlock first = blockAt(cell.firstPosition());
            const QTextBlock last = blockAt(cell.lastPosition());
            if (first != last || !(isHeading(first) || first.text().trimmed().isEmpty()))
                titles[row] = false;
            const int endRow = qMin(row + cell.rowSpan() - 1, rows - 1);
            for (int inside = row + 1; inside <= endRow; ++inside)
                spannedInto[inside] = true;
            contentTop[row] = qMin(contentTop[row], layout.blockBoundingRect(first).top());
            contentBottom[endRow] =
                qMax(contentBottom[endRow], layout.blockBoundingRect(last).bottom());
        }
    // Rows meet halfway between their contents: each cell's padding and border lie on its side.
    // Above the first row and below the last come the table's own border, spacing and padding,
    // which the layout scales from pixels as it scales them for the device.
    const QTextTableFormat format = table.format();
    const double unitsPerPixel = layout.paintDevice()->logicalDpiY() / kCssPixelsPerInch;
    const double inset =
        (2 * format.border() + format.cellSpacing() + format.padding() + format.cellPadding())
        * unitsPerPixel;
    QList<double> edge(rows + 1);
    edge[0] = contentTop[0] - inset;
    edge[rows] = contentBottom[rows - 1] + inset;
    for (int row = 1; row < rows; ++row)
        edge[row] = std::isfinite(contentBottom[row - 1])
                        ? (contentBottom[row - 1] + contentTop[row]) / 2
                        : contentTop[row];

    const int headerRows = qMin(format.headerRowCount(), rows);
    const int index = int(m_headers.size());
    m_headers << Band{edge[0], edge[headerRows]};
    for (int row = 0; row < rows; ++row)
        m_pieces << Piece{edge[row], edge[row + 1],
                          row < headerRows || spannedInto[row + 1] || titles[row], index};
}

#include "documents/PageBreaks.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>

namespace {

// The layout places a page's first line in fixed point, a hair above the page's edge.
constexpr double kPageEdgeSlack = 1; // a unit: 1/7200 inch
// Each fix moves text forward; a document of our size needs a few dozen.
constexpr int kMostFixes = 1000;

int pageAt(const QTextDocument &document, double y)
{
    return int((y + kPageEdgeSlack) / document.pageSize().height());
}

// The page a block's line stands on (the last line for -1); -1 for a block without lines.
// Asking for the block's box lays the document out up to it.
int pageOfLine(const QTextDocument &document, const QTextBlock &block, int line)
{
    const QRectF box = document.documentLayout()->blockBoundingRect(block);
    const int lines = block.layout()->lineCount();
    if (lines == 0)
        return -1;
    return pageAt(document, box.top() + block.layout()->lineAt(line < 0 ? lines - 1 : line).y());
}

// A heading is a titled block: marked as one, or a centred paragraph in bold throughout, as
// the documents' section titles are written.
bool isHeading(const QTextBlock &block)
{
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

// The table that begins with this block, if one does.
QTextTable *tableStartingAt(const QTextBlock &block)
{
    QTextTable *table = QTextCursor(block).currentTable();
    return table && table->firstPosition() == block.position() ? table : nullptr;
}

bool breaksBefore(const QTextBlock &block)
{
    const QTextTable *table = tableStartingAt(block);
    const QTextFormat::PageBreakFlags policy =
        table ? table->format().pageBreakPolicy() : block.blockFormat().pageBreakPolicy();
    return policy & QTextFormat::PageBreak_AlwaysBefore;
}

void setBreakBefore(const QTextBlock &block, bool breaks)
{
    const auto policyWith = [breaks](QTextFormat::PageBreakFlags policy) {
        return breaks ? policy | QTextFormat::PageBreak_AlwaysBefore
                      : policy & ~QTextFormat::PageBreak_AlwaysBefore;
    };
    if (QTextTable *table = tableStartingAt(block)) {
        QTextTableFormat format = table->format();
        format.setPageBreakPolicy(policyWith(format.pageBreakPolicy()));
        table->setFormat(format);
        return;
    }
    QTextBlockFormat format = block.blockFormat();
    format.setPageBreakPolicy(policyWith(format.pageBreakPolicy()));
    QTextCursor(block).setBlockFormat(format);
}

// The headings right above a block start the page it goes to: the first of them takes the
// break, not the block. False when the break already stands there.
bool startPageAbove(const QTextBlock &block)
{
    QTextBlock first = block;
    for (QTextBlock above = block.previous();
         above.isValid() && !QTextCursor(above).currentTable() && isHeading(above);
         above = above.previous())
        first = above;
    bool changed = false;
    if (first != block && breaksBefore(block)) {
        setBreakBefore(block, false);
        changed = true;
    }
    if (!breaksBefore(first)) {
        setBreakBefore(first, true);
        changed = true;
    }
    return changed;
}

// Sends the first heading that stands apart from its text to the next page, where the text
// goes with it; false when none does. A heading that already opens its page is left there: what
// follows it is taller than the rest of that page, and moving the heading again gains nothing.
bool moveFirstLonelyHeading(QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlock next = block.next();
        // A table's header cells are bold and centred too; its rows are kept apart.
        if (!next.isValid() || QTextCursor(block).currentTable() || !isHeading(block))
            continue;
        const int headingPage = pageOfLine(document, block, -1);
        if (headingPage < 0 || pageOfLine(document, next, 0) <= headingPage)
            continue;
        if (breaksBefore(next)) {
            // The text opens a page of its own; the heading takes that break from it.
            setBreakBefore(next, false);
            setBreakBefore(block, true);
            return true;
        }
        if (breaksBefore(block))
            continue;
        setBreakBefore(block, true);
        return true;
    }
    return false;
}

QList<QTextTable *> tablesOf(QTextFrame &frame)
{
    QList<QTextTable *> tables;
    for (QTextFrame *child : frame.childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child))
            tables << table;
        tables << tablesOf(*child);
    }
    return tables;
}

QTextDocumentFragment cellContent(QTextTable &table, int row, int column)
{
    const QTextTableCell cell = table.cellAt(row, column);
    QTextCursor content = cell.firstCursorPosition();
    content.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return content.selection();
}

struct RowExtent {
    double top = 0;
    double bottom = 0;
};

RowExtent extentOf(const QTextDocument &document, QTextTable &table, int row)
{
    const QAbstractTextDocumentLayout &layout = *document.documentLayout();
    RowExtent extent;
    extent.top = layout.blockBoundingRect(table.cellAt(row, 0).firstCursorPosition().block()).top();
    extent.bottom = extent.top;
    for (int column = 0; column < table.columns(); ++column) {
        const QTextBlock last = table.cellAt(row, column).lastCursorPosition().block();
        extent.bottom = qMax(extent.bottom, layout.blockBoundingRect(last).bottom());
    }
    return extent;
}

// Ends the table before `row` and continues it, header rows first, in a table of its own that
// starts a new page.
void continueOnNextPage(QTextDocument &document, QTextTable &table, int row)
{
    const int headerRows = table.format().headerRowCount();
    QTextCursor rest = table.cellAt(row, 0).firstCursorPosition();
    rest.setPosition(
        table.cellAt(table.rows() - 1, table.columns() - 1).lastCursorPosition().position(),
        QTextCursor::KeepAnchor);
    const QTextDocumentFragment moved = rest.selection();
    QTextTableFormat format = table.format();
    table.removeRows(row, table.rows() - row);

    QTextCursor after(&document);
    after.setPosition(table.lastPosition() + 1);
    after.insertFragment(moved);
    QTextCursor inside(&document);
    inside.setPosition(after.position() - 1);
    QTextTable *continued = inside.currentTable();
    if (!continued)
        return;
    continued->insertRows(0, headerRows);
    for (int header = 0; header < headerRows; ++header)
        for (int column = 0; column < table.columns(); ++column) {
            QTextCursor cell = continued->cellAt(header, column).firstCursorPosition();
            // A pasted fragment keeps its letters' formats; the paragraph's (its alignment)
            // is the cell's own unless it is set.
            cell.setBlockFormat(table.cellAt(header, column).firstCursorPosition().blockFormat());
            cell.insertFragment(cellContent(table, header, column));
        }
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    continued->setFormat(format);
}

// Starts the table on a new page, as its header would otherwise stand alone at a page's foot;
// the headings right above it go with it. False when it already starts there.
bool startOnNextPage(QTextTable &table)
{
    return startPageAbove(table.document()->findBlock(table.firstPosition()));
}

// Carries the first table row that a page break cuts, though it would fit on a page, over to
// the next page; false when no row is cut.
bool moveFirstCutRow(QTextDocument &document)
{
    const double pageHeight = document.pageSize().height();
    for (QTextTable *table : tablesOf(*document.rootFrame())) {
        const int headerRows = table->format().headerRowCount();
        const double headerHeight = headerRows > 0
                                        ? extentOf(document, *table, headerRows - 1).bottom
                                              - extentOf(document, *table, 0).top
                                        : 0;
        for (int row = headerRows; row < table->rows(); ++row) {
            const RowExtent extent = extentOf(document, *table, row);
            if (pageAt(document, extent.top) == pageAt(document, extent.bottom - kPageEdgeSlack))
                continue;
            if (extent.bottom - extent.top > pageHeight - headerHeight)
                continue; // taller than a page: it is cut wherever it stands
            if (row > headerRows) {
                continueOnNextPage(document, *table, row);
                return true;
            }
            // The first row goes with the header, and the header with it.
            if (startOnNextPage(*table))
                return true;
        }
    }
    return false;
}

} // namespace

int keepPagesReadable(QTextDocument &document)
{
    for (int fix = 0; fix < kMostFixes; ++fix) {
        if (!moveFirstCutRow(document) && !moveFirstLonelyHeading(document))
            return fix;
        // An edited block is laid out again from where its page began, which keeps the old
        // break; the whole document is, when its pages are set anew.
        document.setPageSize(document.pageSize());
    }
    return kMostFixes;
}

#pragma once

#include <QList>
#include <QTextFrame>

#include <optional>

class QTextBlock;
class QTextDocument;
class QTextTable;

// Where the pages of a long rich text begin and end. The text is laid out once as one long
// column, the width of the page; each page is a slice of that column, cut where a reader
// expects a page to end: between lines, never through one; never right under a heading, which
// goes on with its text; between a table's rows, never through a row that fits on a page; and
// a table that runs on repeats its header rows at the top of every page it continues on. The
// document is laid out and cut only as far as the pages asked for, so the first page of a long
// document is ready long before its last.
class ColumnPages final {
public:
    // A page: the column from top to bottom, after the header rows of the table it continues,
    // if it does; in the document's units.
    struct Page {
        double top = 0;
        double bottom = 0;
        double headerTop = 0;
        double headerBottom = 0; // equal to headerTop: no header rows on this page
        double headerHeight() const { return headerBottom - headerTop; }
    };

    // The document must live as long as this object, laid out with its text width set and no
    // page size: one column.
    ColumnPages(const QTextDocument &document, double pageHeight);

    // The page, 0 the first, cut as far as needed; none past the last page.
    std::optional<Page> page(int index) const;
    // Every page cut: at least one, for an empty text.
    int count() const;

private:
    // A piece of the column no page may cut: a line of a paragraph or a row of a table.
    struct Piece {
        double top = 0;
        double bottom = 0;
        bool keepWithNext = false; // no page ends under it: a heading, a table's header row
        int table = -1;            // the table whose body row it is, as an index of m_headers
    };

    struct Band {
        double top = 0;
        double bottom = 0;
    };

    bool cutNextPage() const;
    // Reads the document on until a piece reaches below y, or to its end.
    void readPiecesBelow(double y) const;
    // Reads the document on until the piece exists; false when the document ends first.
    bool havePiece(int index) const;
    void readNext() const;
    void readBlock(const QTextBlock &block) const;
    void readTable(QTextTable &table) const;

    const QTextDocument &m_document;
    const double m_pageHeight;
    mutable QList<Piece> m_pieces;
    mutable QList<Band> m_headers; // each table's header rows
    mutable QList<Page> m_pages;
    mutable QTextFrame::iterator m_next; // in the root frame: a paragraph or a table
    mutable int m_firstUncut = 0;        // the first piece on no page yet
    // Where the last page cut through a piece taller than a page; none: it ended between pieces.
    mutable std::optional<double> m_cutInside;
};

#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

// A document template as data: the page, its blocks and the elements of each block. Lengths
// are millimetres; x is measured from the left margin and y from the top of the element's
// block. A rendering works on a copy, so the rules of one rendering never reach the next.

struct TextStyle {
    QString family = QStringLiteral("Tahoma");
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    double letterSpacing = 0; // in layout units of 1/96 inch, as the layout was drawn
    bool wordWrap = true;
};

struct FrameStyle {
    QColor fill;   // invalid: no fill
    QString sides; // any of "LTRB"
    QColor color = Qt::black;
    double width = 0.26; // millimetres
    Qt::PenStyle penStyle = Qt::SolidLine;
};

struct TableRow {
    QString name;
    double height = 0;
    bool visible = true;
    QStringList cells;
    QVector<TextStyle> cellStyles; // one per column: the column's style with the row's changes
};

struct TableColumn {
    double width = 0;
    FrameStyle frame;
};

enum class ElementKind { Text, Rich, Rect, Line, Picture, Barcode, LetterBoxes, Table };

struct LayoutElement {
    ElementKind kind = ElementKind::Text;
    QString name;
    QRectF rect;
    bool visible = true;
    bool grows = false; // text: taller text pushes the later elements of its block down
    // rich: the text runs on over as many pages as it needs, continuing on each page where it
    // began on the first; a template has at most one such text
    bool flows = false;
    int fromPage = 1; // the first page (from 1) that shows the element
    QString field;    // rich: the field of the block's dataset whose rows' texts it shows
    int rotation = 0; // degrees counter-clockwise: 0 or 90
    QString content;  // text with [fields], rich text, picture path or barcode variable
    TextStyle text;
    FrameStyle frame;
    double firstLineIndent = 0; // rich text: of every justified paragraph, millimetres
    double module = 0.32;       // barcode module, millimetres
    int count = 0;              // letter boxes in the row
    double pitch = 0;           // from one letter box to the next
    QVector<TableColumn> columns;
    QVector<TableRow> rows; // stacked from rect.top(); a hidden row takes no room
};

struct LayoutBlock {
    QString name;
    double top = 0; // from the top margin
    double height = 0;
    QVector<double> copies{0}; // horizontal offsets of the block's copies
    bool everyPage = false;    // a page header: repeated on every page, not only the first
    QString dataset;           // the source whose rows the block's field texts show, in order
    QVector<LayoutElement> elements;
};

struct TemplateLayout {
    QSizeF paper{210, 297};
    QMarginsF margins; // left, top, right, bottom
    QStringList rules; // named rules run at the start of each rendering
    QVector<LayoutBlock> blocks;

    LayoutElement *element(const QString &name);
    const LayoutElement *element(const QString &name) const;
};

// Reads a layout description; throws std::runtime_error naming what is wrong.
TemplateLayout loadTemplateLayout(const QString &path);

/*
 * Turns a JSON layout description into a TemplateLayout. loadTemplateLayout reads the paper size,
 * margins and rule names, then builds each block and hands each element object to a LayoutReader.
 * The reader holds the file's path for error messages and the file's table of named styles. It
 * fills an element's plain keys, then its styles, then, for a table, its columns and rows. Every
 * error throws std::runtime_error through fail, so a layout comes back whole or not at all.
 */
#include "documents/TemplateLayout.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace {

// The message is the path, a colon and what went wrong, so each error names the layout file it
// came from.
[[noreturn]] void fail(const QString &path, const QString &what)
{
    throw std::runtime_error(QStringLiteral("%1: %2").arg(path, what).toStdString());
}

// Unknown words are skipped, and a later word of the same axis wins. For example, "right bottom"
// gives AlignRight|AlignBottom, "center right" gives AlignRight, and an empty string gives left
// and top.
Qt::Alignment alignmentOf(const QString &words)
{
    Qt::Alignment horizontal = Qt::AlignLeft;
    Qt::Alignment vertical = Qt::AlignTop;
    for (const QString &word : words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word == QLatin1String("center"))
            horizontal = Qt::AlignHCenter;
        else if (word == QLatin1String("right"))
            horizontal = Qt::AlignRight;
        else if (word == QLatin1String("justify"))
            horizontal = Qt::AlignJustify;
        else if (word == QLatin1String("vcenter"))
            vertical = Qt::AlignVCenter;
        else if (word == QLatin1String("bottom"))
            vertical = Qt::AlignBottom;
    }
    return horizontal | vertical;
}

Qt::PenStyle penStyleOf(const QString &name)
{
    if (name == QLatin1String("dot"))
        return Qt::DotLine;
    if (name == QLatin1String("dash"))
        return Qt::DashLine;
    // Any other name, including an empty one, draws a solid line.
    return Qt::SolidLine;
}

// Style keys may stand in a named style or on the element itself; later ones win.
void applyStyleKeys(const QJsonObject &keys, TextStyle &text, FrameStyle &frame)
{
    if (keys.contains(QLatin1String("font")))
        text.family = keys.value(QLatin1String("font")).toString();
    text.pointSize = keys.value(QLatin1String("size")).toDouble(text.pointSize);
    text.bold = keys.value(QLatin1String("bold")).toBool(text.bold);
    text.italic = keys.value(QLatin1String("italic")).toBool(text.italic);
    if (keys.contains(QLatin1String("color")))
        text.color = QColor(keys.value(QLatin1String("color")).toString());
    if (keys.contains(QLatin1String("align")))
        text.alignment = alignmentOf(keys.value(QLatin1String("align")).toString());
    text.letterSpacing = keys.value(QLatin1String("spacing")).toDouble(text.letterSpacing);
    text.wordWrap = keys.value(QLatin1String("wrap")).toBool(text.wordWrap);
    if (keys.contains(QLatin1String("fill")))
        frame.fill = QColor(keys.value(QLatin1String("fill")).toString());
    if (keys.contains(QLatin1String("frame")))
        frame.sides = keys.value(QLatin1String("frame")).toString();
    if (keys.contains(QLatin1String("frameColor")))
        frame.color = QColor(keys.value(QLatin1String("frameColor")).toString());
    frame.width = keys.value(QLatin1String("frameWidth")).toDouble(frame.width);
    if (keys.contains(QLatin1String("frameStyle")))
        frame.penStyle = penStyleOf(keys.value(QLatin1String("frameStyle")).toString());
}

// Carries the layout's path for error messages and its "styles" object, which the named styles are
// looked up in.
class LayoutReader {
public:
    LayoutReader(const QString &path, const QJsonObject &styles)
        : m_path(path)
        , m_styles(styles)
    {}

    // The named styles of "style" (one name or a list), then the object's own keys.
    void applyStyles(const QJsonObject &object, TextStyle &text, FrameStyle &frame) const
    {
        const QJsonValue style = object.value(QLatin1String("style"));
        // A single name is wrapped in a one-item array. A missing "style" gives an undefined
        // value, which the loop skips.
        const QJsonArray names = style.isArray() ? style.toArray() : QJsonArray{style};
        for (const QJsonValue &name : names) {
            if (name.isUndefined() || name.isNull())
                continue;
            // A name that is not in the styles, or whose entry is not an object, throws.
            const QJsonValue keys = m_styles.value(name.toString());
            if (!keys.isObject())
                fail(m_path, QStringLiteral("unknown style \"%1\"").arg(name.toString()));
            applyStyleKeys(keys.toObject(), text, frame);
        }
        // The object's own keys come last, so they override every named style.
        applyStyleKeys(object, text, frame);
    }

    LayoutElement element(const QJsonObject &object) const
    {
        LayoutElement e;
        // An element with no "kind" is a text element.
        e.kind = kindOf(object.value(QLatin1String("kind")).toString(QStringLiteral("text")));
        e.name = object.value(QLatin1String("name")).toString();
        const QJsonArray at = object.value(QLatin1String("at")).toArray();
        // Exactly four entries are required; an entry that is not a number reads as 0.
        if (at.size() != 4)
            fail(m_path, QStringLiteral("element \"%1\" needs \"at\": [x, y, w, h]").arg(e.name));
        e.rect = QRectF(at[0].toDouble(), at[1].toDouble(), at[2].toDouble(), at[3].toDouble());
        e.visible = object.value(QLatin1String("visible")).toBool(true);
        e.grows = object.value(QLatin1String("grows")).toBool(false);
        e.flows = object.value(QLatin1String("flows")).toBool(false);
        e.fromPage = object.value(QLatin1String("fromPage")).toInt(1);
        e.field = object.value(QLatin1String("field")).toString();
        e.rotation = object.value(QLatin1String("rotate")).toInt(0);
        e.content = object.value(QLatin1String("text")).toString();
        // Without a "module" key the default of 0.32 mm stays.
        e.module = object.value(QLatin1String("module")).toDouble(e.module);
        e.firstLineIndent = object.value(QLatin1String("indent")).toDouble(0);
        e.count = object.value(QLatin1String("count")).toInt(0);
        e.pitch = object.value(QLatin1String("pitch")).toDouble(0);
        // A "file" key replaces any "text" the element also has.
        if (object.contains(QLatin1String("file")))
            e.content = fileText(object.value(QLatin1String("file")).toString());
        applyStyles(object, e.text, e.frame);
        // The element's styles must already be applied here, because readTable starts each column
        // from the element's text style.
        if (e.kind == ElementKind::Table)
            readTable(object, e);
        return e;
    }

private:
    ElementKind kindOf(const QString &name) const
    {
        // Built once and shared by every reader.
        static const QHash<QString, ElementKind> kinds{
            {QStringLiteral("text"), ElementKind::Text},
            {QStringLiteral("rich"), ElementKind::Rich},
            {QStringLiteral("rect"), ElementKind::Rect},
            {QStringLiteral("line"), ElementKind::Line},
            {QStringLiteral("picture"), ElementKind::Picture},
            {QStringLiteral("barcode"), ElementKind::Barcode},
            {QStringLiteral("boxes"), ElementKind::LetterBoxes},
            {QStringLiteral("table"), ElementKind::Table}};
        const auto it = kinds.constFind(name);
        if (it == kinds.cend())
            fail(m_path, QStringLiteral("unknown element kind \"%1\"").arg(name));
        return *it;
    }

    QString fileText(const QString &name) const
    {
        // The name is opened as given, not relative to the layout file.
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            fail(m_path, QStringLiteral("cannot read \"%1\"").arg(name));
        return QString::fromUtf8(file.readAll());
    }

    // Columns carry widths, frames and the cells' default text style; a row may restyle
    // its cells with the same keys.
    void readTable(const QJsonObject &object, LayoutElement &table) const
    {
        // Runs parallel to table.columns: index i holds column i's text style, which each row then
        // restyles.
        QVector<TextStyle> columnText;
        for (const QJsonValue &value : object.value(QLatin1String("columns")).toArray()) {
            const QJsonObject keys = value.toObject();
            TableColumn column;
            column.width = keys.value(QLatin1String("width")).toDouble();
            // Each column starts from the table's own text style, then applies its named styles
            // and keys. Its frame starts from the default FrameStyle, not the table's.
            TextStyle text = table.text;
            applyStyles(keys, text, column.frame);
            table.columns.append(column);
            columnText.append(text);
        }
        for (const QJsonValue &value : object.value(QLatin1String("rows")).toArray()) {
            const QJsonObject keys = value.toObject();
            TableRow row;
            row.name = keys.value(QLatin1String("name")).toString();
            row.height = keys.value(QLatin1String("height")).toDouble();
            for (const QJsonValue &cell : keys.value(QLatin1String("cells")).toArray())
                row.cells.append(cell.toString());
            // Every row must have exactly as many cells as there are columns; a cell that is not a
            // string reads as empty.
            if (row.cells.size() != table.columns.size())
                fail(m_path, QStringLiteral("row \"%1\" of \"%2\" has %3 cells for %4 columns")
                                 .arg(row.name, table.name)
                                 .arg(row.cells.size())
                                 .arg(table.columns.size()));
            // text is a copy, so each row changes only its own cells' styles. For example, a
            // column of size 9 and a row with "bold": true give that row a bold 9-point cell.
            // Frame keys on a row are read into a throwaway and have no effect.
            for (TextStyle text : columnText) {
                FrameStyle unused;
                applyStyles(keys, text, unused);
                row.cellStyles.append(text);
            }
            table.rows.append(row);
        }
    }

    QString m_path;
    QJsonObject m_styles;
};

} // namespace

LayoutElement *TemplateLayout::element(const QString &name)
{
    // Searches blocks, then elements, in file order; when two elements share a name, the first one
    // is returned.
    for (LayoutBlock &block : blocks)
        for (LayoutElement &e : block.elements)
            if (e.name == name)
                return &e;
    return nullptr;
}

const LayoutElement *TemplateLayout::element(const QString &name) const
{
    return const_cast<TemplateLayout *>(this)->element(name);
}

TemplateLayout loadTemplateLayout(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(path, QStringLiteral("cannot be read"));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // On a parse error the message gives the parser's text and the byte offset where it failed.
    if (document.isNull())
        fail(path,
             error.errorString() + QStringLiteral(" at offset ") + QString::number(error.offset));
    // A top-level value that is not an object gives an empty object: default paper, zero margins
    // and no blocks.
    const QJsonObject root = document.object();

    TemplateLayout layout;
    const QJsonArray paper = root.value(QLatin1String("paper")).toArray();
    // Paper is set only from exactly two numbers; otherwise the default 210×297 mm stays. Margins
    // below likewise need exactly four entries, or they stay zero.
    if (paper.size() == 2)
        layout.paper = QSizeF(paper[0].toDouble(), paper[1].toDouble());
    const QJsonArray margins = root.value(QLatin1String("margins")).toArray();
    if (margins.size() == 4)
        layout.margins = QMarginsF(margins[0].toDouble(), margins[1].toDouble(),
                                   margins[2].toDouble(), margins[3].toDouble());
    for (const QJsonValue &rule : root.value(QLatin1String("rules")).toArray())
        layout.rules.append(rule.toString());

    const LayoutReader reader(path, root.value(QLatin1String("styles")).toObject());
    // Worked example: on 297 mm paper with 10 mm top and bottom margins, this gives 277 mm.
    const double printableHeight =
        layout.paper.height() - layout.margins.top() - layout.margins.bottom();
    for (const QJsonValue &value : root.value(QLatin1String("blocks")).toArray()) {
        const QJsonObject keys = value.toObject();
        LayoutBlock block;
        block.name = keys.value(QLatin1String("name")).toString();
        // A block with no height fills the whole printable height. A bottom block 20 mm high on
        // 277 mm gets top 257.
        block.height = keys.value(QLatin1String("height")).toDouble(printableHeight);
        // A page foot is anchored to the bottom margin.
        block.top = keys.value(QLatin1String("bottom")).toBool(false)
                        ? printableHeight - block.height
                        : keys.value(QLatin1String("top")).toDouble(0);
        block.everyPage = keys.value(QLatin1String("everyPage")).toBool(false);
        block.dataset = keys.value(QLatin1String("dataset")).toString();
        // The default of one copy at offset 0 is replaced only when "copies" is given; an empty
        // array leaves the block with no copies.
        if (keys.contains(QLatin1String("copies"))) {
            block.copies.clear();
            for (const QJsonValue &offset : keys.value(QLatin1String("copies")).toArray())
                block.copies.append(offset.toDouble());
        }
        for (const QJsonValue &element : keys.value(QLatin1String("elements")).toArray())
            block.elements.append(reader.element(element.toObject()));
        layout.blocks.append(block);
    }
    return layout;
}

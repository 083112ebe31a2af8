#include "documents/RichDocument.h"

#include "documents/BoxText.h"
#include "documents/ElementPainter.h"

#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace {

// The markup's lengths are CSS pixels, 96 to the inch, or millimetres. The toolkit reads a
// millimetre as a pixel; it scales a paragraph's spacing above and below, lists and tables to
// the device, but takes a paragraph's side margins and first-line indent as units of the
// document, which at the layout resolution are a 75th of a pixel: the indents the screen shows
// would vanish on paper. Millimetres are turned into pixels here, and those pixels into units
// below.
constexpr double kCssPixelsPerInch = 96;

QString millimetresAsPixels(const QString &html)
{
    static const QRegularExpression style(QStringLiteral("style\\s*=\\s*\"[^\"]*\""),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression millimetres(QStringLiteral("(\\d+(?:\\.\\d+)?)mm\\b"));
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &attribute : style.globalMatch(html)) {
        result += QStringView(html).mid(done, attribute.capturedStart() - done);
        QString text = attribute.captured();
        qsizetype at = 0;
        QRegularExpressionMatch length;
        while ((length = millimetres.match(text, at)).hasMatch()) {
            const double pixels = length.captured(1).toDouble() / 25.4 * kCssPixelsPerInch;
            const QString replacement = QString::number(pixels, 'f', 2) + QStringLiteral("px");
            text.replace(length.capturedStart(), length.capturedLength(), replacement);
            at = length.capturedStart() + replacement.size();
        }
        result += text;
        done = attribute.capturedEnd();
    }
    result += QStringView(html).mid(done);
    return result;
}

void scaleHorizontalLengths(QTextDocument &document, double unitsPerPixel)
{
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setLeftMargin(format.leftMargin() * unitsPerPixel);
        format.setRightMargin(format.rightMargin() * unitsPerPixel);
        format.setTextIndent(format.textIndent() * unitsPerPixel);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
}

void indentJustifiedParagraphs(QTextDocument &document, double indent)
{
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!(block.blockFormat().alignment() & Qt::AlignJustify))
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.setTextIndent(indent);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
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

constexpr double kPageEdgeSlack = 1; // a unit: 1/7200 inch

// The page a block's line stands on; -1 for a block without lines. Asking for the block's box
// lays the document out up to it.
int pageOfLine(const QTextDocument &document, const QTextBlock &block, int line)
{
    const QRectF box = document.documentLayout()->blockBoundingRect(block);
    const int lines = block.layout()->lineCount();
    if (lines == 0)
        return -1;
    const double top = box.top() + block.layout()->lineAt(line < 0 ? lines - 1 : line).y();
    // The layout places a page's first line in fixed point, a hair above the page's edge.
    return int((top + kPageEdgeSlack) / document.pageSize().height());
}

// A heading never stands alone at a page's foot: when the text it heads starts on the next
// page, the heading goes there with it. The layout follows each change before the next
// heading is looked at; only the few headings that move cost a layout of their own.
void keepHeadingsWithTheirText(QTextDocument &document)
{
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlock next = block.next();
        // A table's header cells are bold and centred too; its rows are kept apart.
        if (!next.isValid() || QTextCursor(block).currentTable() || !isHeading(block))
            continue;
        const int headingPage = pageOfLine(document, block, -1);
        const int textPage = pageOfLine(document, next, 0);
        if (headingPage < 0 || textPage <= headingPage)
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
        // A changed block alone is laid out again from where its page began, which keeps the
        // old break; the whole document is, when its pages are set anew.
        document.setPageSize(document.pageSize());
    }
}

} // namespace

double richDocumentMmPerUnit()
{
    return 1 / BoxText::layoutPixelsPerMm();
}

std::unique_ptr<QTextDocument> makeRichDocument(const QString &html, const TextStyle &style,
                                                double firstLineIndentMm, double widthMm,
                                                double pageHeightMm)
{
    const double unitsPerMm = BoxText::layoutPixelsPerMm();
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(const_cast<QPaintDevice *>(BoxText::layoutDevice()));
    document->setUseDesignMetrics(true);
    document->setDocumentMargin(0);
    // A paragraph's spacing is what its markup gives it, not the toolkit's default.
    document->setDefaultStyleSheet(QStringLiteral("p { margin-top: 0; margin-bottom: 0; }"));
    document->setDefaultFont(ElementPainter::fontFor(style, BoxText::layoutDevice()));
    QTextOption option(style.alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document->setDefaultTextOption(option);
    document->setHtml(millimetresAsPixels(html));
    const double unitsPerPixel = BoxText::layoutPixelsPerMm() * 25.4 / kCssPixelsPerInch;
    scaleHorizontalLengths(*document, unitsPerPixel);
    if (firstLineIndentMm > 0)
        indentJustifiedParagraphs(*document, firstLineIndentMm * unitsPerMm);
    if (pageHeightMm > 0) {
        document->setPageSize(QSizeF(widthMm * unitsPerMm, pageHeightMm * unitsPerMm));
        keepHeadingsWithTheirText(*document);
    } else {
        document->setTextWidth(widthMm * unitsPerMm);
    }
    return document;
}

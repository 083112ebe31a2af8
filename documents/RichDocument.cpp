#include "documents/RichDocument.h"

#include "documents/BoxText.h"
#include "documents/ElementPainter.h"

#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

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
        // Most paragraphs have no indent; setting a format is costly inside a large table.
        if (format.leftMargin() == 0 && format.rightMargin() == 0 && format.textIndent() == 0)
            continue;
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

} // namespace

double richDocumentMmPerUnit()
{
    return 1 / BoxText::layoutPixelsPerMm();
}

std::unique_ptr<QTextDocument> makeRichDocument(const QString &html, const TextStyle &style,
                                                double firstLineIndentMm, double widthMm)
{
    const double unitsPerMm = BoxText::layoutPixelsPerMm();
    auto document = std::make_unique<QTextDocument>();
    // The text is read and its formats set before the document has a layout: with one, every
    // format set would lay the document out again.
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
    document->documentLayout()->setPaintDevice(const_cast<QPaintDevice *>(BoxText::layoutDevice()));
    document->setTextWidth(widthMm * unitsPerMm);
    return document;
}

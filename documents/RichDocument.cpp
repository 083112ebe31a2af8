#include "documents/RichDocument.h"

#include "documents/BoxText.h"
#include "documents/ElementPainter.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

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
    document->setHtml(html);
    if (firstLineIndentMm > 0)
        indentJustifiedParagraphs(*document, firstLineIndentMm * unitsPerMm);
    if (pageHeightMm > 0)
        document->setPageSize(QSizeF(widthMm * unitsPerMm, pageHeightMm * unitsPerMm));
    else
        document->setTextWidth(widthMm * unitsPerMm);
    return document;
}

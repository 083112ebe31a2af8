/*
 * Paints each kind of template element from its millimetre rectangle, scaled to device pixels by
 * the device's logical DPI; frames come first, contents inside them, with data placeholders
 * expanded before text is drawn. The static helpers hold the shared rules for fonts, line breaks,
 * markup escaping and the text gap, and are used outside this class too.
 */
#include "documents/ElementPainter.h"

#include "documents/BoxText.h"
#include "documents/Ean13Symbol.h"
#include "documents/ReportSources.h"
#include "documents/RichDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>

namespace {

// The layout was drawn in pixels of 1/96 inch; text keeps two of them to its frame
// horizontally and one vertically.
constexpr double kLayoutUnitMm = 25.4 / 96;
// At 96 dpi the gaps are 2 and 1 device pixels, about 0.53 mm and 0.26 mm.
constexpr double kGapX = 2 * kLayoutUnitMm;
constexpr double kGapY = 1 * kLayoutUnitMm;

} // namespace

QString ElementPainter::escapeMarkup(const QString &text)
{
    // Line breaks are unified before escaping and turned into <br/> after it, so the tag itself is
    // never escaped.
    return ElementPainter::withLineBreaks(text).toHtmlEscaped().replace(QLatin1Char('\n'),
                                                                        QLatin1String("<br/>"));
}

ElementPainter::ElementPainter(QPainter &painter, const ReportSources &data)
    : m_painter(painter)
    , m_data(data)
    , m_scale(pixelsPerMm(painter.device()))
{}

double ElementPainter::pixelsPerMm(const QPaintDevice *device)
{
    // Only the horizontal DPI is used, for both axes; e.g. 300 dpi gives 300/25.4, about 11.8
    // pixels a millimetre.
    return device->logicalDpiX() / 25.4;
}

QFont ElementPainter::fontFor(const TextStyle &style, const QPaintDevice *device)
{
    QFont font(style.family);
    font.setPointSizeF(style.pointSize);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    QFont onDevice(font, device);
    if (style.letterSpacing != 0) {
        // letterSpacing is in layout pixels of 1/96 inch; e.g. 1 at 300 dpi wants 3.125 device
        // pixels, divided by what one spacing unit really becomes on this device.
        const double wanted = style.letterSpacing * device->logicalDpiX() / 96.0;
        onDevice.setLetterSpacing(QFont::AbsoluteSpacing, wanted / spacingScale(onDevice, device));
    }
    return onDevice;
}

// Qt scales absolute letter spacing from the screen's resolution to the device's, and the
// screen differs between platforms; measure what one unit becomes on this device.
double ElementPainter::spacingScale(const QFont &font, const QPaintDevice *device)
{
    // A large probe keeps rounding small; e.g. a widening of 200 pixels gives a scale of 2. No
    // widening at all falls back to 1, leaving the spacing as asked.
    constexpr double kProbe = 100;
    QFont spaced(font);
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, kProbe);
    const QString probe = QStringLiteral("x");
    const double delta = QFontMetricsF(spaced, device).horizontalAdvance(probe)
                         - QFontMetricsF(font, device).horizontalAdvance(probe);
    return delta > 0 ? delta / kProbe : 1.0;
}

QRectF ElementPainter::innerRect(const QRectF &rect)
{
    return rect.adjusted(kGapX, kGapY, -kGapX, -kGapY);
}

QString ElementPainter::withLineBreaks(const QString &text)
{
    // QPainter breaks lines at LF only and shows a lone CR as a space.
    QString broken = text;
    // CR LF is replaced first, or its CR would become a second break.
    broken.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    broken.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return broken;
}

bool ElementPainter::hasItalicFace(const QFont &font)
{
    // QFontInfo gives the family the font actually resolved to, which may differ from the one
    // asked for; the italic face is looked for among that family's styles.
    const QString family = QFontInfo(font).family();
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.begin(), styles.end(), [&family](const QString &style) {
        return QFontDatabase::italic(family, style);
    });
}

QRectF ElementPainter::toPixels(const QRectF &mm) const
{
    return QRectF(mm.x() * m_scale, mm.y() * m_scale, mm.width() * m_scale, mm.height() * m_scale);
}

void ElementPainter::paint(const LayoutElement &element, const QRectF &rect)
{
    const QRectF px = toPixels(rect);
    switch (element.kind) {
    case ElementKind::Text:
        paintFrame(element.frame, px);
        // A text that grows is painted unclipped, so it may run past its box.
        paintText(m_data.expand(element.content), element.text, px, element.rotation,
                  !element.grows);
        break;
    case ElementKind::Rich:
        paintFrame(element.frame, px);
        paintRich(element, px);
        break;
    case ElementKind::Rect:
        paintFrame(element.frame, px);
        break;
    case ElementKind::Line:
        paintLine(element, px);
        break;
    case ElementKind::Picture:
        paintPicture(element, px);
        break;
    case ElementKind::Barcode:
        // The variable's value is painted as it stands; any rotation but 90 paints upright, and a
        // value that is not 13 digits paints nothing.
        paintEan13(m_painter, px, m_data.variable(element.content), element.module * m_scale,
                   element.rotation == 90);
        break;
    case ElementKind::LetterBoxes:
        // Letter boxes and tables get the millimetre rectangle, as they place their parts in
        // millimetres and scale each one.
        paintLetterBoxes(element, rect);
        break;
    case ElementKind::Table:
        paintTable(element, rect);
        break;
    }
}

void ElementPainter::paintFrame(const FrameStyle &frame, const QRectF &px)
{
    if (frame.fill.isValid())
        m_painter.fillRect(px, frame.fill);
    if (frame.sides.isEmpty())
        return;
    // sides holds the letters L, T, R and B; FlatCap keeps each line within its side's length.
    QPen pen(frame.color, frame.width * m_scale, frame.penStyle, Qt::FlatCap);
    m_painter.setPen(pen);
    if (frame.sides.contains(QLatin1Char('L')))
        m_painter.drawLine(px.topLeft(), px.bottomLeft());
    if (frame.sides.contains(QLatin1Char('T')))
        m_painter.drawLine(px.topLeft(), px.topRight());
    if (frame.sides.contains(QLatin1Char('R')))
        m_painter.drawLine(px.topRight(), px.bottomRight());
    if (frame.sides.contains(QLatin1Char('B')))
        m_painter.drawLine(px.bottomLeft(), px.bottomRight());
}

QRectF ElementPainter::innerPixels(const QRectF &px) const
{
    return px.adjusted(kGapX * m_scale, kGapY * m_scale, -kGapX * m_scale, -kGapY * m_scale);
}

void ElementPainter::paintText(const QString &text, const TextStyle &style, const QRectF &px,
                               int rotation, bool clip)
{
    if (text.isEmpty())
        return;
    m_painter.save();
    m_painter.setPen(style.color);
    QRectF box = px;
    if (rotation == 90) {
        // Turned text reads from the bottom up; lay it out in the turned box.
        m_painter.translate(px.center());
        m_painter.rotate(-90);
        box = QRectF(-px.height() / 2, -px.width() / 2, px.height(), px.width());
    }
    // The text keeps its gap to the frame but may use the whole box before it is clipped.
    if (clip)
        m_painter.setClipRect(box, Qt::IntersectClip);
    const QRectF inner = innerPixels(box);
    BoxText(text, style, inner.width() / m_scale).draw(m_painter, inner);
    m_painter.restore();
}

void ElementPainter::paintRich(const LayoutElement &element, const QRectF &box)
{
    // Device pixels per document unit: pixels per millimetre times millimetres per unit.
    const double toDevice = m_scale * richDocumentMmPerUnit();
    const QRectF px = innerPixels(box);
    const std::unique_ptr<QTextDocument> document =
        makeRichDocument(m_data.expand(element.content, &escapeMarkup), element.text,
                         element.firstLineIndent, px.width() / m_scale);

    double top = px.top();
    // spare is negative when the text is taller than the box; centred or bottom-aligned text then
    // starts above the box and is clipped at its top.
    const double spare = px.height() - document->size().height() * toDevice;
    if (element.text.alignment & Qt::AlignVCenter)
        top += spare / 2;
    else if (element.text.alignment & Qt::AlignBottom)
        top += spare;

    m_painter.save();
    m_painter.setClipRect(box, Qt::IntersectClip);
    m_painter.translate(px.left(), top);
    m_painter.scale(toDevice, toDevice);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, element.text.color);
    const QRectF clip = box.translated(-px.left(), -top);
    // The clip is the box in the translated, scaled frame, so the layout skips what lies outside
    // it.
    context.clip = QRectF(clip.topLeft() / toDevice, clip.size() / toDevice);
    document->documentLayout()->draw(&m_painter, context);
    m_painter.restore();
}

void ElementPainter::paintLine(const LayoutElement &element, const QRectF &px)
{
    m_painter.setPen(QPen(element.frame.color, element.frame.width * m_scale,
                          element.frame.penStyle, Qt::FlatCap));
    // Drawn corner to corner: a rectangle of zero height gives a horizontal line, one of zero
    // width a vertical line, any other a diagonal.
    m_painter.drawLine(px.topLeft(), px.bottomRight());
}

void ElementPainter::paintPicture(const LayoutElement &element, const QRectF &px)
{
    // content names the image to load; an image that fails to load paints nothing.
    const QImage image(element.content);
    if (image.isNull())
        return;
    // e.g. a 200 by 100 image in a 50 by 50 box becomes 50 by 25, centred.
    const QSizeF fitted = QSizeF(image.size()).scaled(px.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), fitted);
    target.moveCenter(px.center());
    m_painter.save();
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_painter.drawImage(target, image);
    m_painter.restore();
}

void ElementPainter::paintLetterBoxes(const LayoutElement &element, const QRectF &mm)
{
    // Each box is the first shifted right by pitch millimetres; count 3 and pitch 5 give boxes at
    // 0, 5 and 10 mm.
    for (int i = 0; i < element.count; ++i)
        paintFrame(element.frame, toPixels(mm.translated(i * element.pitch, 0)));
}

void ElementPainter::paintTable(const LayoutElement &element, const QRectF &mm)
{
    double top = mm.top();
    for (const TableRow &row : element.rows) {
        // A hidden row takes no height: the next row moves up into its place.
        if (!row.visible)
            continue;
        double left = mm.left();
        for (int c = 0; c < element.columns.size(); ++c) {
            const QRectF cell(left, top, element.columns[c].width, row.height);
            paintFrame(element.columns[c].frame, toPixels(cell));
            // cells and cellStyles are indexed by column and must hold an entry for every column.
            paintText(m_data.expand(row.cells[c]), row.cellStyles[c], toPixels(cell), 0, true);
            left += element.columns[c].width;
        }
        top += row.height;
    }
}

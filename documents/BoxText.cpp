#include "documents/BoxText.h"

#include "documents/ElementPainter.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextOption>

namespace {

constexpr int kLayoutDpi = 7200;
// FreeType's slant for an oblique made from an upright face (about 12 degrees).
constexpr double kSyntheticSlant = 0.2126;

} // namespace

const QPaintDevice *BoxText::layoutDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(kLayoutDpi / 0.0254));
        image.setDotsPerMeterY(qRound(kLayoutDpi / 0.0254));
        return image;
    }();
    return &device;
}

double BoxText::layoutPixelsPerMm()
{
    return ElementPainter::pixelsPerMm(layoutDevice());
}

BoxText::BoxText(const QString &text, const TextStyle &style, double widthMm)
    : m_alignment(style.alignment)
    , m_lineSpacing(0)
    , m_slant(0)
{
    QFont font = ElementPainter::fontFor(style, layoutDevice());
    // Each device would make its own oblique of a face without an italic, or none at all;
    // slanting the upright face here makes it the same everywhere.
    if (style.italic && !ElementPainter::hasItalicFace(font)) {
        font.setItalic(false);
        m_slant = kSyntheticSlant;
    }
    m_lineSpacing = QFontMetricsF(font, layoutDevice()).lineSpacing();

    QTextOption option(style.alignment & Qt::AlignHorizontal_Mask);
    // A word wider than the box breaks inside it rather than run past its edge.
    option.setWrapMode(style.wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                      : QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    m_layout.setFont(font);
    m_layout.setTextOption(option);
    m_layout.setText(
        ElementPainter::withLineBreaks(text).replace(QLatin1Char('\n'), QChar::LineSeparator));
    m_layout.beginLayout();
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(widthMm * layoutPixelsPerMm());
        line.setPosition(QPointF(0, line.lineNumber() * m_lineSpacing));
    }
    m_layout.endLayout();
}

double BoxText::lineSpacingMm() const
{
    return m_lineSpacing / layoutPixelsPerMm();
}

double BoxText::naturalWidthMm() const
{
    double widest = 0;
    for (int i = 0; i < lineCount(); ++i)
        widest = qMax(widest, m_layout.lineAt(i).naturalTextWidth());
    return widest / layoutPixelsPerMm();
}

void BoxText::draw(QPainter &painter, const QRectF &box) const
{
    const double toDevice = ElementPainter::pixelsPerMm(painter.device()) / layoutPixelsPerMm();
    const QRectF inLayout(box.topLeft() / toDevice, box.size() / toDevice);
    const double spare = inLayout.height() - lineCount() * m_lineSpacing;
    double top = inLayout.top();
    if (m_alignment & Qt::AlignVCenter)
        top += spare / 2;
    else if (m_alignment & Qt::AlignBottom)
        top += spare;
    for (int i = 0; i < lineCount(); ++i) {
        const QTextLine line = m_layout.lineAt(i);
        painter.save();
        painter.scale(toDevice, toDevice);
        painter.translate(inLayout.left(), top + line.y() + line.ascent());
        painter.shear(-m_slant, 0);
        line.draw(&painter, -line.position() - QPointF(0, line.ascent()));
        painter.restore();
    }
}

bool BoxText::fits(const QString &text, const TextStyle &style, const QRectF &box)
{
    // Within rounding: a box drawn for its one line holds that line.
    constexpr double kTolerance = 0.05;
    const QRectF inner = ElementPainter::innerRect(box);
    const BoxText laidOut(text, style, inner.width());
    return laidOut.lineCount() * laidOut.lineSpacingMm() <= inner.height() + kTolerance
           && laidOut.naturalWidthMm() <= inner.width() + kTolerance;
}

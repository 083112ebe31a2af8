#include "documents/CardProof.h"

#include "documents/Ean13Reader.h"
#include "documents/PageImage.h"
#include "documents/ReportRenderer.h"
#include "documents/ReportSources.h"
#include "documents/ReportTemplate.h"

#include <QPainter>

namespace {

// The resolution of the centres' scanners.
constexpr int kScannerDpi = 300;
// Around a symbol the scanner needs its quiet zones: eleven modules before it, seven after.
constexpr double kQuietZoneMm = 4.0;

// What each of the card's symbols carries, as the candidate knows it.
QString carried(const QString &variable)
{
    if (variable == QLatin1String("BarCode12"))
        return QStringLiteral("реєстраційного номера");
    if (variable == QLatin1String("BarCode13"))
        return QStringLiteral("місця проживання");
    if (variable == QLatin1String("BarCode15"))
        return QStringLiteral("навчального закладу та дати народження");
    if (variable == QLatin1String("BarCode17"))
        return QStringLiteral("документа, категорії та поштового індексу");
    if (variable == QLatin1String("BarCode18"))
        return QStringLiteral("контактного телефону");
    return QStringLiteral("предметів і мов");
}

// What the scanner sees of an area of the page (millimetres from the paper's corner): the page
// rendered in grey at the scanner's resolution, only that area of it, so that proving the card
// holds a few small pictures instead of a whole page.
QImage scannedArea(const ReportRenderer &renderer, const QRectF &mm)
{
    const double pixelsPerMm = kScannerDpi / 25.4;
    QImage area = blankPageImage(mm.size(), kScannerDpi, QImage::Format_Grayscale8);
    QPainter painter(&area);
    preparePagePainter(painter);
    painter.translate(-mm.topLeft() * pixelsPerMm);
    renderer.paint(painter);
    return area;
}

} // namespace

QString CardProof::message() const
{
    if (!intoFoot.isEmpty())
        return QStringLiteral(
            "Заяву-реєстраційну картку не надруковано: уведені дані не вміщуються на ній, текст "
            "заходить на поле фотокартки та штрих-кодів.\nСкоротіть адресу (назву вулиці, номер "
            "будинку, номер квартири) на кроці «Адреса» і спробуйте ще раз.");
    return QStringLiteral("Заяву-реєстраційну картку не надруковано: штрих-код %1 на ній не "
                          "читається так, як його прочитає сканер регіонального центру.\n"
                          "Перевірте й виправте уведені дані і спробуйте ще раз.")
        .arg(carried(unreadable.value(0)));
}

CardProof proveCard(const ReportTemplate &card, const ReportSources &data)
{
    const TemplateLayout layout = card.prepared(data);
    const ReportRenderer renderer(layout, data);
    CardProof proof;
    proof.intoFoot = renderer.overflowing();

    const QRectF paper(QPointF(0, 0), layout.paper);
    for (const LayoutBlock &block : layout.blocks)
        for (const LayoutElement &element : block.elements) {
            if (!element.visible || element.kind != ElementKind::Barcode)
                continue;
            const QRectF mm =
                renderer.placement(element.name)
                    .adjusted(-kQuietZoneMm, -kQuietZoneMm, kQuietZoneMm, kQuietZoneMm)
                    .intersected(paper);
            const QStringList read = readEan13(scannedArea(renderer, mm));
            if (read != QStringList{data.variable(element.content)})
                proof.unreadable << element.content;
        }
    return proof;
}

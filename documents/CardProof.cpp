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

QImage scannedPage(const ReportRenderer &renderer, const QSizeF &paper)
{
    QImage page = blankPageImage(paper, kScannerDpi, QImage::Format_Grayscale8);
    QPainter painter(&page);
    preparePagePainter(painter);
    renderer.paint(painter);
    return page;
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

    const QImage page = scannedPage(renderer, layout.paper);
    const double pixelsPerMm = kScannerDpi / 25.4;
    for (const LayoutBlock &block : layout.blocks)
        for (const LayoutElement &element : block.elements) {
            if (!element.visible || element.kind != ElementKind::Barcode)
                continue;
            const QRectF mm =
                renderer.placement(element.name)
                    .adjusted(-kQuietZoneMm, -kQuietZoneMm, kQuietZoneMm, kQuietZoneMm);
            const QRect area = QRectF(mm.topLeft() * pixelsPerMm, mm.size() * pixelsPerMm)
                                   .toAlignedRect()
                                   .intersected(page.rect());
            const QStringList read = readEan13(page.copy(area));
            if (read != QStringList{data.variable(element.content)})
                proof.unreadable << element.content;
        }
    return proof;
}

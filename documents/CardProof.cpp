#include "documents/CardProof.h"

#include "documents/BoxText.h"
#include "documents/Ean13Reader.h"
#include "documents/PageImage.h"
#include "documents/ReportRenderer.h"
#include "documents/ReportSources.h"
#include "documents/ReportTemplate.h"

#include <QHash>
#include <QPainter>

namespace {

// The resolution of the centres' scanners.
constexpr int kScannerDpi = 300;
// Around a symbol the scanner needs its quiet zones: eleven modules before it, seven after.
constexpr double kQuietZoneMm = 4.0;

// Where the candidate corrects what the card shows: the field, as the candidate knows it, and
// the step it is entered on.
struct Source {
    const char *what;
    const char *step;
};

constexpr char kMainData[] = "Основні реєстраційні дані";
constexpr char kAddress[] = "Адресна та інша інформація";
constexpr char kSubjects[] = "Вибір предметів";

// The card's elements and symbols, by name, and what they show.
Source sourceOf(const QString &name)
{
    static const QHash<QString, Source> sources{
        {QStringLiteral("FullAddress"),
         {"адресу (назву вулиці, номер будинку, номер квартири)", kAddress}},
        {QStringLiteral("FullSchoolInfo"), {"навчальний заклад", kMainData}},
        {QStringLiteral("Phones"), {"номери телефону", kMainData}},
        {QStringLiteral("ConclusionNum"),
         {"номер висновку закладу охорони здоров’я (без дати та інших відомостей)", kAddress}},
        {QStringLiteral("ConclusionDate"), {"дату видачі висновку", kAddress}},
        {QStringLiteral("BirthDay"), {"дату народження", kMainData}},
        {QStringLiteral("DocTypeName"), {"тип документа", kMainData}},
        {QStringLiteral("BarCode13"), {"місце проживання", kAddress}},
        {QStringLiteral("BarCode15"), {"навчальний заклад і дату народження", kMainData}},
        {QStringLiteral("BarCode17"), {"тип документа, категорію та поштовий індекс", kMainData}},
        {QStringLiteral("BarCode18"), {"номери телефону", kMainData}},
        {QStringLiteral("BarCode19"), {"предмети та мови складання тестів", kSubjects}},
    };
    return sources.value(name, Source{nullptr, nullptr});
}

// "Перевірте X на кроці «S»", for each name that has a source, once each.
QString whereToCorrect(const QStringList &names, const char *verb)
{
    QStringList places;
    for (const QString &name : names) {
        const Source source = sourceOf(name);
        if (!source.what)
            continue;
        const QString place =
            QStringLiteral("%1 на кроці «%2»")
                .arg(QString::fromUtf8(source.what), QString::fromUtf8(source.step));
        if (!places.contains(place))
            places << place;
    }
    if (places.isEmpty())
        return QStringLiteral("Перевірте й виправте уведені дані і спробуйте ще раз.");
    return QStringLiteral("%1 %2 і спробуйте ще раз.")
        .arg(QString::fromUtf8(verb), places.join(QStringLiteral(", а також ")));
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
                   "Заяву-реєстраційну картку не надруковано: уведені дані не вміщуються на ній, "
                   "текст заходить на поле фотокартки та штрих-кодів.\n")
               + whereToCorrect(grown, "Скоротіть");
    if (!clipped.isEmpty())
        return QStringLiteral("Заяву-реєстраційну картку не надруковано: уведене не вміщується у "
                              "відведене для нього поле картки.\n")
               + whereToCorrect(clipped, "Скоротіть");
    return QStringLiteral("Заяву-реєстраційну картку не надруковано: штрих-код на ній не "
                          "читається так, як його прочитає сканер регіонального центру.\n")
           + whereToCorrect(unreadable, "Перевірте");
}

CardProof proveCard(const ReportTemplate &card, const ReportSources &data)
{
    const TemplateLayout layout = card.prepared(data);
    const ReportRenderer renderer(layout, data);
    CardProof proof;
    proof.intoFoot = renderer.overflowing();
    proof.grown = renderer.grown();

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
    // Last, as the card is read last: no box cuts off what it shows.
    proof.clipped = renderer.clipped();
    return proof;
}

bool cardBoxHolds(const QString &elementName, const QString &text)
{
    static const TemplateLayout card =
        loadTemplateLayout(QStringLiteral(":/templates/regcard.json"));
    for (const LayoutBlock &block : card.blocks)
        for (const LayoutElement &element : block.elements)
            if (element.name == elementName)
                return BoxText::fits(text, element.text, element.rect);
    return true;
}

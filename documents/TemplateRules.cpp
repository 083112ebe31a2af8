#include "documents/TemplateRules.h"

#include "data/RecordIds.h"
#include "data/TableFields.h"
#include "documents/BoxText.h"
#include "documents/ElementPainter.h"
#include "documents/ReportSources.h"

#include <QHash>

#include <cmath>

#include <stdexcept>

namespace {

using Rule = void (*)(TemplateLayout &, const ReportSources &);

void setVisible(TemplateLayout &layout, const QString &name, bool visible)
{
    if (LayoutElement *e = layout.element(name))
        e->visible = visible;
}

void setText(TemplateLayout &layout, const QString &name, const QString &text)
{
    if (LayoutElement *e = layout.element(name))
        e->content = text;
}

// The conclusion's number and date matter only to a candidate who needs special conditions.
void conclusionWithConditions(TemplateLayout &layout, const ReportSources &data)
{
    const bool shown = data.value(QStringLiteral("dsStudent"), Student::Umovi).toInt() != 0;
    for (const char *name :
         {"ConclusionNumLabel", "ConclusionNum", "ConclusionDateLabel", "ConclusionDate"})
        setVisible(layout, QString::fromLatin1(name), shown);
}

void penalInstitutionTitle(TemplateLayout &layout, const ReportSources &data)
{
    if (data.value(QStringLiteral("dsStudent"), Student::RegType).toInt()
        == RegType::PenalInstitution)
        setText(layout, QStringLiteral("Section2Title"),
                QStringLiteral("II. Відомості про установу виконання покарань"));
}

void phoneNotGiven(TemplateLayout &layout, const ReportSources &data)
{
    if (data.text(QStringLiteral("dsStudent"), Student::Phones).isEmpty())
        setText(layout, QStringLiteral("Phones"), QStringLiteral("<не вказано>"));
}

constexpr int kInventorySlots = 7;

// The height a name needs in its cell: its lines and the cell's gaps above and below.
double neededHeight(const QString &name, const TextStyle &style, double cellWidth)
{
    const QRectF inner = ElementPainter::innerRect(QRectF(0, 0, cellWidth, 100));
    const BoxText text(name, style, inner.width());
    return qMax(1, text.lineCount()) * text.lineSpacingMm() + (100 - inner.height());
}

// Fits seven documents into the rows' room: each row as high as its name needs at the name
// cells' size, or a point smaller, and what is left shared among them. False when even that
// does not fit.
bool fitSevenRows(LayoutElement &items, const QStringList &names)
{
    constexpr int kNameColumn = 1;
    const double room = items.rect.height();
    const double cellWidth = items.columns[kNameColumn].width;
    const double size = items.rows[0].cellStyles[kNameColumn].pointSize;
    for (const double tried : {size, size - 1}) {
        QVector<double> heights;
        double total = 0;
        for (int i = 0; i < kInventorySlots; ++i) {
            TextStyle style = items.rows[i].cellStyles[kNameColumn];
            style.pointSize = tried;
            heights << neededHeight(names[i], style, cellWidth);
            total += heights.last();
        }
        if (total > room)
            continue;
        for (int i = 0; i < kInventorySlots; ++i) {
            items.rows[i].height = heights[i] + (room - total) / kInventorySlots;
            items.rows[i].cellStyles[kNameColumn].pointSize = tried;
            items.rows[i].visible = true;
        }
        return true;
    }
    return false;
}

// A long document name takes one and a half rows; an odd count of them rounds every long
// row up to two; whatever grows pushes the seventh row off the form. But the inventory is what
// the post office checks the envelope against: when a seventh document goes into it, the rows
// are fitted so that all seven are named.
void inventoryRows(TemplateLayout &layout, const ReportSources &data)
{
    constexpr int kLongName = 84;
    LayoutElement *items = layout.element(QStringLiteral("Items"));
    if (!items || items->rows.size() != kInventorySlots)
        return;
    QStringList names;
    double factors[kInventorySlots];
    int longNames = 0;
    for (int i = 0; i < kInventorySlots; ++i) {
        names << data.text(QStringLiteral("fdsOther"), Other::name(i + 1));
        const bool isLong = names.last().size() > kLongName;
        factors[i] = isLong ? 1.5 : 1;
        longNames += isLong;
    }
    double total = 0;
    for (double &k : factors) {
        if (longNames % 2 == 1)
            k = std::floor(k + 0.5);
        total += k;
    }
    const bool seventhFits = total <= kInventorySlots;
    if (!seventhFits && !names.last().isEmpty() && fitSevenRows(*items, names))
        return;
    for (int i = 0; i < kInventorySlots; ++i)
        items->rows[i].height *= factors[i];
    items->rows[kInventorySlots - 1].visible = seventhFits;
}

// The control sheet lists the envelope's documents on six lines, and on a seventh when a
// seventh document goes into it.
void seventhDocumentListed(TemplateLayout &layout, const ReportSources &data)
{
    LayoutElement *body = layout.element(QStringLiteral("SheetBody"));
    if (!body || data.text(QStringLiteral("fdsOther"), Other::name(kInventorySlots)).isEmpty())
        return;
    const QString sixth = QStringLiteral("[fdsOther.name6]&nbsp;</p>");
    body->content.replace(sixth, sixth
                                     + QStringLiteral("\n<p style=\"font-size:11pt\">"
                                                      "[fdsOther.name7]&nbsp;</p>"));
}

const QHash<QString, Rule> &rules()
{
    static const QHash<QString, Rule> all{
        {QStringLiteral("ConclusionWithConditions"), conclusionWithConditions},
        {QStringLiteral("PenalInstitutionTitle"), penalInstitutionTitle},
        {QStringLiteral("PhoneNotGiven"), phoneNotGiven},
        {QStringLiteral("InventoryRows"), inventoryRows},
        {QStringLiteral("SeventhDocumentListed"), seventhDocumentListed}};
    return all;
}

} // namespace

void applyTemplateRules(TemplateLayout &layout, const ReportSources &data)
{
    for (const QString &name : layout.rules) {
        const Rule rule = rules().value(name);
        if (!rule)
            throw std::runtime_error("unknown template rule " + name.toStdString());
        rule(layout, data);
    }
}

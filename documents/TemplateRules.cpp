#include "documents/TemplateRules.h"

#include "data/RecordIds.h"
#include "data/TableFields.h"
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

// A long document name takes one and a half rows; an odd count of them rounds every long
// row up to two. Whatever grows pushes the seventh row off the form.
void inventoryRows(TemplateLayout &layout, const ReportSources &data)
{
    constexpr int kSlots = 7;
    constexpr int kLongName = 84;
    LayoutElement *items = layout.element(QStringLiteral("Items"));
    if (!items || items->rows.size() != kSlots)
        return;
    double factors[kSlots];
    int longNames = 0;
    for (int i = 0; i < kSlots; ++i) {
        const bool isLong =
            data.text(QStringLiteral("fdsOther"), Other::name(i + 1)).size() > kLongName;
        factors[i] = isLong ? 1.5 : 1;
        longNames += isLong;
    }
    double total = 0;
    for (double &k : factors) {
        if (longNames % 2 == 1)
            k = std::floor(k + 0.5);
        total += k;
    }
    for (int i = 0; i < kSlots; ++i)
        items->rows[i].height *= factors[i];
    items->rows[kSlots - 1].visible = total <= kSlots;
}

const QHash<QString, Rule> &rules()
{
    static const QHash<QString, Rule> all{
        {QStringLiteral("ConclusionWithConditions"), conclusionWithConditions},
        {QStringLiteral("PenalInstitutionTitle"), penalInstitutionTitle},
        {QStringLiteral("PhoneNotGiven"), phoneNotGiven},
        {QStringLiteral("InventoryRows"), inventoryRows}};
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

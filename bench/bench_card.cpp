#include "data/TDM.h"

#include <benchmark/benchmark.h>

namespace {

// The card preparation of the print action: the document and bulletin-language rows made
// current, then the subjects, texts and barcodes of the card.
void BM_GenerateBarCodes(benchmark::State &state)
{
    TDM dm;
    dm.openAllTables();
    const QVariantMap record{{"RegNum", "0123456789"}, {"TerPlace", "0110390901"},
                             {"RegType", 101},         {"BirthDay", QDate(1996, 5, 17)},
                             {"DocType", 1},           {"Umovi", 0},
                             {"StreetType", 1},        {"StreetName", "поштовий"},
                             {"HouseNum", "10"},       {"PostIndex", "98531"},
                             {"Phones", "0501234567"}, {"BullLang", 1}};
    for (auto it = record.cbegin(); it != record.cend(); ++it)
        dm.mdStudent.setValue(it.key(), it.value());
    dm.mdSchools.locate(QStringLiteral("EONID"), QStringLiteral("00031"));
    for (int subject : {1, 3, 5}) {
        dm.mdSubjects.locate(QStringLiteral("SubjID"), subject);
        dm.mdSubjects.edit();
        dm.mdSubjects.setValue(QStringLiteral("Checked"), 1);
        dm.mdSubjects.setValue(QStringLiteral("LangID"), subject == 1 ? 0 : 1);
        dm.mdSubjects.post();
    }
    for (auto _ : state)
        dm.PrepareRegCard();
}
BENCHMARK(BM_GenerateBarCodes)->Unit(benchmark::kMicrosecond);

} // namespace

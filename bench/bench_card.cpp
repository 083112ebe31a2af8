/*
 * Times the card preparation on a data module that is opened once and given one fixed student, an
 * establishment located by its code and three checked subjects.
 */
#include "data/TDM.h"

#include <benchmark/benchmark.h>

namespace {

// The card preparation of the print action: the document and bulletin-language rows made
// current, then the subjects, texts and barcodes of the card.
void BM_GenerateBarCodes(benchmark::State &state)
{
    TDM dm;
    dm.openAllTables();
    const QVariantMap record{
        {Student::RegNum, "0123456789"}, {Student::TerPlace, "0110390901"},
        {Student::RegType, 101},         {Student::BirthDay, QDate(1996, 5, 17)},
        {Student::DocType, 1},           {Student::Umovi, 0},
        {Student::StreetType, 1},        {Student::StreetName, "поштовий"},
        {Student::HouseNum, "10"},       {Student::PostIndex, "98531"},
        {Student::Phones, "0501234567"}, {Student::BullLang, 1}};
    for (auto it = record.cbegin(); it != record.cend(); ++it)
        dm.mdStudent.setValue(it.key(), it.value());
    dm.mdSchools.locate(Schools::EONID, QStringLiteral("00031"));
    // Each subject row is located, edited, set and posted in turn; subject 1 gets language 0, and
    // subjects 3 and 5 get 1.
    for (int subject : {1, 3, 5}) {
        dm.mdSubjects.locate(Subjects::SubjID, subject);
        dm.mdSubjects.edit();
        dm.mdSubjects.setValue(Subjects::Checked, 1);
        dm.mdSubjects.setValue(Subjects::LangID, subject == 1 ? 0 : 1);
        dm.mdSubjects.post();
    }
    // Only this loop is timed, and every pass prepares the card from the same setup.
    for (auto _ : state)
        dm.PrepareRegCard();
}
BENCHMARK(BM_GenerateBarCodes)->Unit(benchmark::kMicrosecond);

} // namespace

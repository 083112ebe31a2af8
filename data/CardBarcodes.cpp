/*
 * Builds the registration card's barcode contents. GetSelectedSubjs fills the one mdSubjLang row
 * with up to MaxSubjects subject slots and adds each slot's code to that row's BarCode text.
 * GenerateBarCodes then joins that text and fields of the current mdStudent row into six contents.
 * Each content starts with its two-digit tag, gets its EAN-13 check digit and is stored quoted as
 * a template variable. GetSelectedSubjs must therefore run before GenerateBarCodes. The helpers
 * turn free-form phone and date values into fixed-width digit runs.
 */
#include "data/Barcodes.h"
#include "data/RecordIds.h"
#include "data/TDM.h"

#include <QRegularExpression>

namespace {

// Shown as a slot's subject and language name when the slot is empty, and as the language name
// when none is chosen or found.
const QString kNoSubject = QStringLiteral("*****");

QString text(const MemTable &table, const QString &field)
{
    return table.value(field).toString();
}

// QString::right returns the whole string when count exceeds its length, so "00" + x then right(2)
// left-pads to two characters: "7" gives "07", "123" gives "23".
QString lastChars(const QString &s, int count)
{
    return s.right(count);
}

// The first telephone number of the list, as the ten digits the barcode carries.
QString phoneDigits(const QString &phones)
{
    QString p = phones.left(10);
    // For "0501234567;0441234567" the semicolon is at index 10, so p becomes "0501234567"; without
    // any semicolon p is the first ten characters.
    const qsizetype semicolon = phones.indexOf(QLatin1Char(';'));
    if (semicolon >= 5) // a ';' at position 6 or later (counting from 1) ends the first number
        p = phones.left(semicolon);
    static const QRegularExpression signedDigits(QStringLiteral("^[+-]?[0-9]+$"));
    bool fits = false;
    const qlonglong value = p.toLongLong(&fits);
    // toLongLong accepts values wider than 32 bits, so only signed 32-bit values are kept:
    // "0501234567" (501234567) passes, while "9991234567" exceeds 2147483647 and yields ten zeros.
    const bool int32 = fits && value >= -2147483648LL && value <= 2147483647LL;
    // The pattern requires the whole of p to be an optional sign and digits; a passing number is
    // left-padded to ten, "12345" giving "0000012345".
    return signedDigits.match(p).hasMatch() && int32
               ? lastChars(QStringLiteral("0000000000") + p, 10)
               : QStringLiteral("0000000000");
}

// The birth date as its day number since 30 December 1899, first five characters.
QString birthPart(const QVariant &birthDay)
{
    // An empty part leaves BarCode15 shorter; AddEan13CheckDigit then pads it to twelve digits.
    if (birthDay.isNull())
        return {};
    const qint64 days = birthDay.toDate().toJulianDay() - QDate(1899, 12, 30).toJulianDay();
    return QString::number(days).left(5);
}

} // namespace

// Walks mdSubjects from its first row and puts checked rows, in table order, into slots 1 up to
// MaxSubjects, stopping once every slot is filled; the remaining slots are then marked empty. Each
// filled slot adds its subject-language SLID to BarCode and each empty slot adds "00".
void TDM::GetSelectedSubjs()
{
    mdSubjLang.close();
    mdSubjLang.open();
    int slot = 0;
    for (mdSubjects.first(); !mdSubjects.eof() && slot < MaxSubjects; mdSubjects.next()) {
        if (mdSubjects.value(Subjects::Checked).toInt() == 0)
            continue;
        ++slot;
        mdSubjLang.edit();
        const QVariant subjId = mdSubjects.value(Subjects::SubjID);
        const int langId = mdSubjects.value(Subjects::LangID).toInt();
        mdSubjLang.setValue(SubjLang::subj(slot), subjId);
        mdSubjLang.setValue(SubjLang::subjName(slot), text(mdSubjects, Subjects::SubjName));
        QString langName = kNoSubject;
        // The language name is looked up only for subjects that let a language be chosen; other
        // subjects keep kNoSubject.
        if (mdSubjects.value(Subjects::CanSelectLang).toInt() != 0) {
            const QVariant name = mdLangs.lookup(Langs::LangID, langId, Langs::LangName);
            if (!name.isNull())
                langName = name.toString();
        }
        mdSubjLang.setValue(SubjLang::langName(slot), langName);
        // With no translation row for the subject and language, this slot adds nothing to BarCode,
        // so later slots' codes move forward.
        if (mdSubjLangTrans.locate({SubjLangTrans::SubjID, SubjLangTrans::LangID},
                                   {subjId, langId}))
            mdSubjLang.setValue(SubjLang::BarCode,
                                text(mdSubjLang, SubjLang::BarCode)
                                    + text(mdSubjLangTrans, SubjLangTrans::SLID));
        mdSubjLang.post();
    }
    // slot counts the filled slots, so the pre-increment starts at the first empty one: with two
    // checked subjects, slots 3 up to MaxSubjects are cleared.
    for (++slot; slot <= MaxSubjects; ++slot) {
        mdSubjLang.edit();
        mdSubjLang.setValue(SubjLang::subj(slot), 0);
        mdSubjLang.setValue(SubjLang::subjName(slot), kNoSubject);
        mdSubjLang.setValue(SubjLang::langName(slot), kNoSubject);
        mdSubjLang.setValue(SubjLang::BarCode, text(mdSubjLang, SubjLang::BarCode) + "00");
        mdSubjLang.post();
    }
}

void TDM::GenerateBarCodes()
{
    const MemTable &s = mdStudent;
    const QString regType = text(s, Student::RegType);
    const int category = regType.toInt();
    // Only these two categories name an establishment; all others put five zeros in its place.
    const bool withSchool =
        category == RegType::SchoolGraduate || category == RegType::PenalInstitution;
    const QString schoolPart =
        withSchool ? mdSchools.lookupAnyRow(Schools::EOID, s.value(Student::SCID), Schools::EONID)
                         .toString()
                         .left(5)
                   : QStringLiteral("00000");

    // Each content's leading two digits repeat the number in its variable's name, and the template
    // reads them back by that name.
    const QString contents[][2] = {
        {QStringLiteral("BarCode12"), QStringLiteral("12") + text(s, Student::RegNum)},
        {QStringLiteral("BarCode13"), QStringLiteral("13") + text(s, Student::TerPlace)},
        {QStringLiteral("BarCode19"),
         QStringLiteral("19") + text(mdSubjLang, SubjLang::BarCode)
             + lastChars(QStringLiteral("00") + text(s, Student::BullLang), 2)},
        {QStringLiteral("BarCode15"),
         QStringLiteral("15") + schoolPart + birthPart(s.value(Student::BirthDay))},
        {QStringLiteral("BarCode17"),
         QStringLiteral("17") + text(s, Student::DocType) + lastChars(regType, 1)
             + text(s, Student::Umovi)
             + lastChars(QStringLiteral("00") + text(s, Student::StreetType), 2)
             + text(s, Student::PostIndex)},
        {QStringLiteral("BarCode18"), QStringLiteral("18") + phoneDigits(text(s, Student::Phones))},
    };
    // quoted marks each result as a text constant for the template engine.
    for (const auto &[name, content] : contents)
        RegCardVariables.set(name, quoted(AddEan13CheckDigit(content)));
}

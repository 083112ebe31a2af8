/*
 * Turns the values of a card's symbols into named text fields. decodeCard passes each value that
 * was read to its kind's decoder, which cuts fixed digit positions out of the thirteen digits,
 * writes them into the record through Fields and looks their codes up in the program's tables. A
 * code a table does not know, or a birth date that names no day, is added to the record's
 * problems, which begin as the page's own. intakeColumns gives the fixed order in which the intake
 * writes these fields, with the file, page and status around them.
 */
#include "intake/CardRecord.h"

#include "data/TDM.h"
#include "data/TableFields.h"
#include "intake/CardKinds.h"

#include <QDate>

namespace {

// Day 0 of the printed birth number: adding the number of days to it gives the date.
const QDate kDayZero(1899, 12, 30);
// The last day a birth date on a card of the campaign can name.
const QDate kCampaignYearEnd(2014, 12, 31);
const QString kNoSubject = QStringLiteral("00");

// Positions count from 0 over the thirteen digits. Digits 0-1 hold the kind and 12 the check
// digit, so each decoder reads within 2 to 11.
QString digits(const QString &value, int from, int count)
{
    return value.mid(from, count);
}

// Writes the card's fields and what is wrong with them.
class Fields {
public:
    Fields(CardRecord &record, const TDM &tables)
        : m_record(record)
        , m_tables(tables)
    {}

    void set(const QString &column, const QString &text) { m_record.fields[column] = text; }
    void problem(const QString &text) { m_record.problems << text; }
    const TDM &tables() const { return m_tables; }

    // The name the table gives the key; null, and the problem told, when it does not know it.
    QVariant nameOf(const MemTable &table, const QString &keyField, const QVariant &key,
                    const QString &nameField, const QString &unknown)
    {
        const QVariant name = table.lookupAnyRow(keyField, key, nameField);
        if (name.isNull())
            problem(unknown);
        return name;
    }

    // A code and, in the column after it, its name.
    void named(const QString &column, const QString &code, const MemTable &table,
               const QString &keyField, const QVariant &key, const QString &nameField,
               const QString &what)
    {
        set(column, code);
        // The problem text names the code as printed, while the lookup uses the key given, which
        // may be its number.
        const QVariant name = nameOf(table, keyField, key, nameField,
                                     QStringLiteral("невідомий код %1: %2").arg(what, code));
        // A code the table lacks leaves the Name column empty in the row, beside the code itself.
        if (!name.isNull())
            set(column + QStringLiteral("Name"), name.toString().trimmed());
    }

private:
    CardRecord &m_record;
    const TDM &m_tables;
};

void regNumOf(Fields &f, const QString &value)
{
    f.set(QStringLiteral("RegNum"), digits(value, 2, 10));
}

void placeOf(Fields &f, const QString &value)
{
    const QString place = digits(value, 2, 10);
    f.set(QStringLiteral("TerPlace"), place);
    const QVariant name = f.nameOf(f.tables().mdKOATUU, Koatuu::TerID, place, Koatuu::TerAddress,
                                   QStringLiteral("невідомий код місця проживання: %1").arg(place));
    if (!name.isNull())
        f.set(QStringLiteral("PlaceName"), name.toString());
}

void schoolAndBirthOf(Fields &f, const QString &value)
{
    const QString school = digits(value, 2, 5);
    // Five zeros mean no establishment is printed: neither field is set and no problem is told.
    if (school != QLatin1String("00000")) {
        f.set(QStringLiteral("EONID"), school);
        const QVariant name =
            f.nameOf(f.tables().mdSchools, Schools::EONID, school, Schools::EOName,
                     QStringLiteral("невідомий код навчального закладу: %1").arg(school));
        if (!name.isNull())
            f.set(QStringLiteral("SchoolName"), name.toString().simplified());
    }
    // Digits 7 to 11. birthDayText hands back the digits themselves when they name no date, so a
    // value without a dot is that case.
    const QString birth = birthDayText(digits(value, 7, 5));
    f.set(QStringLiteral("BirthDay"), birth);
    if (!birth.contains(QLatin1Char('.')))
        f.problem(QStringLiteral("дата народження не читається: %1").arg(birth));
}

void documentAndAddressOf(Fields &f, const QString &value)
{
    const TDM &t = f.tables();
    const QString docType = digits(value, 2, 1);
    f.named(QStringLiteral("DocType"), docType, t.mdDocTypes, DocTypes::DocTypeID, docType.toInt(),
            DocTypes::DocTypeName, QStringLiteral("типу документа"));
    // The card keeps the category's last digit; every category is numbered 101 to 109.
    const QString regType = QStringLiteral("10") + digits(value, 3, 1);
    // For example, a 3 at position 3 gives category 103, looked up as the number 103.
    f.named(QStringLiteral("RegType"), regType, t.mdRegTypes, RegTypes::RegTypeID, regType.toInt(),
            RegTypes::RegTypeName, QStringLiteral("категорії"));
    const QString umovi = digits(value, 4, 1);
    f.set(QStringLiteral("Umovi"), umovi);
    // Looked up only for whether the code exists: the name field asked for is the key itself, and
    // no UmoviName column is written.
    f.nameOf(t.mdUmovi, Umovi::UMID, umovi.toInt(), Umovi::UMID,
             QStringLiteral("невідомий код умов тестування: %1").arg(umovi));
    // Parsing and reprinting drops a leading zero, so 05 is stored and looked up as 5.
    const QString streetType = QString::number(digits(value, 5, 2).toInt());
    f.named(QStringLiteral("StreetType"), streetType, t.mdStreetTypes, StreetTypes::StTypeID,
            streetType.toInt(), StreetTypes::StTypeName, QStringLiteral("типу вулиці"));
    f.set(QStringLiteral("PostIndex"), digits(value, 7, 5));
}

void phoneOf(Fields &f, const QString &value)
{
    const QString phone = digits(value, 2, 10);
    // Ten zeros: the card was printed without a telephone number.
    f.set(QStringLiteral("Phone"), phone == QLatin1String("0000000000") ? QString() : phone);
}

void subjectsOf(Fields &f, const QString &value)
{
    const TDM &t = f.tables();
    // The four subject slots sit at digits 2-3, 4-5, 6-7 and 8-9. A slot holding 00 is empty and
    // adds nothing.
    for (int slot = 1; slot <= 4; ++slot) {
        const QString code = digits(value, 2 * slot, 2);
        if (code == kNoSubject)
            continue;
        const QVariant subject =
            t.mdSubjLangTrans.lookupAnyRow(SubjLangTrans::SLID, code, SubjLangTrans::SubjID);
        // An unknown code leaves the whole slot empty, its subject and its language both.
        if (subject.isNull()) {
            f.problem(QStringLiteral("невідомий код предмета та мови: %1").arg(code));
            continue;
        }
        // The same code is looked up again, this time for its language; a missing value reads as
        // 0.
        const int language =
            t.mdSubjLangTrans.lookupAnyRow(SubjLangTrans::SLID, code, SubjLangTrans::LangID)
                .toInt();
        const QString n = QString::number(slot);
        f.named(QStringLiteral("Subj") + n, subject.toString(), t.mdSubjects, Subjects::SubjID,
                subject, Subjects::SubjName, QStringLiteral("предмета"));
        // Language 0: the subject is tested in the one language it has, named by none.
        if (language != 0)
            f.named(QStringLiteral("Lang") + n, QString::number(language), t.mdLangs, Langs::LangID,
                    language, Langs::LangName, QStringLiteral("мови"));
    }
    // Digits 10-11, with the leading zero dropped as for the street type, so 07 becomes 7. The
    // code is looked up among the study languages, not in mdLangs.
    const QString bulletin = QString::number(digits(value, 10, 2).toInt());
    f.named(QStringLiteral("BullLang"), bulletin, t.mdStudyLangs, Langs::LangID, bulletin.toInt(),
            Langs::LangName, QStringLiteral("мови бюлетеня"));
}

} // namespace

const QStringList &intakeColumns()
{
    // Built once, on the first call. The list has 36 columns: File and Page first and Status last,
    // which rowOf overwrites by position.
    static const QStringList columns = [] {
        QStringList names = {"File",      "Page",        "RegNum",   "TerPlace",   "PlaceName",
                             "EONID",     "SchoolName",  "BirthDay", "DocType",    "DocTypeName",
                             "RegType",   "RegTypeName", "Umovi",    "StreetType", "StreetTypeName",
                             "PostIndex", "Phone"};
        for (int slot = 1; slot <= 4; ++slot) {
            const QString n = QString::number(slot);
            names << "Subj" + n << "Subj" + n + "Name"
                  << "Lang" + n << "Lang" + n + "Name";
        }
        names << "BullLang"
              << "BullLangName"
              << "Status";
        return names;
    }();
    return columns;
}

QString birthDayText(const QString &fiveDigits)
{
    bool number = false;
    qint64 days = fiveDigits.toLongLong(&number);
    // Anything but five digits naming a positive number, such as 00000 or a misread 12a45, comes
    // back unchanged.
    if (!number || fiveDigits.size() != 5 || days <= 0)
        return fiveDigits;
    // A day number of four digits was padded with a zero at the end: read as five digits it
    // would name a day after the campaign's year.
    if (kDayZero.addDays(days) > kCampaignYearEnd)
        days = fiveDigits.left(4).toLongLong();
    // For example, 38000 lands in 2004 and stands, while 50000 lands past 2014 and becomes 5000, a
    // day in 1913.
    return kDayZero.addDays(days).toString(QStringLiteral("dd.MM.yyyy"));
}

CardRecord decodeCard(const PageSymbols &symbols, const TDM &tables)
{
    CardRecord record;
    // The page's own problems come first, so the status lists reading troubles before decoding
    // ones.
    record.problems = symbols.problems;
    Fields f(record, tables);
    // Each kind's fields, where its symbol could be read.
    const struct {
        int kind;
        void (*decode)(Fields &, const QString &);
    } decoders[] = {{CardKinds::kRegNum, regNumOf},
                    {CardKinds::kPlace, placeOf},
                    {CardKinds::kSchoolAndBirth, schoolAndBirthOf},
                    {CardKinds::kDocumentAndAddress, documentAndAddressOf},
                    {CardKinds::kPhone, phoneOf},
                    {CardKinds::kSubjects, subjectsOf}};
    // A kind with no value (missing, ambiguous or failing its check digit) is skipped and its
    // fields stay empty. Decoders run in the order of the card's kinds, which orders the problems
    // they add.
    for (const auto &[kind, decode] : decoders)
        if (const QString value = symbols.values.value(kind); !value.isEmpty())
            decode(f, value);
    return record;
}

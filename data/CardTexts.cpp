/*
 * Composes the card's texts from the current mdStudent row and reference lookups. GetFullAddress
 * writes the printed address and the place hash back into the record. GetFullSchool writes the
 * education line chosen by registration category. InitilizeParams sets the year variable. GetOpys
 * fills mdOther with the numbered list of documents enclosed with the card.
 */
#include "data/Barcodes.h"
#include "data/Cp1251.h"
#include "data/RecordIds.h"
#include "data/TDM.h"

namespace {

QString trimmed(const MemTable &table, const QString &field)
{
    return table.value(field).toString().trimmed();
}

// "буд.10" on its own, ", буд.10" after what is already there.
void appendPart(QString &address, const QString &label, const QString &value)
{
    // An empty value adds neither its label nor a separator.
    if (value.isEmpty())
        return;
    address += (address.isEmpty() ? QString() : QStringLiteral(", ")) + label + value;
}

// Kept as UTF-8 bytes and turned into a QString with fromUtf8 where it is listed.
const char *const kEducationTranslation =
    "Переклад документа про отримання повної загальної середньої освіти державною мовою, "
    "засвідчений в установленому законодавством порядку";

} // namespace

void TDM::GetFullAddress()
{
    QString street = trimmed(mdStudent, Student::StreetName);
    // Only the first letter is raised; the rest of the name is kept as typed.
    if (!street.isEmpty())
        street[0] = street[0].toUpper();
    const int streetType = mdStudent.value(Student::StreetType).toInt();

    QString address;
    // Street type 0, or an absent type that toInt reads as 0, leaves the street name out of the
    // printed address, though it still enters the hash below.
    if (streetType != 0)
        address =
            mdStreetTypes.lookupAnyRow(StreetTypes::StTypeID, streetType, StreetTypes::StTypeShort)
                .toString()
            + QLatin1Char(' ') + street;
    const QString house = trimmed(mdStudent, Student::HouseNum);
    const QString flat = trimmed(mdStudent, Student::FlatNum);
    appendPart(address, QStringLiteral("буд."), house);
    appendPart(address, QStringLiteral("кв."), flat);

    const QString territory =
        mdKOATUU.lookupAnyRow(Koatuu::TerID, mdStudent.value(Student::TerPlace), Koatuu::TerAddress)
            .toString();
    // The territory is always included; with house and flat it reads like "<type> <street>,
    // буд.10, кв.5, <territory>".
    address = address.isEmpty() ? territory : address + QStringLiteral(", ") + territory;
    const QVariant postIndex = mdStudent.value(Student::PostIndex);
    // Without a postal code the address is left empty rather than printed half-made.
    address =
        postIndex.isNull() ? QString() : address + QStringLiteral(", ") + postIndex.toString();
    mdStudent.setValue(Student::FullAddress, address);

    // The hash covers street, house and flat joined with no separator, in the 1251 code page. A
    // 32-bit value has at most ten decimal digits, so the padding and right(10) always give
    // exactly ten.
    const quint32 hash = TextHash(toCp1251(street + house + flat));
    mdStudent.setValue(Student::PlaceHash,
                       (QStringLiteral("0000000000") + QString::number(hash)).right(10));
}

void TDM::GetFullSchool()
{
    QString info;
    // For categories not listed, FullSchoolInfo is left as it was rather than cleared.
    switch (mdStudent.value(Student::RegType).toInt()) {
    case RegType::SchoolGraduate:
    case RegType::PenalInstitution:
        info =
            mdSchools.lookupAnyRow(Schools::EOID, mdStudent.value(Student::SCID), Schools::FullInfo)
                .toString();
        break;
    case RegType::VocationalGraduate:
        info = QStringLiteral("Закінчую професійно-технічний навчальний заклад у %1 році.")
                   .arg(RegYear);
        break;
    case RegType::CollegeGraduate:
        info = QStringLiteral("Закінчую вищий навчальний заклад I-II рівнів акредитації у %1 році.")
                   .arg(RegYear);
        break;
    case RegType::ForeignGraduate:
        info = QStringLiteral("Закінчую закордонний навчальний заклад у %1 році").arg(RegYear);
        break;
    case RegType::EarlierGraduate:
        info = QStringLiteral("Повну загальну середню освіту здобув раніше");
        break;
    default:
        return;
    }
    mdStudent.setValue(Student::FullSchoolInfo, info);
}

void TDM::InitilizeParams()
{
    // Quoted, so the template reads the year as a text constant.
    RegCardVariables.set(QStringLiteral("Year"), quoted(RegYear));
}

void TDM::GetOpys()
{
    const QVariant docType = mdStudent.value(Student::DocType);
    const QVariant docTranslation =
        mdDocTypes.lookup(DocTypes::DocTypeID, docType, DocTypes::DocTypeTranslate);

    QVector<QVariant> names;
    // The second entry is the document type's other-document name, which the lookup may return as
    // null.
    names << QStringLiteral("Заява-реєстраційна картка")
          << mdDocTypes.lookup(DocTypes::DocTypeID, docType, DocTypes::DocTypeOther);
    switch (mdStudent.value(Student::RegType).toInt()) {
    case RegType::SchoolGraduate:
    case RegType::VocationalGraduate:
    case RegType::CollegeGraduate:
    case RegType::ForeignGraduate:
        names << QStringLiteral("Довідка з навчального закладу");
        break;
    case RegType::PenalInstitution:
        names << QStringLiteral("Довідка з пенітенціарної установи");
        break;
    case RegType::EarlierGraduate:
        names << QStringLiteral("Копія атестата");
        break;
    default:
        // An unknown category still takes a line, with empty text, so the entries after it keep
        // their numbers.
        names << QString();
        break;
    }
    if (mdStudent.value(Student::Umovi).toInt() > 0)
        names << QStringLiteral("Висновок закладу охорони здоров'я");
    const int translate = mdStudent.value(Student::Translate).toInt();
    // Translate 1 adds the identity document's translation, 2 the education translation, and 3
    // both.
    if (translate == 1 || translate == 3)
        names << docTranslation;
    if (translate == 2 || translate == 3)
        names << QString::fromUtf8(kEducationTranslation);
    if (!IsUaCitizen)
        names << QStringLiteral("Копія документа, що підтверджує законність перебування в Україні");

    // At most seven names can arise: two fixed, one category, one health conclusion, two
    // translations and one residence document. Lines past the list get null number and name, so
    // values left from an earlier record are cleared.
    mdOther.close();
    mdOther.open();
    mdOther.edit();
    for (int line = 1; line <= 7; ++line) {
        const bool used = line <= names.size();
        mdOther.setValue(Other::n(line), used ? QVariant(QString::number(line)) : QVariant());
        mdOther.setValue(Other::name(line), used ? names[line - 1] : QVariant());
    }
    mdOther.post();
}

#include "data/Barcodes.h"
#include "data/Cp1251.h"
#include "data/RecordIds.h"
#include "data/TDM.h"

namespace {

QString trimmed(const MemTable &table, const char *field)
{
    return table.value(QString::fromLatin1(field)).toString().trimmed();
}

// "буд.10" on its own, ", буд.10" after what is already there.
void appendPart(QString &address, const QString &label, const QString &value)
{
    if (value.isEmpty())
        return;
    address += (address.isEmpty() ? QString() : QStringLiteral(", ")) + label + value;
}

const char *const kEducationTranslation =
    "Переклад документа про отримання повної загальної середньої освіти державною мовою, "
    "засвідчений в установленому законодавством порядку";

} // namespace

void TDM::GetFullAddress()
{
    QString street = trimmed(mdStudent, "StreetName");
    if (!street.isEmpty())
        street[0] = street[0].toUpper();
    const int streetType = mdStudent.value(QStringLiteral("StreetType")).toInt();

    QString address;
    if (streetType != 0)
        address =
            mdStreetTypes
                .lookupAnyRow(QStringLiteral("StTypeID"), streetType, QStringLiteral("StTypeShort"))
                .toString()
            + QLatin1Char(' ') + street;
    const QString house = trimmed(mdStudent, "HouseNum");
    const QString flat = trimmed(mdStudent, "FlatNum");
    appendPart(address, QStringLiteral("буд."), house);
    appendPart(address, QStringLiteral("кв."), flat);

    const QString territory =
        mdKOATUU
            .lookupAnyRow(QStringLiteral("TerID"), mdStudent.value(QStringLiteral("TerPlace")),
                          QStringLiteral("TerAddress"))
            .toString();
    address = address.isEmpty() ? territory : address + QStringLiteral(", ") + territory;
    const QVariant postIndex = mdStudent.value(QStringLiteral("PostIndex"));
    // Without a postal code the address is left empty rather than printed half-made.
    address =
        postIndex.isNull() ? QString() : address + QStringLiteral(", ") + postIndex.toString();
    mdStudent.setValue(QStringLiteral("FullAddress"), address);

    const quint32 hash = TextHash(toCp1251(street + house + flat));
    mdStudent.setValue(QStringLiteral("PlaceHash"),
                       (QStringLiteral("0000000000") + QString::number(hash)).right(10));
}

void TDM::GetFullSchool()
{
    QString info;
    switch (mdStudent.value(QStringLiteral("RegType")).toInt()) {
    case RegType::SchoolGraduate:
    case RegType::PenalInstitution:
        info = mdSchools
                   .lookupAnyRow(QStringLiteral("EOID"), mdStudent.value(QStringLiteral("SCID")),
                                 QStringLiteral("FullInfo"))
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
    mdStudent.setValue(QStringLiteral("FullSchoolInfo"), info);
}

void TDM::InitilizeParams()
{
    RegCardVariables.set(QStringLiteral("Year"), quoted(RegYear));
}

void TDM::GetOpys()
{
    const QVariant docType = mdStudent.value(QStringLiteral("DocType"));
    const QVariant docTranslation =
        mdDocTypes.lookup(QStringLiteral("DocTypeID"), docType, QStringLiteral("DocTypeTranslate"));

    QVector<QVariant> names;
    names << QStringLiteral("Заява-реєстраційна картка")
          << mdDocTypes.lookup(QStringLiteral("DocTypeID"), docType,
                               QStringLiteral("DocTypeOther"));
    switch (mdStudent.value(QStringLiteral("RegType")).toInt()) {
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
        names << QString();
        break;
    }
    if (mdStudent.value(QStringLiteral("Umovi")).toInt() > 0)
        names << QStringLiteral("Висновок закладу охорони здоров'я");
    const int translate = mdStudent.value(QStringLiteral("Translate")).toInt();
    if (translate == 1 || translate == 3)
        names << docTranslation;
    if (translate == 2 || translate == 3)
        names << QString::fromUtf8(kEducationTranslation);
    if (!IsUaCitizen)
        names << QStringLiteral("Копія документа, що підтверджує законність перебування в Україні");

    mdOther.close();
    mdOther.open();
    mdOther.edit();
    for (int line = 1; line <= 7; ++line) {
        const bool used = line <= names.size();
        mdOther.setValue(QStringLiteral("n%1").arg(line),
                         used ? QVariant(QString::number(line)) : QVariant());
        mdOther.setValue(QStringLiteral("name%1").arg(line), used ? names[line - 1] : QVariant());
    }
    mdOther.post();
}

#include "data/TableSchemas.h"

namespace {

FieldDef integer(const char *name)
{
    return {QString::fromLatin1(name), FieldType::Integer, 0};
}
FieldDef string(const char *name, int size)
{
    return {QString::fromLatin1(name), FieldType::String, size};
}
FieldDef date(const char *name)
{
    return {QString::fromLatin1(name), FieldType::Date, 0};
}
FieldDef guid(const char *name)
{
    return {QString::fromLatin1(name), FieldType::Guid, 38};
}
FieldDef blob(const char *name)
{
    return {QString::fromLatin1(name), FieldType::Blob, 0};
}

} // namespace

namespace TableSchemas {

QVector<FieldDef> student()
{
    return {guid("STID"),
            string("LastName", 50),
            string("FirstName", 50),
            string("MiddleName", 50),
            date("BirthDay"),
            integer("DocType"),
            string("DocSeria", 20),
            string("DocNumber", 20),
            integer("RegType"),
            guid("SCID"),
            string("Phones", 26),
            string("PostIndex", 5),
            string("TerPlace", 10),
            integer("StreetType"),
            string("StreetName", 50),
            string("HouseNum", 20),
            string("FlatNum", 10),
            integer("Umovi"),
            string("ConclusionNum", 50),
            date("ConclusionDate"),
            string("RegNum", 10),
            string("FullAddress", 255),
            string("GradYear", 4),
            string("FullSchoolInfo", 400),
            string("PlaceHash", 10),
            integer("Translate"),
            integer("BullLang")};
}

QVector<FieldDef> process()
{
    return {integer("PageTag"),      string("ParentTag", 20), string("PageName", 50),
            string("PageDesc", 255), integer("ImageIdx"),     blob("RTF")};
}

QVector<FieldDef> kadoState()
{
    return {integer("PageTag"), string("RecName", 50), string("RecDesc", 255), blob("RTF")};
}

QVector<FieldDef> regions()
{
    return {string("RegID", 2), string("RegName", 50), integer("RCID")};
}

QVector<FieldDef> koatuu()
{
    return {string("TerID", 10), string("ParentID", 10),    string("TerName", 100),
            integer("TerType"),  string("TerAddress", 255), string("RegID", 2),
            integer("RCID"),     string("TerMask", 10)};
}

QVector<FieldDef> schools()
{
    return {guid("EOID"),
            string("EONID", 5),
            string("EOName", 255),
            string("TerPlace", 10),
            string("TerAddress", 255),
            integer("StreetType"),
            string("StreetName", 150),
            string("HouseNum", 15),
            string("PostIndex", 5),
            integer("EOType"),
            integer("IsPrison"),
            {QStringLiteral("FullInfo"), FieldType::String, 400, true}};
}

QVector<FieldDef> eoTypes()
{
    return {integer("EOTypeID"), string("EOTypeName", 100), integer("EOClass"),
            string("EOTypeShort", 50)};
}

QVector<FieldDef> docTypes()
{
    return {integer("DocTypeID"), string("DocTypeName", 50), string("DocTypeShort", 20),
            string("DocTypeOther", 50), string("DocTypeTranslate", 150)};
}

QVector<FieldDef> streetTypes()
{
    return {integer("StTypeID"), string("StTypeName", 20), string("StTypeShort", 20)};
}

QVector<FieldDef> regTypes()
{
    return {integer("RegTypeID"),       string("RegTypeName", 150), string("RegTypeShort", 150),
            string("RegTypeDesc", 255), integer("MajorSession"),    string("SessionName", 150),
            integer("IsPrison"),        integer("SelectObject"),    integer("HaveDoc")};
}

QVector<FieldDef> subjects()
{
    return {integer("SubjID"),  string("SubjName", 50), string("SubjNameR", 50), integer("LangID"),
            integer("Checked"), integer("PayType"),     integer("CanSelectLang")};
}

QVector<FieldDef> langs(int nameSize)
{
    return {integer("LangID"), string("LangName", nameSize), string("LangOru", 20),
            string("LangShort", 20)};
}

QVector<FieldDef> subjLangTrans()
{
    return {string("SLID", 2), integer("SubjID"), integer("LangID")};
}

QVector<FieldDef> umovi()
{
    return {integer("UMID"), string("Desc", 150)};
}

QVector<FieldDef> regCenters()
{
    return {integer("RCID"),
            string("RCName", 255),
            string("RCNameR", 255),
            string("RCShort", 50),
            string("RCShortR", 50),
            string("PostIndex", 5),
            string("PlaceAddress", 255),
            string("TerAddress", 255),
            string("WebSite", 100),
            string("EMail", 50),
            string("Phone", 50),
            string("RFIO", 150),
            string("RPhones", 50),
            string("Boss", 150),
            string("BossD", 150)};
}

QVector<FieldDef> subjLang()
{
    QVector<FieldDef> fields;
    for (int slot = 1; slot <= 5; ++slot) {
        fields.append({QStringLiteral("Subj%1").arg(slot), FieldType::Integer, 0});
        fields.append({QStringLiteral("Subj%1Name").arg(slot), FieldType::String, 50});
        fields.append({QStringLiteral("Lang%1Name").arg(slot), FieldType::String, 50});
    }
    fields.append(string("BarCode", 10));
    return fields;
}

QVector<FieldDef> other()
{
    QVector<FieldDef> fields;
    for (int line = 1; line <= 7; ++line) {
        fields.append({QStringLiteral("n%1").arg(line), FieldType::String, 1});
        fields.append({QStringLiteral("name%1").arg(line), FieldType::String, 150});
        fields.append(
            {QStringLiteral("count%1").arg(line), FieldType::String, line == 3 ? 50 : 10});
        fields.append(
            {QStringLiteral("value%1").arg(line), FieldType::String, line == 3 ? 20 : 10});
    }
    fields.append(integer("TotalCount"));
    fields.append(string("TotalValue", 10));
    return fields;
}

} // namespace TableSchemas

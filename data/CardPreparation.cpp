// The card's preparation and the rows the address step makes current for the documents.
#include "data/TDM.h"

void TDM::PrepareRegCard()
{
    // Every row the card prints is found again from the record's keys, whatever the steps and
    // pickers left the tables standing on.
    LocateRegCenter();
    LocateUmovi();
    mdDocTypes.locate(QStringLiteral("DocTypeID"), mdStudent.value(QStringLiteral("DocType")));
    mdStudyLangs.locate(QStringLiteral("LangID"), mdStudent.value(QStringLiteral("BullLang")));
    GetSelectedSubjs();
    GetFullAddress();
    GetFullSchool();
    GenerateBarCodes();
    InitilizeParams();
}

bool TDM::LocateRegCenter()
{
    const QString region = mdStudent.value(QStringLiteral("TerPlace")).toString().left(2);
    const QVariant centre =
        mdRegions.lookup(QStringLiteral("RegID"), region, QStringLiteral("RCID"));
    return !centre.isNull() && mdRegCenters.locate(QStringLiteral("RCID"), centre);
}

void TDM::LocateUmovi()
{
    mdUmovi.locate(QStringLiteral("UMID"), mdStudent.value(QStringLiteral("Umovi")));
}

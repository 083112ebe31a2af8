// The card's preparation and the rows the address step makes current for the documents.
#include "data/TDM.h"

void TDM::PrepareRegCard()
{
    // Every row the card prints is found again from the record's keys, whatever the steps and
    // pickers left the tables standing on.
    LocateRegCenter();
    LocateUmovi();
    mdDocTypes.locate(DocTypes::DocTypeID, mdStudent.value(Student::DocType));
    mdStudyLangs.locate(Langs::LangID, mdStudent.value(Student::BullLang));
    GetSelectedSubjs();
    GetFullAddress();
    GetFullSchool();
    GenerateBarCodes();
    InitilizeParams();
}

bool TDM::LocateRegCenter()
{
    const QString region = mdStudent.value(Student::TerPlace).toString().left(2);
    const QVariant centre = mdRegions.lookup(Regions::RegID, region, Regions::RCID);
    return !centre.isNull() && mdRegCenters.locate(RegCenters::RCID, centre);
}

void TDM::LocateUmovi()
{
    mdUmovi.locate(Umovi::UMID, mdStudent.value(Student::Umovi));
}

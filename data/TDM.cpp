/*
 * Constructs the data module. Each memory table is created with its schema, and reference content
 * is attached to all of them except mdStudent, mdSubjLang and mdOther. The constructor then adds
 * indexes, installs the filters and sets up the wait indicator. Tables are opened later:
 * openAllTables opens the two large tables and then openRecordAndSmallTables, which first makes
 * the single candidate record. The module also answers whether a territory is a district city and
 * copies an establishment's address into the record.
 */
#include "data/TDM.h"

#include "data/DistrictCities.h"

#include "data/TableContent.h"
#include "data/TableSchemas.h"
#include "platform/DateFormat.h"

#include <QCoreApplication>

TDM::TDM(int prisonEdition, QObject *parent)
    : QObject(parent)
    , mdStudent(QStringLiteral("mdStudent"), TableSchemas::student(), this)
    , mdProcess(QStringLiteral("mdProcess"), TableSchemas::process(), this)
    , mdKADOState(QStringLiteral("mdKADOState"), TableSchemas::kadoState(), this)
    , mdRegions(QStringLiteral("mdRegions"), TableSchemas::regions(), this)
    , mdKOATUU(QStringLiteral("mdKOATUU"), TableSchemas::koatuu(), this)
    , mdSchools(QStringLiteral("mdSchools"), TableSchemas::schools(), this)
    , mdEOTypes(QStringLiteral("mdEOTypes"), TableSchemas::eoTypes(), this)
    , mdDocTypes(QStringLiteral("mdDocTypes"), TableSchemas::docTypes(), this)
    , mdStreetTypes(QStringLiteral("mdStreetTypes"), TableSchemas::streetTypes(), this)
    , mdRegTypes(QStringLiteral("mdRegTypes"), TableSchemas::regTypes(), this)
    , mdSubjects(QStringLiteral("mdSubjects"), TableSchemas::subjects(), this)
    , mdLangs(QStringLiteral("mdLangs"), TableSchemas::langs(40), this)
    , mdLangsLitW(QStringLiteral("mdLangsLitW"), TableSchemas::langs(40), this)
    , mdStudyLangs(QStringLiteral("mdStudyLangs"), TableSchemas::langs(50), this)
    , mdSubjLangTrans(QStringLiteral("mdSubjLangTrans"), TableSchemas::subjLangTrans(), this)
    , mdUmovi(QStringLiteral("mdUmovi"), TableSchemas::umovi(), this)
    , mdRegCenters(QStringLiteral("mdRegCenters"), TableSchemas::regCenters(), this)
    , mdSubjLang(QStringLiteral("mdSubjLang"), TableSchemas::subjLang(), this)
    , mdOther(QStringLiteral("mdOther"), TableSchemas::other(), this)
    , dsProcess(mdProcess)
    , PrisonEdition(prisonEdition)
    , DistrictCities(districtCityCodes().join(QString()))
{
    TableContent::attach(mdProcess, QStringLiteral("process"));
    TableContent::attach(mdKADOState, QStringLiteral("kadostate"));
    TableContent::attach(mdRegions, QStringLiteral("regions"));
    TableContent::attach(mdKOATUU, QStringLiteral("koatuu"));
    TableContent::attach(mdSchools, QStringLiteral("schools"));
    TableContent::attach(mdEOTypes, QStringLiteral("eotypes"));
    TableContent::attach(mdDocTypes, QStringLiteral("doctypes"));
    TableContent::attach(mdStreetTypes, QStringLiteral("streettypes"));
    TableContent::attach(mdRegTypes, QStringLiteral("regtypes"));
    TableContent::attach(mdSubjects, QStringLiteral("subjects"));
    TableContent::attach(mdLangs, QStringLiteral("langs"));
    TableContent::attach(mdLangsLitW, QStringLiteral("langslitw"));
    TableContent::attach(mdStudyLangs, QStringLiteral("studylangs"));
    TableContent::attach(mdSubjLangTrans, QStringLiteral("subjlangtrans"));
    TableContent::attach(mdUmovi, QStringLiteral("umovi"));
    TableContent::attach(mdRegCenters, QStringLiteral("regcenters"));

    // TerID and EOID are the key fields that this module's lookupAnyRow calls search by.
    mdKOATUU.addIndex(Koatuu::TerID);
    mdKOATUU.addIndex(Koatuu::RCID);
    mdSchools.addIndex(Schools::EOID);
    mdSchools.addIndex(Schools::TerPlace);
    // Runs after content is attached, since installFilters resolves fields with requireField.
    installFilters();

    wtWait.setInterval(10);
    wtWait.setTotalTimeSec(100);
    wtWait.setText(QStringLiteral("Дочекайтеся завершення операції!"));
    wtWait.setColor(QColor(198, 198, 255));
    wtWait.setCaptionColor(QColor(122, 150, 223));
    wtWait.setAlphaShow(true);
    wtWait.setBoundsRect(QRect(QPoint(697, 248), QPoint(981, 305))); // 285 x 58

    DataModuleCreate();
}

void TDM::DataModuleCreate()
{
    DateFormat::setShortDateFormat(QStringLiteral("dd.MM.yyyy"));
    SaveDialogInitialDir = QCoreApplication::applicationDirPath();
}

QVector<MemTable *> TDM::smallReferenceTables()
{
    // mdSchools and mdKOATUU are left out; openAllTables opens them separately, before these.
    return {&mdProcess,    &mdDocTypes,   &mdRegions,       &mdStreetTypes,
            &mdSubjects,   &mdStudyLangs, &mdLangs,         &mdLangsLitW,
            &mdRegCenters, &mdUmovi,      &mdSubjLangTrans, &mdRegTypes};
}

void TDM::InitWtWaitNotEnabled(const QString &text)
{
    // Clears any earlier cancel and starts at zero before showing the indicator.
    wtWait.setCanceled(false);
    wtWait.setEnabled(false);
    wtWait.setText(text);
    wtWait.setPercent(0);
    wtWait.setVisible(true);
}

void TDM::ResetWtWait()
{
    wtWait.setVisible(false);
    wtWait.setEnabled(false);
    wtWait.setCanceled(false);
    wtWait.setPercent(-1);
    wtWait.setTotalTimeSec(100);
    wtWait.setText(QStringLiteral("Дочекайтеся завершення операції"));
}

void TDM::openRecordAndSmallTables()
{
    createRegistrationRecord();
    for (MemTable *table : smallReferenceTables())
        table->open();
}

void TDM::openAllTables()
{
    mdSchools.open();
    mdKOATUU.open();
    openRecordAndSmallTables();
}

// After append and post, the one row is put back into Edit, the state GetRegNum requires before it
// writes the record's identifiers.
void TDM::createRegistrationRecord()
{
    mdStudent.close();
    mdStudent.open();
    mdStudent.append();
    mdStudent.post();
    mdStudent.edit();
}

bool TDM::isDistrictCity(const QString &terId) const
{
    // The codes stand one after another in one text; no other code of the classifier occurs
    // across the boundary of two of them.
    return MatchesWildcard(DistrictCities, QLatin1Char('*') + terId + QLatin1Char('*'), true);
}

void TDM::TakeInstitutionAddress(const QVariant &establishment)
{
    // Looks up a field of the establishment's row by its EOID.
    const auto institution = [this, &establishment](const QString &field) {
        return mdSchools.lookupAnyRow(Schools::EOID, establishment, field);
    };
    // The unit filter moves to the establishment's region, the first two characters of its
    // TerPlace, before that territory is copied into the record.
    setUnitFilter({false, institution(Schools::TerPlace).toString().left(2)});

    using Copied = std::pair<QString, QString>; // the candidate's field, the institution's
    for (const auto &[to, from] : {Copied{Student::TerPlace, Schools::TerPlace},
                                   Copied{Student::PostIndex, Schools::PostIndex},
                                   Copied{Student::StreetType, Schools::StreetType}})
        mdStudent.setValue(to, institution(from));
    // Typed fields hold no empty text, as their editors store them.
    for (const auto &[to, from] : {Copied{Student::StreetName, Schools::StreetName},
                                   Copied{Student::HouseNum, Schools::HouseNum}}) {
        const QString text = institution(from).toString();
        mdStudent.setValue(to, text.isEmpty() ? QVariant() : text);
    }
    // The flat is cleared because an establishment's address has none.
    mdStudent.setValue(Student::FlatNum, QVariant());
    // Emitted only after every copied field is set.
    emit candidateAddressTaken();
}

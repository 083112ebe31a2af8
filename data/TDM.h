#pragma once

#include "data/FilterInputs.h"
#include "data/MatchesWildcard.h"
#include "data/ReportVariables.h"
#include "data/TableFields.h"
#include "platform/MemTable.h"
#include "platform/TableListModel.h"
#include "waitwindow/TCWindowThread.h"

#include <QDate>
#include <QObject>
#include <QString>

#ifndef KADO_PRISON_EDITION
#define KADO_PRISON_EDITION 0
#endif

// The data module: every table of the program, the data sources the windows bind to, and the
// module-level settings and flags the windows share. One instance lives for the whole run; the
// windows receive it instead of reaching for a global.
class TDM final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDM)

public:
    // The edition is fixed when the program is built; tests pass the other value to check both.
    explicit TDM(int prisonEdition = KADO_PRISON_EDITION, QObject *parent = nullptr);

    // Reference tables in the order the loading screen opens them after the two large ones.
    QVector<MemTable *> smallReferenceTables();
    // Closes and reopens mdStudent with one empty, posted row, left in edit state.
    void createRegistrationRecord();
    // The loading screen's third phase: the registration record and the small tables.
    void openRecordAndSmallTables();
    // Every table the loading screen opens, in its order, in one go.
    void openAllTables();

    // The category and establishment lists keep only the edition's rows; applied once the
    // tables are open, before the wizard reads them.
    void ApplyEditionFilters();
    // Penal-institution edition: the institution with the given key becomes the candidate's
    // address (read by its key, whatever row the establishment list shows), and the territory
    // picker keeps to its region.
    void TakeInstitutionAddress(const QVariant &establishment);

    // Issues a new record key and registration number and marks the card as in progress.
    void GetRegNum();

    // Card preparation: the subjects laid out for the card, the barcode values, and the texts
    // the card and the inventory print.
    void GetSelectedSubjs();
    void GenerateBarCodes();
    void GetFullAddress();
    void GetFullSchool();
    void InitilizeParams();
    void GetOpys();
    // The card's preparation before it is rendered: the document type and bulletin language
    // rows made current, then the subjects, texts, barcodes and variables.
    void PrepareRegCard();
    // The address step's side effects the templates read: the regional centre serving the
    // region of the place of residence, and the chosen special-conditions row.
    bool LocateRegCenter();
    void LocateUmovi();

    // The inputs of the classifier's and the establishments' filters. Setting one refilters its
    // table at once, with one notification to the views.
    const UnitFilter &unitFilter() const { return m_unitFilter; }
    void setUnitFilter(const UnitFilter &filter);
    const SchoolFilter &schoolFilter() const { return m_schoolFilter; }
    void setSchoolFilter(const SchoolFilter &filter);

    // Record filters and the calculated field; they read the filters' inputs above.
    bool mdKOATUUFilterRecord(const MemTable &table, int rawRow) const;
    bool mdRegTypesFilterRecord(const MemTable &table, int rawRow) const;
    bool mdSchoolsFilterRecord(const MemTable &table, int rawRow) const;
    QVariant mdSchoolsCalcFields(const MemTable &table, int rawRow, int field) const;

    MemTable mdStudent;
    MemTable mdProcess;
    MemTable mdKADOState;
    MemTable mdRegions;
    MemTable mdKOATUU;
    MemTable mdSchools;
    MemTable mdEOTypes;
    MemTable mdDocTypes;
    MemTable mdStreetTypes;
    MemTable mdRegTypes;
    MemTable mdSubjects;
    MemTable mdLangs;
    MemTable mdLangsLitW;
    MemTable mdStudyLangs;
    MemTable mdSubjLangTrans;
    MemTable mdUmovi;
    MemTable mdRegCenters;
    MemTable mdSubjLang;
    MemTable mdOther;

    TableListModel dsProcess;

    // The card's variables as the card operations leave them: the barcode values and the year,
    // each as the template engine reads it (a text constant in single quotes).
    ReportVariables RegCardVariables;

    // The wait window the pickers show around their long operations.
    TCWindowThread wtWait;
    void InitWtWaitNotEnabled(const QString &text);
    void ResetWtWait();

    const int PrisonEdition;
    const QDate BirthCertificateLimit{1997, 9, 1};
    const QString RegYear = QStringLiteral("2014");
    bool CardInProgress = false;
    bool ConsentGiven = false;
    bool IsUaCitizen = false;
    const int MaxSubjects = 4;
    const int MaxForeignSubjects = 1;
    const int DefaultSubjLang = 1;
    const QString DistrictCities;
    // A city divided into city districts, which cannot be chosen itself.
    bool isDistrictCity(const QString &terId) const;

    // Where the PDF save dialog starts: the folder of the program file.
    QString SaveDialogInitialDir;

signals:
    // TakeInstitutionAddress wrote a new address into mdStudent.
    void candidateAddressTaken();

private:
    void DataModuleCreate();
    void installFilters();

    // Field positions the filters read for every row, looked up once.
    struct FilterFields {
        int terType, regId, regTypeIsPrison, schoolIsPrison, terPlace, eoName, terAddress;
    } m_filterFields{};
    UnitFilter m_unitFilter;
    SchoolFilter m_schoolFilter;
    // The school mask as a wildcard pattern, built once per mask rather than once per row.
    WildcardMatcher m_schoolPattern;
};

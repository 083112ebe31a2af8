#pragma once

#include "wizard/StepPage.h"

#include <QVariant>

class DateEdit;
class LookupComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDM;

// Step 200: the candidate's main data. The region feeds the territorial filter the pickers
// read; every other answer goes straight into mdStudent. The category decides whether an
// establishment must be chosen, and in the penal-institution edition the institution's address
// becomes the candidate's.
class Step200Page final : public StepPage {
    Q_OBJECT

public:
    explicit Step200Page(TDM &dm, QWidget *parent = nullptr);

    // The step's rule: a birth certificate refused for a candidate born too early, a new
    // registration number, and whether the way forward opens.
    StepVerdict CheckEditorsState() override;
    // The keyboard starts at the region while the way forward is closed.
    QWidget *enter(bool forwardEnabled) override;
    QList<QWidget *> dataEditors() const override;

    QLabel *Step200lbRegName = nullptr;
    LookupComboBox *Step200edRegion = nullptr;
    DateEdit *Step200edBirthDay = nullptr;
    LookupComboBox *Step200edDocType = nullptr;
    QLineEdit *Step200edPhones = nullptr;
    LookupComboBox *Step200edBullLang = nullptr;
    LookupComboBox *Step200edRegType = nullptr;
    QGroupBox *gbxEOInfo = nullptr;
    QLabel *Step200mSchool = nullptr;
    QPushButton *Step200btnGetSchool = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildEditors();
    void buildEstablishment();
    // The edition's category. In the penal-institution edition the category is fixed to the
    // only one the edition's category list offers.
    void applyEdition();
    void Step200edBirthDayPropertiesValidate();
    void Step200edPhonesPropertiesValidate();
    void Step200edDocTypePropertiesEditValueChanged(const QString &field, const QVariant &key);
    void Step200RegionPropertiesEditValueChanged(const QVariant &region);
    void Step200edRegTypeEnter();
    void Step200lcbRegTypePropertiesInitPopup();
    void Step200edRegTypePropertiesCloseUp();
    void forgetCategoryOfOpening();
    void Step200lcbRegTypePropertiesEditValueChanged(const QVariant &category);
    void Step200btnGetSchoolClick();
    void Step200edSCIDPropertiesEditValueChanged(const QVariant &establishment);
    QVariant chosenCategory(const QString &field) const;
    void store(const QString &field, const QVariant &value);
    void refuse(QLineEdit *editor, const QString &field, const QString &message);

    TDM &DM;
    // The category was set by the list's opening, not yet chosen.
    bool m_categoryOfOpening = false;
};

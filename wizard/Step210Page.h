#pragma once

#include "wizard/StepPage.h"

#include "platform/widgets/PrintableTextValidator.h"

class DateEdit;
class LookupComboBox;
class MemTable;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TDM;

// Step 210: the postal address (the place of residence from the territory picker, the rest
// typed), the special-conditions answer with the medical conclusion, and the answer whether a
// document in a foreign language was used. Every answer goes straight into mdStudent.
class Step210Page final : public StepPage {
    Q_OBJECT

public:
    explicit Step210Page(TDM &dm, QWidget *parent = nullptr);

    StepVerdict CheckEditorsState() override;
    bool ValidPlaceAddress();
    // The document names follow the type chosen on step 200; while the way forward is closed
    // the keyboard and the cursor start at the territory picker's button.
    QWidget *enter(bool forwardEnabled) override;
    QList<QWidget *> dataEditors() const override;

    QGroupBox *Step210gbxAddress = nullptr;
    QLabel *Step210mTerAddress = nullptr;
    QPushButton *Step210btnGetAddress = nullptr;
    QLineEdit *Step210edPostIndex = nullptr;
    LookupComboBox *Step210edStreetType = nullptr;
    QLineEdit *Step210edStreetName = nullptr;
    QLineEdit *Step210edHouseNum = nullptr;
    QLineEdit *Step210edFlatNum = nullptr;

    QGroupBox *Step210gbxUmovi = nullptr;
    QRadioButton *Step210rbtWithOutConclusion = nullptr;
    QRadioButton *Step210rbtHaveConclusion = nullptr;
    QLabel *Step210lbOtherNum = nullptr;
    QLineEdit *Step210edOtherNum = nullptr;
    QLabel *Step210lbOtherDate = nullptr;
    DateEdit *Step210edOtherDate = nullptr;
    QLabel *Step210lbUmoviInfo = nullptr;

    QGroupBox *Step210gbxTranslate = nullptr;
    QRadioButton *Step210rbtNoTranslate = nullptr;
    QRadioButton *Step210rbtHaveTranslate = nullptr;
    QCheckBox *Step210cbxDocs = nullptr;
    QCheckBox *Step210cbxSchool = nullptr;

private:
    // What the place shows while none is chosen.
    static inline const QString kNoPlace = QStringLiteral("<Не визначено>");

    void buildAddress();
    void buildUmovi();
    void buildTranslate();
    // Penal-institution edition: the data module made the chosen institution's address the
    // candidate's; the editors show what the record now holds.
    void showCandidateAddress();
    void Step210btnGetAddressClick();
    void Step210edTerPlacePropertiesEditValueChanged(const QVariant &place);
    QString placeAddress(const QVariant &place) const;
    void showPlace(const QString &address);
    void Step210edPostIndexPropertiesValidate();
    void Step210edStreetTypePropertiesEditValueChanged();
    void Step210rbtHaveConclusionClick();
    void Step210edOtherNumPropertiesValidate();
    void Step210edOtherDatePropertiesValidate();
    // The card's box that shows the conclusion's number.
    static inline const QString kCardConclusionBox = QStringLiteral("ConclusionNum");
    void keepPrintable(QLineEdit *editor, int maxCharacters,
                       PrintableTextValidator::LetterCase letterCase);
    void Step210rbtHaveTranslateClick();
    void Step210cbxDocsClick();
    void store(const QString &field, const QVariant &value);
    void refuse(QLineEdit *editor, const QString &field, const QString &message);

    TDM &DM;
};

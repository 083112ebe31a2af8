#include "wizard/Step210Page.h"

#include "data/RecordIds.h"
#include "data/TDM.h"
#include "documents/CardProof.h"
#include "pickers/TfrmAddress.h"
#include "platform/ActionGuard.h"
#include "platform/Clock.h"
#include "platform/widgets/CursorToButton.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/HeldButton.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PrintableTextValidator.h"
#include "ui/TfrmDoalog.h"
#include "wizard/StepControls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kUnprintableRemoved =
    QStringLiteral("Неправильно введена інформація!\nУ цьому полі можна вводити лише літери, "
                   "цифри, пробіли та розділові знаки; інші символи вилучено.");
const QString kTextCut = QStringLiteral(
    "Текст задовгий: поле вміщує не більше %1 знаків, тому залишено лише ті, що вмістилися.");

const QString kConclusionTooLong =
    QStringLiteral("Номер висновку не вміщується у відведене для нього поле "
                   "заяви-реєстраційної картки.\nУведіть лише номер висновку, без дати та інших "
                   "відомостей.");

QString trimmed(const QVariant &value)
{
    return value.toString().trimmed();
}

} // namespace

Step210Page::Step210Page(TDM &dm, QWidget *parent)
    : StepPage(parent)
    , DM(dm)
{
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(12, 6, 12, 6);
    page->setSpacing(4);
    buildAddress();
    buildUmovi();
    buildTranslate();
    guardedConnect(&DM, &TDM::candidateAddressTaken, this, &Step210Page::showCandidateAddress);
    page->addWidget(Step210gbxAddress);
    page->addWidget(Step210gbxUmovi);
    page->addWidget(Step210gbxTranslate);
    page->addStretch();
    // In the penal-institution edition the address is the institution's, copied in on step 200.
    if (DM.PrisonEdition != kGeneralEdition)
        for (QWidget *editor : Step210gbxAddress->findChildren<QWidget *>())
            editor->setEnabled(false);
}

StepVerdict Step210Page::CheckEditorsState()
{
    DM.GetRegNum();
    const bool general = DM.PrisonEdition == kGeneralEdition;
    const QVariant streetType = DM.mdStudent.value(Student::StreetType);
    Step210edStreetName->setEnabled(general && !streetType.isNull() && streetType.toInt() != 0);
    Step210edHouseNum->setEnabled(general && !streetType.isNull());
    Step210edFlatNum->setEnabled(general && !streetType.isNull());

    const MemTable &record = DM.mdStudent;
    const bool conditions =
        Step210rbtWithOutConclusion->isChecked()
        || (Step210rbtHaveConclusion->isChecked() && !record.isNull(Student::ConclusionNum)
            && !record.isNull(Student::ConclusionDate));
    const bool translation = Step210rbtNoTranslate->isChecked()
                             || (Step210rbtHaveTranslate->isChecked()
                                 && (Step210cbxDocs->isChecked() || Step210cbxSchool->isChecked()));
    StepVerdict verdict;
    verdict.forwardEnabled = ValidPlaceAddress() && conditions && translation;
    return verdict;
}

bool Step210Page::ValidPlaceAddress()
{
    const MemTable &record = DM.mdStudent;
    const QVariant streetType = record.value(Student::StreetType);
    const bool houseRequired = DM.PrisonEdition == kGeneralEdition;
    const bool complete =
        !record.isNull(Student::TerPlace) && trimmed(record.value(Student::PostIndex)).size() == 5
        && !streetType.isNull()
        && (streetType.toInt() != 0
                ? !trimmed(record.value(Student::StreetName)).isEmpty()
                : (!houseRequired || !trimmed(record.value(Student::HouseNum)).isEmpty()));
    if (complete)
        DM.LocateRegCenter();
    return complete;
}

QWidget *Step210Page::enter(bool forwardEnabled)
{
    const QVariant docType = DM.mdStudent.value(Student::DocType);
    const QString docName =
        docType.isNull()
            ? QString()
            : DM.mdDocTypes.lookup(DocTypes::DocTypeID, docType, DocTypes::DocTypeName).toString();
    Step210cbxDocs->setText(
        docName.isEmpty() ? QStringLiteral("паспорт/свідоцтво про народження/паспортний документ")
                          : docName);
    const bool haveDoc =
        DM.mdRegTypes
            .lookup(RegTypes::RegTypeID, DM.mdStudent.value(Student::RegType), RegTypes::HaveDoc)
            .toInt()
        != 0;
    Step210cbxSchool->setVisible(haveDoc);
    if (!haveDoc)
        Step210cbxSchool->setChecked(false);
    if (forwardEnabled)
        return nullptr;
    if (!DM.mdStudent.isNull(Student::TerPlace))
        return Step210edPostIndex;
    MoveCursorToButton(Step210btnGetAddress);
    return Step210btnGetAddress;
}

QList<QWidget *> Step210Page::dataEditors() const
{
    return {Step210edPostIndex, Step210edStreetType, Step210edStreetName, Step210edHouseNum,
            Step210edFlatNum,   Step210edOtherNum,   Step210edOtherDate};
}

void Step210Page::showCandidateAddress()
{
    // The step is not on the screen: its rule runs when it is entered, not for each value.
    const QSignalBlocker quiet(this);
    const MemTable &record = DM.mdStudent;
    const auto value = [&record](const QString &field) { return record.value(field); };
    showPlace(placeAddress(value(Student::TerPlace)));
    Step210edPostIndex->setText(value(Student::PostIndex).toString());
    Step210edStreetType->setKeyValue(value(Student::StreetType));
    Step210edStreetName->setText(value(Student::StreetName).toString());
    Step210edHouseNum->setText(value(Student::HouseNum).toString());
    Step210edFlatNum->setText(value(Student::FlatNum).toString());
}

void Step210Page::Step210btnGetAddressClick()
{
    const QVariant before = DM.mdStudent.value(Student::TerPlace);
    QVariant place;
    {
        // Given back before the value is taken: a new place sends the keyboard on to the postal
        // code, which the button taking it back afterwards would undo.
        const HeldButton held(*Step210btnGetAddress);
        place = TfrmAddress::GetAddress(DM, this, before, DM.unitFilter().region);
    }
    if (place == before) // a cancel, or the same place again: the keyboard stays on the button
        emit answerChanged();
    else
        Step210edTerPlacePropertiesEditValueChanged(place);
}

void Step210Page::Step210edTerPlacePropertiesEditValueChanged(const QVariant &place)
{
    if (place.isNull()) {
        showPlace(QString());
        store(Student::TerPlace, QVariant());
        Step210btnGetAddress->setFocus();
    } else {
        showPlace(placeAddress(place));
        store(Student::TerPlace, place);
        Step210edPostIndex->setFocus();
    }
    emit answerChanged();
}

void Step210Page::showPlace(const QString &address)
{
    Step210mTerAddress->setText(address.isEmpty() ? kNoPlace : address);
    // A new place sends the keyboard on to the postal code: a screen reader hears the place
    // there, before the code's hint, and back on the button. Tied to the postal code, the place
    // is not read again by every panel around it, as a label tied to nothing is.
    const bool chosen = !address.isEmpty();
    Step210mTerAddress->setBuddy(chosen ? Step210edPostIndex : nullptr);
    Step210edPostIndex->setAccessibleDescription(
        chosen ? address + QStringLiteral(". ") + Step210edPostIndex->toolTip() : QString());
    Step210btnGetAddress->setAccessibleDescription(Step210mTerAddress->text());
}

QString Step210Page::placeAddress(const QVariant &place) const
{
    // By key, whatever region the territory table is filtered to for the picker's display.
    return DM.mdKOATUU.lookupAnyRow(Koatuu::TerID, place, Koatuu::TerAddress).toString();
}

void Step210Page::Step210edPostIndexPropertiesValidate()
{
    const QString code = Step210edPostIndex->text();
    // Passing through the empty field with nothing recorded empties nothing. Judging it would
    // trap the keyboard there: the message puts the focus back, and Tab would repeat it.
    if (code.isEmpty() && DM.mdStudent.isNull(Student::PostIndex))
        return;
    if (code.size() != 5) {
        refuse(Step210edPostIndex, Student::PostIndex, QStringLiteral("Невірний поштовий індекс!"));
        return;
    }
    store(Student::PostIndex, code);
    emit answerChanged();
}

void Step210Page::Step210edStreetTypePropertiesEditValueChanged()
{
    const QVariant type = Step210edStreetType->keyValue();
    store(Student::StreetType, type);
    if (!type.isNull() && type.toInt() == 0)
        Step210edStreetName->clear(); // no street: no street name
    emit answerChanged();
}

void Step210Page::Step210rbtHaveConclusionClick()
{
    const bool yes = Step210rbtHaveConclusion->isChecked();
    Step210lbUmoviInfo->setVisible(yes);
    for (QWidget *widget :
         {static_cast<QWidget *>(Step210lbOtherNum), static_cast<QWidget *>(Step210edOtherNum),
          static_cast<QWidget *>(Step210lbOtherDate), static_cast<QWidget *>(Step210edOtherDate)})
        widget->setEnabled(yes);
    // A conclusion belongs to the record only while special conditions are asked for.
    store(Student::ConclusionNum, QVariant());
    store(Student::ConclusionDate, QVariant());
    {
        const QSignalBlocker quietNumber(Step210edOtherNum);
        const QSignalBlocker quietDate(Step210edOtherDate);
        Step210edOtherNum->clear();
        Step210edOtherDate->clear();
    }
    if (yes)
        Step210edOtherNum->setFocus();
    const int umovi = yes ? 9 : 0;
    store(Student::Umovi, umovi);
    DM.LocateUmovi();
    emit answerChanged();
}

void Step210Page::Step210edOtherNumPropertiesValidate()
{
    if (!Step210rbtHaveConclusion->isChecked()
        || cardBoxHolds(kCardConclusionBox, Step210edOtherNum->text()))
        return;
    // The number stays for the candidate to shorten; the record does not take it.
    ErrorDlg(kConclusionTooLong);
    Step210edOtherNum->selectAll();
    Step210edOtherNum->setFocus();
}

void Step210Page::Step210edOtherDatePropertiesValidate()
{
    if (Step210edOtherDate->text().trimmed().isEmpty()) {
        store(Student::ConclusionDate, QVariant());
        emit answerChanged();
        return;
    }
    const QDate date = Step210edOtherDate->date();
    if (!date.isValid()) {
        refuse(Step210edOtherDate, Student::ConclusionDate,
               QStringLiteral("Неправильно введена дата!"));
        return;
    }
    const QDate birthDay = DM.mdStudent.value(Student::BirthDay).toDate();
    // Without a birth date there is no lower bound to check against yet.
    if (date > Clock::today() || (birthDay.isValid() && date < birthDay)) {
        refuse(Step210edOtherDate, Student::ConclusionDate, QStringLiteral("Неправильна дата!"));
        return;
    }
    Step210edOtherDate->setDate(date);
    store(Student::ConclusionDate, date);
    emit answerChanged();
}

void Step210Page::Step210rbtHaveTranslateClick()
{
    const bool yes = Step210rbtHaveTranslate->isChecked();
    for (QCheckBox *box : {Step210cbxDocs, Step210cbxSchool})
        box->setEnabled(yes);
    Step210cbxDocsClick();
}

void Step210Page::Step210cbxDocsClick()
{
    // The ticks stay on the boxes while "Ні" is chosen; only the record forgets them.
    const int sum = (Step210cbxDocs->isChecked() ? 1 : 0) + (Step210cbxSchool->isChecked() ? 2 : 0);
    store(Student::Translate, Step210rbtHaveTranslate->isChecked() ? sum : 0);
    emit answerChanged();
}

void Step210Page::keepPrintable(QLineEdit *editor, int maxCharacters,
                                PrintableTextValidator::LetterCase letterCase)
{
    PrintableTextValidator::install(editor, maxCharacters, letterCase,
                                    [maxCharacters](PrintableTextValidator::Losses lost) {
                                        QStringList told;
                                        if (lost.removed)
                                            told << kUnprintableRemoved;
                                        if (lost.cut)
                                            told << kTextCut.arg(maxCharacters);
                                        ErrorDlg(told.join(QLatin1Char('\n')));
                                    });
}

void Step210Page::store(const QString &field, const QVariant &value)
{
    DM.mdStudent.setValue(field, value);
}

void Step210Page::refuse(QLineEdit *editor, const QString &field, const QString &message)
{
    refuseText(editor, DM.mdStudent, field, message);
    emit answerChanged();
}

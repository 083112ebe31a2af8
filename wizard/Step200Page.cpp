/*
 * Builds and runs wizard step 200, which asks for the region, birth date, identity document type,
 * phones, bulletin language and category, and for two categories an establishment. Handlers write
 * each answer into DM.mdStudent through store. The region is the exception: it only replaces the
 * region of DM's unit filter. Handlers emit answerChanged when an answer may have changed, and
 * CheckEditorsState then judges the stored values. The category box follows a small protocol:
 * focusing it while empty opens its list, and opening the list while empty preselects school
 * graduates. Closing the list without a choice undoes that preselection.
 */
#include "wizard/Step200Page.h"

#include "data/PhoneNumbers.h"
#include "data/RecordIds.h"
#include "data/TDM.h"
#include "pickers/TfrmSchool.h"
#include "platform/ActionGuard.h"
#include "platform/Clock.h"
#include "platform/TextScale.h"
#include "platform/widgets/ClickOnce.h"
#include "platform/widgets/CursorToButton.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/EditorCommit.h"
#include "platform/widgets/HeldButton.h"
#include "platform/widgets/LineEditAccessible.h"
#include "platform/widgets/LookupComboBox.h"
#include "ui/TfrmDoalog.h"
#include "wizard/PhoneValidator.h"
#include "wizard/StepControls.h"

#include <QDateTime>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shown in the establishment label whenever the stored establishment is null, both at build time
// and after a reset.
const QString kNotChosen = QStringLiteral("<Не визначено>");
// Shown by the phone validator's callback for every loss other than NumbersCut.
const QString kPhoneCharactersRemoved = QStringLiteral(
    "Неправильно введена інформація!\nНомер телефону може містити лише цифри; кілька номерів "
    "розділяйте крапкою з комою «;». Інші символи вилучено.");
// Shown only when the phone validator reports PhoneValidator::Loss::NumbersCut.
const QString kPhonesCut =
    QStringLiteral("Перелік номерів задовгий: поле вміщує не більше 26 знаків, тому залишено "
                   "лише номери, що вмістилися.");
const QDate kEarliestBirthDay(1900, 1, 1);

// The page holds much text; the grey notes and the establishment's description are set a size
// smaller so that everything fits without scrolling (11 pixels at the design's 96 dpi; in points
// so that it grows with the desktop's text).
constexpr qreal kSmallPoints = 8.25;
// Passed through TextScale::grown before use as a fixed width, so each editor placed by addRow in
// column 1 gets the same width.
constexpr int kEditorWidth = 250;

// A note under a field describes it: a screen reader reads it after the field's caption as the
// keyboard arrives, and, tied to the field, not again with every panel around it, as a label
// tied to nothing is read.
QLabel *makeNote(const QString &text, QWidget *field, QWidget *parent)
{
    auto *note = new QLabel(text, parent);
    note->setBuddy(field);
    field->setAccessibleDescription(text);
    note->setWordWrap(true);
    note->setStyleSheet(
        QStringLiteral("color: rgb(110, 110, 110); font-size: %1pt;").arg(kSmallPoints));
    return note;
}

// Starts from the widget's current font, so its family and size are kept and only the weight
// changes.
void makeBold(QWidget *widget)
{
    QFont bold = widget->font();
    bold.setBold(true);
    widget->setFont(bold);
}

// The establishment's description as the record's text carries it: its lines may be broken by
// a carriage return, a line feed or both, and each break starts a line on the screen.
QString withLineBreaks(QString text)
{
    // The order matters: "\r\n" is replaced first, so "a\r\nb" becomes "a\nb". Replacing the lone
    // '\r' first would give "a\n\nb", an empty line between the two.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

// The layout must exist before the build helpers run, and applyEdition must run last. It calls the
// category handler, which touches gbxEOInfo and Step200btnGetSchool, and those are created only in
// buildEstablishment.
Step200Page::Step200Page(TDM &dm, QWidget *parent)
    : StepPage(parent)
    , DM(dm)
{
    // buildEditors and buildEstablishment fetch layout() and cast it to QVBoxLayout, so this must
    // stay the page's layout and must be made first.
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(12, 6, 12, 4);
    page->setSpacing(3);
    auto *banner =
        new QLabel(QStringLiteral("Уведіть дані, які будуть використовуватися для створення "
                                  "заяви-реєстраційної картки та під час проведення КАДО"),
                   this);
    banner->setWordWrap(true);
    banner->setAlignment(Qt::AlignCenter);
    makeBold(banner);
    page->addWidget(banner);
    buildEditors();
    buildEstablishment();
    // Added after the establishment box, so spare height collects under everything instead of
    // spreading the rows apart.
    page->addStretch();
    applyEdition();
}

void Step200Page::buildEditors()
{
    Step200edRegion = new LookupComboBox(DM.mdRegions, Regions::RegID, Regions::RegName, this);
    Step200edRegion->setObjectName(QStringLiteral("Step200edRegion"));
    Step200edRegion->setMaxVisibleItems(27);
    // A cleared region sends a null key to keyValueChanged, which empties the region of the unit
    // filter.
    Step200edRegion->setClearable(true);

    Step200edBirthDay = new DateEdit(this);
    Step200edBirthDay->setObjectName(QStringLiteral("Step200edBirthDay"));
    Step200edBirthDay->setToolTip(
        QStringLiteral("Уведіть дату народження у форматі дд.мм.рррр, \n"
                       "тобто запишіть її лише за допомогою цифр, наприклад:  17.04.1980"));
    makeBold(Step200edBirthDay);

    Step200edDocType =
        new LookupComboBox(DM.mdDocTypes, DocTypes::DocTypeID, DocTypes::DocTypeName, this);
    Step200edDocType->setObjectName(QStringLiteral("Step200edDocType"));
    // The document type is judged against the birth date: only the type the arrows stop at.
    Step200edDocType->setAnnouncesOnCommit(true);
    Step200edDocType->setToolTip(QStringLiteral("Виберіть із списку тип реєстраційного документа"));

    Step200edPhones = new QLineEdit(this);
    LineEditAccessible::attach(Step200edPhones);
    Step200edPhones->setObjectName(QStringLiteral("Step200edPhones"));
    // One callback covers both losses: NumbersCut shows kPhonesCut, and anything else shows
    // kPhoneCharactersRemoved.
    PhoneValidator::install(Step200edPhones, [](PhoneValidator::Loss loss) {
        ErrorDlg(loss == PhoneValidator::Loss::NumbersCut ? kPhonesCut : kPhoneCharactersRemoved);
    });

    Step200edBullLang = new LookupComboBox(DM.mdStudyLangs, Langs::LangID, Langs::LangName, this);
    Step200edBullLang->setObjectName(QStringLiteral("Step200edBullLang"));

    Step200edRegType =
        new LookupComboBox(DM.mdRegTypes, RegTypes::RegTypeID, RegTypes::RegTypeName, this);
    Step200edRegType->setObjectName(QStringLiteral("Step200edRegType"));
    Step200edRegType->setMaxVisibleItems(20);
    Step200edRegType->showSecondLine(RegTypes::RegTypeDesc, 300);
    // The box takes the page's width, whatever it is; its list shows the names whole.
    Step200edRegType->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Step200edRegType->setMinimumContentsLength(20);

    // Any edition other than kGeneralEdition asks for the region of the penal institution instead
    // of the candidate's own.
    Step200lbRegName = makeFieldLabel(
        DM.PrisonEdition != kGeneralEdition
            ? QStringLiteral("Укажіть назву регіону, у якому розташована установа виконання "
                             "покарань:")
            : QStringLiteral("Укажіть назву регіону, у якому Ви проживаєте:"),
        Step200edRegion, this);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(2);
    // Column 0 takes all spare width, so labels wrap there while the editors in column 1 keep
    // their fixed width.
    grid->setColumnStretch(0, 1);
    int row = 0;
    // Captures row by reference: each call fills the current row and advances it, so the order of
    // calls is the order on screen.
    const auto addRow = [&](QLabel *label, QWidget *editor) {
        editor->setFixedWidth(TextScale::grown(kEditorWidth));
        grid->addWidget(label, row, 0);
        grid->addWidget(editor, row, 1, Qt::AlignVCenter);
        ++row;
    };
    // A note takes a row of its own across both columns, directly under the field it describes.
    const auto addNote = [&](QWidget *field, const QString &text) {
        grid->addWidget(makeNote(text, field, this), row++, 0, 1, 2);
    };
    addRow(Step200lbRegName, Step200edRegion);
    addRow(makeFieldLabel(QStringLiteral("Зазначте дату Вашого народження (у форматі дд.мм.рррр):"),
                          Step200edBirthDay, this),
           Step200edBirthDay);
    addRow(makeFieldLabel(
               QStringLiteral("Укажіть тип документа, що засвідчує особу, на підставі якого "
                              "будете реєструватися:"),
               Step200edDocType, this),
           Step200edDocType);
    addRow(makeFieldLabel(QStringLiteral("Уведіть номер контактного телефону:"), Step200edPhones,
                          this),
           Step200edPhones);
    addNote(
        Step200edPhones,
        QStringLiteral(
            "Номер слід уводити з кодом оператора/кодом території. Якщо введено кілька номерів, то "
            "ставте між ними крапку з комою «;».  Пам’ятайте! У разі ненадання номера контактного "
            "телефону ми не зможемо оперативно зв’язатися з Вами!"));
    addRow(makeFieldLabel(QStringLiteral("Здійсніть вибір мови, якою необхідно перекласти "
                                         "інформаційний бюлетень:"),
                          Step200edBullLang, this),
           Step200edBullLang);
    addNote(
        Step200edBullLang,
        QStringLiteral(
            "Інформаційний бюлетень українською мовою надійде Вам поштою, а його переклад обраною "
            "мовою після реєстрації буде розміщено на Вашій інформаційній сторінці на веб-сайті "
            "КАДО."));
    // The categories' names are long: the list takes the whole width under its label.
    grid->addWidget(makeFieldLabel(QStringLiteral("Укажіть категорію, до якої Ви належите:"),
                                   Step200edRegType, this),
                    row++, 0, 1, 2);
    // Placed directly rather than through addRow, so the category box gets no fixed width and
    // spans both columns.
    grid->addWidget(Step200edRegType, row++, 0, 1, 2);
    // The grid goes under the banner. The establishment box follows it because buildEstablishment
    // runs after this method.
    static_cast<QVBoxLayout *>(layout())->addLayout(grid);

    // The region is not stored in mdStudent. CheckEditorsState reads it back from this editor's
    // keyValue.
    guardedConnect(Step200edRegion, &LookupComboBox::keyValueChanged, this,
                   &Step200Page::Step200RegionPropertiesEditValueChanged);
    // Birth date and phones are validated only when EditorCommit reports a commit, not on each
    // keystroke.
    EditorCommit::watch(Step200edBirthDay, [this] { Step200edBirthDayPropertiesValidate(); });
    EditorCommit::watch(Step200edPhones, [this] { Step200edPhonesPropertiesValidate(); });
    // Document type and bulletin language share one handler that stores the key into the Student
    // field passed to it.
    guardedConnect(Step200edDocType, &LookupComboBox::keyValueChanged, this,
                   [this](const QVariant &key) {
                       Step200edDocTypePropertiesEditValueChanged(Student::DocType, key);
                   });
    guardedConnect(Step200edBullLang, &LookupComboBox::keyValueChanged, this,
                   [this](const QVariant &key) {
                       Step200edDocTypePropertiesEditValueChanged(Student::BullLang, key);
                   });
    guardedConnect(Step200edRegType, &LookupComboBox::keyValueChanged, this,
                   &Step200Page::Step200lcbRegTypePropertiesEditValueChanged);
    // Opening the list may preselect a category, and closing it either undoes that or sends the
    // cursor and focus to the establishment button.
    guardedConnect(Step200edRegType, &LookupComboBox::popupAboutToShow, this,
                   &Step200Page::Step200lcbRegTypePropertiesInitPopup);
    guardedConnect(Step200edRegType, &LookupComboBox::popupClosed, this,
                   &Step200Page::Step200edRegTypePropertiesCloseUp);
    // A row chosen in the list (Enter, a click, Tab) keeps the category the list opened on.
    guardedConnect(Step200edRegType, &QComboBox::activated, this,
                   [this] { m_categoryOfOpening = false; });
    // Watched for focus-in, so entering an empty category box opens its list (see eventFilter).
    Step200edRegType->installEventFilter(this);
}

void Step200Page::buildEstablishment()
{
    gbxEOInfo = new QGroupBox(this);
    gbxEOInfo->setObjectName(QStringLiteral("gbxEOInfo"));
    auto *box = new QGridLayout(gbxEOInfo);
    box->setContentsMargins(8, 4, 8, 6);
    Step200mSchool = new QLabel(kNotChosen, gbxEOInfo);
    Step200mSchool->setObjectName(QStringLiteral("Step200mSchool"));
    Step200mSchool->setWordWrap(true);
    Step200mSchool->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text, so the record's description is shown literally; the breaks made by
    // withLineBreaks still start new lines.
    Step200mSchool->setTextFormat(Qt::PlainText);
    Step200mSchool->setStyleSheet(
        QStringLiteral("font-weight: bold; font-size: %1pt;").arg(kSmallPoints));
    Step200btnGetSchool = new QPushButton(QStringLiteral("Вибрати"), gbxEOInfo);
    (new ClickOnce(this))->guard(Step200btnGetSchool);
    Step200btnGetSchool->setObjectName(QStringLiteral("Step200btnGetSchool"));
    Step200btnGetSchool->setToolTip(
        QStringLiteral("Виберіть із довідника навчальний заклад, у якому Ви навчаєтеся"));
    box->addWidget(Step200mSchool, 0, 0);
    box->addWidget(Step200btnGetSchool, 0, 1, Qt::AlignTop);
    box->setColumnStretch(0, 1);
    // Stays hidden until the category handler shows it for school graduates or a penal
    // institution.
    gbxEOInfo->hide();
    static_cast<QVBoxLayout *>(layout())->addWidget(gbxEOInfo);
    guardedConnect(Step200btnGetSchool, &QPushButton::clicked, this,
                   &Step200Page::Step200btnGetSchoolClick);
}

QWidget *Step200Page::enter(bool forwardEnabled)
{
    // With the way forward open, no widget is chosen; otherwise the keyboard starts at the region.
    return forwardEnabled ? nullptr : Step200edRegion;
}

QList<QWidget *> Step200Page::dataEditors() const
{
    return {Step200edRegion, Step200edBirthDay, Step200edDocType,
            Step200edPhones, Step200edBullLang, Step200edRegType};
}

void Step200Page::applyEdition()
{
    // Only the general edition lets the candidate change the category.
    Step200edRegType->setEnabled(DM.PrisonEdition == kGeneralEdition);
    // The general edition presets nothing, and an empty category table leaves nothing to preset.
    if (DM.PrisonEdition == kGeneralEdition || DM.mdRegTypes.recordCount() == 0)
        return;
    DM.mdRegTypes.first();
    const QVariant category = DM.mdRegTypes.value(RegTypes::RegTypeID);
    // The handler is also called directly. If setKeyValue itself emits keyValueChanged, the second
    // call finds the category already stored and returns at once.
    Step200edRegType->setKeyValue(category);
    Step200lcbRegTypePropertiesEditValueChanged(category);
}

StepVerdict Step200Page::CheckEditorsState()
{
    const MemTable &record = DM.mdStudent;
    const QDate birthDay = record.value(Student::BirthDay).toDate();
    const QVariant docType = record.value(Student::DocType);
    // The certificate is judged against a birth date once there is one: a mistyped date is
    // refused on its own and does not cost the document type chosen before it.
    if (!docType.isNull() && docType.toInt() == DocType::BirthCertificate && birthDay.isValid()
        && birthDay <= DM.BirthCertificateLimit) {
        ErrorDlg(QStringLiteral("На жаль, Ви не можете використовувати свідоцтво для реєстрації!"));
        // Both the editor and the record are cleared, so the way forward checked below stays
        // closed until another type is chosen.
        Step200edDocType->setKeyValue(QVariant());
        store(Student::DocType, QVariant());
    }
    // Runs on every check, after any reset of the document type above, whether or not the way
    // forward opens.
    DM.GetRegNum();

    const QVariant category = record.value(Student::RegType);
    StepVerdict verdict;
    // All conditions must hold. For example, with a valid date and all lists filled, a category
    // whose SelectObject is 1 keeps the way closed until SCID is set, while a category with 0
    // needs no establishment. A birth date of tomorrow also keeps it closed.
    verdict.forwardEnabled =
        !Step200edRegion->keyValue().isNull() && !record.isNull(Student::DocType)
        && !record.isNull(Student::BullLang) && birthDay.isValid() && birthDay <= Clock::today()
        && !category.isNull()
        && (chosenCategory(RegTypes::SelectObject).toInt() == 0 || !record.isNull(Student::SCID));
    return verdict;
}

void Step200Page::Step200edBirthDayPropertiesValidate()
{
    const QVariant before = DM.mdStudent.value(Student::BirthDay);
    // An emptied field clears the stored birth date instead of being refused.
    if (Step200edBirthDay->text().trimmed().isEmpty()) {
        store(Student::BirthDay, QVariant());
    } else {
        const QDate date = Step200edBirthDay->date();
        if (!date.isValid()) {
            refuse(Step200edBirthDay, Student::BirthDay,
                   QStringLiteral("Неправильно введена дата!"));
            return;
        }
        if (date > Clock::today() || date < kEarliestBirthDay) {
            refuse(Step200edBirthDay, Student::BirthDay, QStringLiteral("Неправильна дата!"));
            return;
        }
        // The parsed date is written back into the editor before it is stored, so the editor shows
        // what the record holds.
        Step200edBirthDay->setDate(date);
        store(Student::BirthDay, date);
    }
    // The signal is sent only on a real change: retyping the same date emits nothing. The refusals
    // above emit through refuse.
    if (DM.mdStudent.value(Student::BirthDay) != before)
        emit answerChanged();
}

void Step200Page::Step200edPhonesPropertiesValidate()
{
    const QString phones = Step200edPhones->text();
    // An empty field is allowed and stored as null. A non-empty one must pass
    // PhoneNumbers::isAcceptable or it is refused.
    if (!phones.isEmpty() && !PhoneNumbers::isAcceptable(phones)) {
        refuse(Step200edPhones, Student::Phones,
               QStringLiteral("Неправильно введена інформація!\nТелефонний номер не може бути "
                              "менше 5-ти знаків."));
        return;
    }
    store(Student::Phones, phones.isEmpty() ? QVariant() : QVariant(phones));
    // Emitted on every accepted commit, even when the stored phones are unchanged.
    emit answerChanged();
}

void Step200Page::Step200edDocTypePropertiesEditValueChanged(const QString &field,
                                                             const QVariant &key)
{
    store(field, key);
    emit answerChanged();
}

void Step200Page::Step200RegionPropertiesEditValueChanged(const QVariant &region)
{
    // Keeps the filter's topLevels and replaces only its region; a cleared region becomes an empty
    // string.
    DM.setUnitFilter({DM.unitFilter().topLevels, region.isNull() ? QString() : region.toString()});
    emit answerChanged();
}

// Queued from eventFilter. The list opens only while no category is set, so tabbing through a
// filled box leaves it closed.
void Step200Page::Step200edRegTypeEnter()
{
    if (Step200edRegType->keyValue().isNull())
        Step200edRegType->showPopup();
}

void Step200Page::Step200lcbRegTypePropertiesInitPopup()
{
    if (!Step200edRegType->keyValue().isNull())
        return;
    // Preselecting before the list appears makes it open on the school graduates row. This also
    // stores that category and shows the establishment box.
    Step200edRegType->setKeyValue(RegType::SchoolGraduate);
    Step200lcbRegTypePropertiesEditValueChanged(RegType::SchoolGraduate);
    // Set after the handler, marking the category as not yet chosen; the activated connection
    // clears the flag again.
    m_categoryOfOpening = true;
}

void Step200Page::forgetCategoryOfOpening()
{
    // The list opened on the school graduates and was closed without a choice (Esc): the
    // category is empty again, as it was before the list opened.
    m_categoryOfOpening = false;
    // Editor, record and group box are all reset. Clearing SCID through its handler also refreshes
    // the registration number and emits answerChanged.
    Step200edRegType->setKeyValue(QVariant());
    store(Student::RegType, QVariant());
    gbxEOInfo->setVisible(false);
    Step200edSCIDPropertiesEditValueChanged(QVariant());
}

void Step200Page::Step200edRegTypePropertiesCloseUp()
{
    if (m_categoryOfOpening) {
        forgetCategoryOfOpening();
        return;
    }
    // Only school graduates move on to the establishment button; every other category leaves focus
    // where it is.
    if (Step200edRegType->keyValue() != QVariant(RegType::SchoolGraduate))
        return;
    MoveCursorToButton(Step200btnGetSchool);
    // The cursor is moved regardless, but focus is given only when the button can take it.
    if (Step200btnGetSchool->isVisible() && Step200btnGetSchool->isEnabled())
        Step200btnGetSchool->setFocus();
}

void Step200Page::Step200lcbRegTypePropertiesEditValueChanged(const QVariant &category)
{
    // Choosing the category already chosen changes nothing: the establishment stays.
    if (category.isNull() || category == DM.mdStudent.value(Student::RegType))
        return;
    store(Student::RegType, category);
    DM.mdRegTypes.locate(RegTypes::RegTypeID, category);
    // Shown when MajorSession exceeds 1 for a category with IsPrison 0. For example, MajorSession
    // 2 with IsPrison 0 shows it, while IsPrison 1 does not.
    if (chosenCategory(RegTypes::MajorSession).toInt() > 1
        && chosenCategory(RegTypes::IsPrison).toInt() == 0)
        InfoDlg(QStringLiteral("Увага!\nВас буде зареєстровано для проходження КАДО під час "
                               "додаткової сесії (04-11 липня 2013 року)"));
    // Every real change of category clears the establishment, so a category requiring one keeps
    // the way closed until a new one is picked.
    Step200edSCIDPropertiesEditValueChanged(QVariant());
    const int id = category.toInt();
    gbxEOInfo->setTitle(id == RegType::PenalInstitution
                            ? QStringLiteral(" Установа виконання покарань: ")
                            : QStringLiteral(" Навчальний заклад: "));
    // Only these two categories show the box; for the rest it hides, with SCID already cleared
    // above.
    gbxEOInfo->setVisible(id == RegType::SchoolGraduate || id == RegType::PenalInstitution);
    // "Вибрати" alone does not say what is chosen; the group's caption does.
    Step200btnGetSchool->setAccessibleName(QStringLiteral("Вибрати: ")
                                           + gbxEOInfo->title().trimmed().chopped(1).toLower());
    emit answerChanged();
}

void Step200Page::Step200btnGetSchoolClick()
{
    const HeldButton held(*Step200btnGetSchool);
    try {
        const MemTable &record = DM.mdStudent;
        // The candidate's territory is used if one is stored; otherwise the search falls back to
        // the region of the unit filter.
        const QString where = record.isNull(Student::TerPlace)
                                  ? DM.unitFilter().region
                                  : record.value(Student::TerPlace).toString();
        const QVariant chosen =
            TfrmSchool::GetSchool(DM, this, record.value(Student::SCID), where,
                                  chosenCategory(RegTypes::IsPrison).toInt() != 0);
        Step200edSCIDPropertiesEditValueChanged(chosen);
        // Outside the general edition, a chosen institution's address is also taken through
        // DM.TakeInstitutionAddress; a cancel that returns null takes nothing.
        if (DM.PrisonEdition != kGeneralEdition && !chosen.isNull())
            DM.TakeInstitutionAddress(chosen);
    } catch (...) {
        emit answerChanged();
        throw;
    }
    emit answerChanged();
}

void Step200Page::Step200edSCIDPropertiesEditValueChanged(const QVariant &establishment)
{
    // A null establishment is stored as well, which clears SCID.
    store(Student::SCID, establishment);
    if (establishment.isNull()) {
        Step200mSchool->setText(kNotChosen);
    } else {
        // The description is looked up by EOID in mdSchools, then its line breaks are normalised.
        Step200mSchool->setText(withLineBreaks(
            DM.mdSchools.lookupAnyRow(Schools::EOID, establishment, Schools::FullInfo).toString()));
    }
    // Back from the picker the keyboard is on the button: it tells a screen reader what is
    // chosen now.
    Step200btnGetSchool->setAccessibleDescription(Step200mSchool->text().simplified());
    // The registration number is recomputed after every establishment change, including a reset to
    // none.
    DM.GetRegNum();
    emit answerChanged();
}

QVariant Step200Page::chosenCategory(const QString &field) const
{
    // Reads the requested field from the mdRegTypes row whose RegTypeID equals the stored
    // category.
    return DM.mdRegTypes.lookup(RegTypes::RegTypeID, DM.mdStudent.value(Student::RegType), field);
}

bool Step200Page::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Step200edRegType && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Coming back from the list itself or from another window is not entering the editor.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            QMetaObject::invokeMethod(this, &Step200Page::Step200edRegTypeEnter,
                                      Qt::QueuedConnection);
    }
    // The event always passes on; the filter never consumes it.
    return QWidget::eventFilter(watched, event);
}

void Step200Page::store(const QString &field, const QVariant &value)
{
    // Writes only to the record and emits nothing; callers emit answerChanged themselves.
    DM.mdStudent.setValue(field, value);
}

void Step200Page::refuse(QLineEdit *editor, const QString &field, const QString &message)
{
    // Every refusal ends with answerChanged, so the step is re-judged after the stored value may
    // have changed.
    refuseText(editor, DM.mdStudent, field, message);
    emit answerChanged();
}

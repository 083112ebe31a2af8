/*
 * Builds the three groups of step 210 and connects each editor to the page's handlers. As the text
 * changes, the typed address fields and the conclusion number are stored straight into the record,
 * and empty or refused text is stored as a null value. The postal code, the conclusion number and
 * the conclusion date are also checked whenever EditorCommit reports that the editor has been
 * committed. The two pairs of radio buttons each call one shared handler, but only for the button
 * that became checked. The conclusion's editors and the document check boxes start disabled, and
 * the street type list reads its rows from DM.mdStreetTypes, so DM must already be bound when a
 * builder runs.
 */
#include "wizard/Step210Page.h"

#include "data/TDM.h"
#include "documents/CardProof.h"
#include "platform/ActionGuard.h"
#include "platform/widgets/ClickOnce.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/EditorCommit.h"
#include "platform/widgets/LineEditAccessible.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PrintableTextValidator.h"
#include "wizard/StepControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

// The step's three groups built and wired: the address, the special conditions with the
// medical conclusion, and the foreign-language document.

namespace {

// Every plain line editor of the step is made here, so each one gets the accessibility helper, an
// object name taken from the Latin-1 literal, the hint as its tooltip and a hard cap on length.
// For example, a cap of 5 stops the postal code at five characters, whatever is typed or pasted.
QLineEdit *makeEditor(const char *name, const QString &hint, int maxLength, QWidget *parent)
{
    auto *editor = new QLineEdit(parent);
    LineEditAccessible::attach(editor);
    editor->setObjectName(QString::fromLatin1(name));
    editor->setToolTip(hint);
    editor->setMaxLength(maxLength);
    return editor;
}

// A group whose header wraps onto as many lines as it needs: a group box's own title is one
// line and the step's questions are longer than the page is wide.
QGridLayout *headedGroup(QGroupBox *group, const QString &header)
{
    // The header label and the grid are stacked in one column inside the group. The caller fills
    // the returned grid, which belongs to the column once addLayout has run.
    auto *column = new QVBoxLayout(group);
    column->setContentsMargins(8, 4, 8, 4);
    column->setSpacing(2);
    auto *title = new QLabel(header, group);
    title->setWordWrap(true);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    // The group box is given no title text, so its accessible name carries the full question
    // instead.
    group->setAccessibleName(header);
    column->addWidget(title);
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    column->addLayout(grid);
    return grid;
}

} // namespace

void Step210Page::buildAddress()
{
    Step210gbxAddress = new QGroupBox(this);
    Step210gbxAddress->setObjectName(QStringLiteral("Step210gbxAddress"));
    QGridLayout *grid = headedGroup(
        Step210gbxAddress,
        QStringLiteral("Поштова адреса, на яку буде надіслано сертифікат і запрошення-перепустку "
                       "(за цією адресою Вас буде закріплено за пунктом тестування)"));

    Step210btnGetAddress = new QPushButton(QStringLiteral("Вибрати"), Step210gbxAddress);
    (new ClickOnce(this))->guard(Step210btnGetAddress);
    Step210btnGetAddress->setObjectName(QStringLiteral("Step210btnGetAddress"));
    Step210btnGetAddress->setToolTip(QStringLiteral(
        "Виберіть із довідника необхідні для зазначення Вашого місця проживання дані"));
    Step210btnGetAddress->setAccessibleName(
        QStringLiteral("Вибрати назву адміністративно-територіальної одиниці"));
    // The caption spans all four columns of row 0, while the button sits in column 3 of row 1.
    // This leaves columns 0 to 2 of row 1 free for the place label that is added further down.
    grid->addWidget(makeFieldLabel(QStringLiteral("Назва адміністративно-територіальної одиниці:"),
                                   Step210btnGetAddress, Step210gbxAddress),
                    0, 0, 1, 4);
    grid->addWidget(Step210btnGetAddress, 1, 3);

    Step210edPostIndex = makeEditor("Step210edPostIndex",
                                    QStringLiteral("Уведіть п'ятизначний код поштового індексу"), 5,
                                    Step210gbxAddress);
    // The pattern accepts zero to five digits, so a code that is still only partly typed stays
    // editable. This validator does not require all five digits.
    Step210edPostIndex->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,5}")), Step210edPostIndex));
    // The list's keys come from StTypeID and its shown names from StTypeName in DM.mdStreetTypes.
    // It shows up to 14 rows before it scrolls.
    Step210edStreetType = new LookupComboBox(DM.mdStreetTypes, StreetTypes::StTypeID,
                                             StreetTypes::StTypeName, Step210gbxAddress);
    Step210edStreetType->setObjectName(QStringLiteral("Step210edStreetType"));
    Step210edStreetType->setToolTip(QStringLiteral("Виберіть із списку тип вулиці"));
    Step210edStreetType->setMaxVisibleItems(14);
    Step210edStreetName = makeEditor("Step210edStreetName",
                                     QStringLiteral("Уведіть назву вулиці, на якій Ви проживаєте"),
                                     50, Step210gbxAddress);
    Step210edHouseNum = makeEditor("Step210edHouseNum", QStringLiteral("Уведіть номер будинку"), 20,
                                   Step210gbxAddress);
    Step210edFlatNum = makeEditor("Step210edFlatNum", QStringLiteral("Уведіть номер квартири"), 10,
                                  Step210gbxAddress);
    // House and flat numbers are written in capitals, whatever the keyboard gives.
    keepPrintable(Step210edStreetName, 50, PrintableTextValidator::LetterCase::AsTyped);
    keepPrintable(Step210edHouseNum, 20, PrintableTextValidator::LetterCase::Upper);
    keepPrintable(Step210edFlatNum, 10, PrintableTextValidator::LetterCase::Upper);
    // These are the label and editor pairs in the order they are added. The columns array below
    // gives each pair's grid column by the same index.
    const std::pair<QString, QWidget *> fields[] = {
        {QStringLiteral("Поштовий індекс"), Step210edPostIndex},
        {QStringLiteral("Тип вулиці"), Step210edStreetType},
        {QStringLiteral("Назва вулиці"), Step210edStreetName},
        {QStringLiteral("№ будинку, корпус (якщо є)"), Step210edHouseNum},
        {QStringLiteral("№ квартири"), Step210edFlatNum}};
    const int columns[] = {0, 1, 2, 0, 1};
    for (int i = 0; i < 5; ++i) {
        // Worked through: entries 0 to 2 take rows 2 (caption) and 3 (editor) in columns 0, 1 and
        // 2. Entries 3 and 4 take rows 4 and 5 in columns 0 and 1. The street name (i == 2) spans
        // columns 2 and 3, so it reaches under the button's column.
        const int row = 2 + (i / 3) * 2;
        grid->addWidget(makeFieldLabel(fields[i].first, fields[i].second, Step210gbxAddress), row,
                        columns[i]);
        grid->addWidget(fields[i].second, row + 1, columns[i], 1, i == 2 ? 2 : 1);
    }
    // Made after the postal code's caption: tied to the postal code once a place is chosen, it
    // is read after that caption. (A screen reader's review of the whole window meets it after
    // the address fields, the order its widgets were made in.)
    Step210mTerAddress = new QLabel(kNoPlace, Step210gbxAddress);
    Step210mTerAddress->setObjectName(QStringLiteral("Step210mTerAddress"));
    Step210mTerAddress->setWordWrap(true);
    Step210mTerAddress->setFrameShape(QFrame::StyledPanel);
    QFont bold = Step210mTerAddress->font();
    bold.setBold(true);
    Step210mTerAddress->setFont(bold);
    // The place label fills columns 0 to 2 of row 1, beside the button in column 3.
    grid->addWidget(Step210mTerAddress, 1, 0, 1, 3);

    guardedConnect(Step210btnGetAddress, &QPushButton::clicked, this,
                   &Step210Page::Step210btnGetAddressClick);
    // The postal code is checked when it is committed, not on every keystroke. Its text is not
    // stored by the loop below.
    EditorCommit::watch(Step210edPostIndex, [this] { Step210edPostIndexPropertiesValidate(); });
    guardedConnect(Step210edStreetType, &LookupComboBox::keyValueChanged, this,
                   &Step210Page::Step210edStreetTypePropertiesEditValueChanged);
    // Each typed field is paired with the Student field it is written to. The lambda captures the
    // field name by value, so each connection keeps its own name after the loop ends.
    const std::pair<QLineEdit *, QString> typed[] = {{Step210edStreetName, Student::StreetName},
                                                     {Step210edHouseNum, Student::HouseNum},
                                                     {Step210edFlatNum, Student::FlatNum}};
    for (const auto &[editor, field] : typed)
        guardedConnect(editor, &QLineEdit::textChanged, this,
                       [this, field = field](const QString &text) {
                           // A cleared editor stores a null QVariant rather than an empty string.
                           // answerChanged follows every store, including clearing.
                           store(field, text.isEmpty() ? QVariant() : QVariant(text));
                           emit answerChanged();
                       });
}

void Step210Page::buildUmovi()
{
    Step210gbxUmovi = new QGroupBox(this);
    Step210gbxUmovi->setObjectName(QStringLiteral("Step210gbxUmovi"));
    QGridLayout *grid = headedGroup(
        Step210gbxUmovi,
        QStringLiteral(
            "Чи потребуєте створення особливих (специфічних) умов для проходження КАДО?"));
    Step210rbtWithOutConclusion = new QRadioButton(QStringLiteral("Ні"), Step210gbxUmovi);
    Step210rbtWithOutConclusion->setObjectName(QStringLiteral("Step210rbtWithOutConclusion"));
    Step210rbtWithOutConclusion->setProperty("tag", 0);
    Step210rbtHaveConclusion = new QRadioButton(QStringLiteral("Так"), Step210gbxUmovi);
    Step210rbtHaveConclusion->setObjectName(QStringLiteral("Step210rbtHaveConclusion"));
    Step210rbtHaveConclusion->setProperty("tag", 9);
    // The group makes the two answers exclusive. Neither answer is checked here, so the question
    // starts unanswered.
    auto *answer = new QButtonGroup(Step210gbxUmovi);
    answer->addButton(Step210rbtWithOutConclusion);
    answer->addButton(Step210rbtHaveConclusion);

    // The number editor has no hint of its own; its caption label names it. Its cap of 50 matches
    // the cap given to keepPrintable.
    Step210edOtherNum = makeEditor("Step210edOtherNum", QString(), 50, Step210gbxUmovi);
    keepPrintable(Step210edOtherNum, 50, PrintableTextValidator::LetterCase::AsTyped);
    Step210edOtherDate = new DateEdit(Step210gbxUmovi);
    Step210edOtherDate->setObjectName(QStringLiteral("Step210edOtherDate"));
    Step210lbOtherNum = makeFieldLabel(
        QStringLiteral("Номер висновку закладу охорони здоров’я про необхідність створення "
                       "особливих (специфічних) умов"),
        Step210edOtherNum, Step210gbxUmovi);
    Step210lbOtherDate =
        makeFieldLabel(QStringLiteral("Дата видачі висновку (у форматі дд.мм.рррр)"),
                       Step210edOtherDate, Step210gbxUmovi);
    Step210lbUmoviInfo = new QLabel(
        QStringLiteral("Пам’ятайте! У висновку закладу охорони здоров’я мають бути вказані "
                       "особливі (специфічні) умови для проходження КАДО, створення яких Ви "
                       "потребуєте."),
        Step210gbxUmovi);
    Step210lbUmoviInfo->setWordWrap(true);
    Step210lbUmoviInfo->setStyleSheet(QStringLiteral("color: rgb(110, 110, 110);"));
    // The reminder starts hidden.
    Step210lbUmoviInfo->hide();
    grid->addWidget(Step210rbtWithOutConclusion, 0, 0);
    grid->addWidget(Step210rbtHaveConclusion, 1, 0);
    grid->addWidget(Step210lbOtherNum, 0, 1);
    grid->addWidget(Step210edOtherNum, 1, 1);
    grid->addWidget(Step210lbOtherDate, 0, 2);
    grid->addWidget(Step210edOtherDate, 1, 2);
    grid->addWidget(Step210lbUmoviInfo, 2, 0, 1, 3);
    // Of any extra width, the number's column takes twice the share of the date's column.
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 1);
    // The number, the date and their captions start disabled while neither answer is chosen.
    for (QWidget *widget :
         {static_cast<QWidget *>(Step210lbOtherNum), static_cast<QWidget *>(Step210edOtherNum),
          static_cast<QWidget *>(Step210lbOtherDate), static_cast<QWidget *>(Step210edOtherDate)})
        widget->setEnabled(false);

    // State changes, not clicks: assistive technology toggles a button without clicking it.
    for (QRadioButton *button : {Step210rbtWithOutConclusion, Step210rbtHaveConclusion})
        guardedConnect(button, &QRadioButton::toggled, this, [this](bool checked) {
            // Only the button that became checked calls the handler. Switching answers therefore
            // runs the shared handler once, not again for the button that was unchecked.
            if (checked)
                Step210rbtHaveConclusionClick();
        });
    // The card prints the number in a box of fixed size: a number it would cut off is not
    // taken, and told when the candidate moves on from it.
    guardedConnect(Step210edOtherNum, &QLineEdit::textChanged, this, [this](const QString &text) {
        // The number is stored only while "Так" is chosen, and while "Ні" is chosen nothing is
        // stored, yet answerChanged is still emitted. Text that is blank after trimming, such as "
        // ", is stored as null. So is text that cardBoxHolds rejects for the ConclusionNum box, so
        // the record never keeps a number the card cannot print.
        if (Step210rbtHaveConclusion->isChecked())
            store(Student::ConclusionNum,
                  text.trimmed().isEmpty() || !cardBoxHolds(kCardConclusionBox, text)
                      ? QVariant()
                      : QVariant(text));
        emit answerChanged();
    });
    // The number and the date each get their own check when committed, in addition to the store
    // made on every change of the number.
    EditorCommit::watch(Step210edOtherNum, [this] { Step210edOtherNumPropertiesValidate(); });
    EditorCommit::watch(Step210edOtherDate, [this] { Step210edOtherDatePropertiesValidate(); });
}

void Step210Page::buildTranslate()
{
    Step210gbxTranslate = new QGroupBox(this);
    Step210gbxTranslate->setObjectName(QStringLiteral("Step210gbxTranslate"));
    QGridLayout *grid = headedGroup(
        Step210gbxTranslate,
        QStringLiteral("Зазначте, чи використовували Ви для створення заяви-реєстраційної картки "
                       "документ, оформлений іноземною мовою. Якщо надаєте відповідь «Так», то "
                       "вкажіть який це документ."));
    Step210rbtNoTranslate = new QRadioButton(QStringLiteral("Ні"), Step210gbxTranslate);
    Step210rbtNoTranslate->setObjectName(QStringLiteral("Step210rbtNoTranslate"));
    Step210rbtHaveTranslate = new QRadioButton(QStringLiteral("Так"), Step210gbxTranslate);
    Step210rbtHaveTranslate->setObjectName(QStringLiteral("Step210rbtHaveTranslate"));
    // This second group keeps the foreign-document answers exclusive of each other without
    // affecting the conditions' answers.
    auto *answer = new QButtonGroup(Step210gbxTranslate);
    answer->addButton(Step210rbtNoTranslate);
    answer->addButton(Step210rbtHaveTranslate);
    Step210cbxDocs =
        new QCheckBox(QStringLiteral("паспорт/свідоцтво про народження/паспортний документ"),
                      Step210gbxTranslate);
    Step210cbxDocs->setObjectName(QStringLiteral("Step210cbxDocs"));
    Step210cbxSchool =
        new QCheckBox(QStringLiteral("документ про отримання повної загальної середньої освіти"),
                      Step210gbxTranslate);
    Step210cbxSchool->setObjectName(QStringLiteral("Step210cbxSchool"));
    // The two document boxes start disabled while no answer is chosen.
    for (QCheckBox *box : {Step210cbxDocs, Step210cbxSchool})
        box->setEnabled(false);
    grid->addWidget(Step210rbtNoTranslate, 0, 0);
    grid->addWidget(Step210rbtHaveTranslate, 1, 0);
    grid->addWidget(Step210cbxDocs, 0, 1);
    grid->addWidget(Step210cbxSchool, 1, 1);
    // Column 1 takes all the spare width, so the long document names wrap or stretch there and not
    // beside the radio buttons.
    grid->setColumnStretch(1, 1);

    for (QRadioButton *button : {Step210rbtNoTranslate, Step210rbtHaveTranslate})
        guardedConnect(button, &QRadioButton::toggled, this, [this](bool checked) {
            // This uses the same pattern as the conditions' answers: the shared handler runs once
            // per switch, for the button that became checked.
            if (checked)
                Step210rbtHaveTranslateClick();
        });
    // Both boxes call the same handler on every toggle, whether checked or unchecked.
    for (QCheckBox *box : {Step210cbxDocs, Step210cbxSchool})
        guardedConnect(box, &QCheckBox::toggled, this, &Step210Page::Step210cbxDocsClick);
}

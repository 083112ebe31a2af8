/*
 * Builds the subject table from kSubjects and keeps one Row per subject in m_rows, in screen
 * order. Each Row has a check box and a language list fed from DM.mdLangs, or from DM.mdLangsLitW
 * for the rows marked LiteratureLanguages. Ticking a box writes Checked to the subject's row in
 * DM.mdSubjects and passes the language list's key on to LangID. applyLimits then recounts the
 * ticked subjects over the whole table and disables unticked boxes once DM.MaxSubjects is reached,
 * or DM.MaxForeignSubjects for subjects 12 to 15. DM.GetRegNum runs after every language write and
 * on every CheckEditorsState.
 */
#include "wizard/Step230Page.h"

#include "data/TDM.h"
#include "platform/ActionGuard.h"
#include "platform/widgets/LookupComboBox.h"
#include "wizard/StepControls.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace {

// subjId is the key looked up in mdSubjects and the suffix of the widgets' names and tags. A row
// marked None keeps its list hidden.
struct Subject {
    int subjId;
    const char *caption;
    enum Languages { None, AllLanguages, LiteratureLanguages } languages;
};

// Screen order; separators after the first row and before the foreign languages.
constexpr Subject kSubjects[] = {
    {1, "Українська мова і література", Subject::None},
    {2, "Історія України", Subject::AllLanguages},
    {3, "Математика", Subject::AllLanguages},
    {4, "Всесвітня історія", Subject::AllLanguages},
    {5, "Фізика", Subject::AllLanguages},
    {6, "Хімія", Subject::AllLanguages},
    {7, "Біологія", Subject::AllLanguages},
    {8, "Географія", Subject::AllLanguages},
    {17, "Світова література", Subject::LiteratureLanguages},
    {16, "Російська мова", Subject::None},
    {12, "Англійська мова", Subject::None},
    {13, "Французька мова", Subject::None},
    {14, "Німецька мова", Subject::None},
    {15, "Іспанська мова", Subject::None},
};

// Subject 16 lies outside this range, so it counts only towards MaxSubjects.
bool isForeignLanguage(int subjId)
{
    return subjId >= 12 && subjId <= 15;
}

QString twoDigits(int subjId)
{
    // The id is padded to two digits, so subject 1 gives "01" and the names read Step230cbx01 and
    // Step230lcb01.
    return QStringLiteral("%1").arg(subjId, 2, 10, QLatin1Char('0'));
}

QFrame *separator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The subjects' names stand this far in from the banner; the languages' column is this wide.
constexpr int kSubjectIndent = 24;
constexpr int kLanguageWidth = 200;

} // namespace

Step230Page::Step230Page(TDM &dm, QWidget *parent)
    : StepPage(parent)
    , DM(dm)
{
    auto *banner = new QLabel(
        QStringLiteral("Здійсніть вибір предметів, із яких Ви бажаєте пройти КАДО."), this);
    banner->setFont(serifFont(17, true));
    banner->setWordWrap(true);
    auto *nameHeader = new QLabel(QStringLiteral("Назва предмета"), this);
    auto *languageHeader = new QLabel(QStringLiteral("Мова складання тесту "), this);
    for (QLabel *header : {nameHeader, languageHeader})
        header->setFont(serifFont(14, true));

    // A table of the subjects: each row a box and, where the subject has them, its languages.
    auto *table = new QGridLayout(this);
    table->setContentsMargins(21, 12, 21, 6);
    table->setHorizontalSpacing(15);
    table->setVerticalSpacing(3);
    table->setColumnStretch(0, 1);
    // Column 0 takes all the spare width, and column 1 never shrinks below kLanguageWidth, so the
    // lists line up.
    table->setColumnMinimumWidth(1, kLanguageWidth);
    table->addWidget(banner, 0, 0, 1, 2);
    table->addWidget(nameHeader, 1, 0);
    nameHeader->setIndent(kSubjectIndent);
    table->addWidget(languageHeader, 1, 1);
    // line is the next free grid row, since rows 0 and 1 hold the banner and the headers.
    int line = 2;

    QVector<QWidget *> lists;
    for (const Subject &subject : kSubjects) {
        // Each separator takes a grid row of its own, so line advances for it as well.
        if (subject.subjId == 2 || subject.subjId == 12)
            table->addWidget(separator(this), line++, 0, 1, 2);
        Row row{subject.subjId, new QCheckBox(QString::fromUtf8(subject.caption), this), nullptr};
        row.box->setObjectName(QStringLiteral("Step230cbx") + twoDigits(subject.subjId));
        row.box->setProperty("tag", subject.subjId);
        row.box->setFont(serifFont(14, false));
        MemTable &languages =
            subject.languages == Subject::LiteratureLanguages ? DM.mdLangsLitW : DM.mdLangs;
        row.list = new LookupComboBox(languages, Langs::LangID, Langs::LangName, this);
        row.list->setObjectName(QStringLiteral("Step230lcb") + twoDigits(subject.subjId));
        row.list->setProperty("tag", subject.subjId);
        // The row has no label of its own: the list's name says whose language it is.
        row.list->setAccessibleName(row.box->text() + QStringLiteral(": мова складання тесту"));
        // A hidden list is still created and stored, so no Row's list is ever null. The later code
        // relies on this.
        row.list->setVisible(subject.languages != Subject::None);
        row.list->setEnabled(false);
        table->addLayout(indentedRow(row.box, kSubjectIndent, RowWidth::Whole), line, 0);
        table->addWidget(row.list, line++, 1);
        lists.append(row.list);
        m_rows.append(row);
    }
    // The row after the last subject takes all the spare height, which keeps the table at the top.
    table->setRowStretch(line, 1);
    // Tab order: the boxes in screen order, then the language lists.
    QWidget *previous = nullptr;
    for (const Row &row : std::as_const(m_rows)) {
        if (previous)
            setTabOrder(previous, row.box);
        previous = row.box;
    }
    for (QWidget *list : std::as_const(lists)) {
        // previous ends on the last box, so the first list follows the last box in tab order.
        setTabOrder(previous, list);
        previous = list;
    }
    for (const Row &row : std::as_const(m_rows)) {
        // State changes, not clicks: assistive technology toggles a box without clicking it.
        guardedConnect(row.box, &QCheckBox::toggled, this, [this, row] { Step230cbx01Click(row); });
        guardedConnect(row.list, &LookupComboBox::keyValueChanged, this,
                       [this, row] { Step230lcb01PropertiesEditValueChanged(row); });
    }
}

QCheckBox *Step230Page::checkBox(int subjId) const
{
    // This is a linear search. An id missing from kSubjects yields nullptr.
    for (const Row &row : m_rows)
        if (row.subjId == subjId)
            return row.box;
    return nullptr;
}

LookupComboBox *Step230Page::languageList(int subjId) const
{
    for (const Row &row : m_rows)
        if (row.subjId == subjId)
            return row.list;
    return nullptr;
}

StepVerdict Step230Page::CheckEditorsState()
{
    // Any ticked box opens the way forward. With no box ticked, forwardEnabled keeps its default.
    StepVerdict verdict;
    for (const Row &row : std::as_const(m_rows))
        verdict.forwardEnabled = verdict.forwardEnabled || row.box->isChecked();
    DM.GetRegNum();
    return verdict;
}

QWidget *Step230Page::enter(bool forwardEnabled)
{
    // Only visible, enabled lists with nothing chosen (currentIndex below 0) are set to key 1 and
    // have that key stored. The limit of 16 leaves out subject 17's row.
    for (const Row &row : std::as_const(m_rows))
        if (row.subjId <= 16 && !row.list->isHidden() && row.list->isEnabled()
            && row.list->currentIndex() < 0) {
            row.list->setKeyValue(1);
            Step230lcb01PropertiesEditValueChanged(row);
        }
    // kSubjects is never empty, so first() always exists; it is subject 1's box.
    return forwardEnabled ? nullptr : m_rows.first().box;
}

void Step230Page::Step230cbx01Click(const Row &row)
{
    const bool ticked = row.box->isChecked();
    // If the subject is missing from mdSubjects, nothing is stored or re-limited, and only
    // answerChanged is emitted.
    if (DM.mdSubjects.locate(Subjects::SubjID, row.subjId)) {
        const bool canSelect = DM.mdSubjects.value(Subjects::CanSelectLang).toInt() != 0;
        row.list->setEnabled(canSelect && ticked);
        // The list is enabled only when mdSubjects allows a choice of language and the box is
        // ticked. In that case it takes DM.DefaultSubjLang; otherwise it is cleared.
        row.list->setKeyValue(ticked && row.list->isEnabled() ? QVariant(DM.DefaultSubjLang)
                                                              : QVariant());
        // A ticked subject with a language list starts in the default language; an unticked one
        // has none. Subjects without a list keep language 0.
        if (row.list->isEnabled() || !ticked)
            Step230lcb01PropertiesEditValueChanged(row);
        storeSubject(row.subjId, Subjects::Checked, ticked ? 1 : 0);
        QFont font = row.box->font();
        font.setBold(ticked);
        row.box->setFont(font);
        // The recount runs after the Checked write, so the row just changed is included in it.
        applyLimits();
    }
    emit answerChanged();
}

void Step230Page::Step230lcb01PropertiesEditValueChanged(const Row &row)
{
    const QVariant language = row.list->keyValue();
    // A cleared list stores 0, not null.
    storeSubject(row.subjId, Subjects::LangID, language.isNull() ? 0 : language.toInt());
    DM.GetRegNum();
}

void Step230Page::storeSubject(int subjId, const QString &field, const QVariant &value)
{
    MemTable &subjects = DM.mdSubjects;
    // An unknown id leaves the table unchanged.
    if (!subjects.locate(Subjects::SubjID, subjId))
        return;
    subjects.edit();
    subjects.setValue(field, value);
    subjects.post();
}

void Step230Page::applyLimits()
{
    const int chosen = SubjCnt();
    const int foreign = ForeignCnt();
    for (const Row &row : std::as_const(m_rows)) {
        const bool ticked = row.box->isChecked();
        // A ticked box stays enabled so that it can always be unticked. Example: with MaxSubjects
        // at 4 and four boxes ticked, the other ten boxes are disabled until one is unticked.
        bool enabled = ticked || chosen < DM.MaxSubjects;
        if (isForeignLanguage(row.subjId))
            enabled = enabled && (ticked || foreign < DM.MaxForeignSubjects);
        row.box->setEnabled(enabled);
        row.list->setEnabled(ticked);
    }
}

int Step230Page::SubjCnt() const
{
    return countChecked(false);
}

int Step230Page::ForeignCnt() const
{
    return countChecked(true);
}

int Step230Page::countChecked(bool foreignOnly) const
{
    // The walk leaves the table on the row it stood on, and its views are told nothing.
    MemTable &subjects = DM.mdSubjects;
    // The current SubjID is remembered before the walk, or null on an empty table, so the cursor
    // can be relocated to it afterwards.
    const QVariant current = subjects.isEmpty() ? QVariant() : subjects.value(Subjects::SubjID);
    subjects.disableControls();
    int count = 0;
    try {
        // The condition adds 1 for each ticked row, or for each ticked foreign language when
        // foreignOnly is set.
        for (subjects.first(); !subjects.eof(); subjects.next())
            count +=
                subjects.value(Subjects::Checked).toInt() != 0
                && (!foreignOnly || isForeignLanguage(subjects.value(Subjects::SubjID).toInt()));
    } catch (...) {
        // On an exception the cursor is restored and the controls are re-enabled before the
        // exception is rethrown.
        subjects.locate(Subjects::SubjID, current);
        subjects.enableControls();
        throw;
    }
    subjects.locate(Subjects::SubjID, current);
    subjects.enableControls();
    return count;
}

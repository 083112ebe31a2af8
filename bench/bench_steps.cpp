#include "data/TDM.h"
#include "platform/widgets/LookupComboBox.h"
#include "wizard/Step210Page.h"
#include "wizard/TfrmMain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>

#include <benchmark/benchmark.h>

namespace {

void typeKey(QWidget *editor, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(editor, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(editor, &release);
}

} // namespace

// One keystroke in the street name of a filled address step in the main window: the value
// stored, the step's rule with a new registration number and the regional centre found. The
// keystrokes alternate between a letter and Backspace, so the name keeps its length.
void BM_Step210Keystroke(benchmark::State &state)
{
    TDM dm;
    dm.openAllTables();
    TfrmMain frm(dm);
    Step210Page &page = *frm.findChild<Step210Page *>();
    // The frame runs the rule of the step on the screen only.
    frm.pcSteps->setCurrentWidget(&page);
    dm.mdStudent.setValue(Student::TerPlace, QStringLiteral("8036300000"));
    page.Step210edPostIndex->setText(QStringLiteral("01010"));
    dm.mdStudent.setValue(Student::PostIndex, QStringLiteral("01010"));
    page.Step210edStreetType->setKeyValue(1);
    emit page.Step210edStreetType->keyValueChanged(1);
    page.Step210edStreetName->setText(QStringLiteral("Хрещатик"));
    page.Step210rbtWithOutConclusion->setChecked(true);
    page.Step210rbtNoTranslate->setChecked(true);
    if (!page.CheckEditorsState().forwardEnabled)
        state.SkipWithError("the address step is not complete");
    const QVariant numberBefore = dm.mdStudent.value(Student::RegNum);
    bool letter = true;
    for (auto _ : state) {
        if (letter)
            typeKey(page.Step210edStreetName, Qt::Key_unknown, QStringLiteral("а"));
        else
            typeKey(page.Step210edStreetName, Qt::Key_Backspace, QString());
        letter = !letter;
    }
    // Each keystroke ran the rule, which gives a new registration number.
    if (dm.mdStudent.value(Student::RegNum) == numberBefore)
        state.SkipWithError("the keystrokes did not reach the step's rule");
}
BENCHMARK(BM_Step210Keystroke)->Unit(benchmark::kMicrosecond);

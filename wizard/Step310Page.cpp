/*
 * Fills the send sheet inside the step's text view by replacing placeholders of the form "@@" plus
 * a field name. Each entry reloads the stored text first. Then the record's number and the
 * regional centre's fields go in, and each of the seven document lines either gets its name or is
 * removed. Finally the shortened list is closed with a full stop.
 */
#include "wizard/Step310Page.h"

#include "data/TDM.h"
#include "wizard/StepTextView.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace {

// The numbered lines of the sheet's text, one for each document a set may hold.
constexpr int kSheetLines = 7;

} // namespace

Step310Page::Step310Page(TDM &dm, QWidget *parent)
    : TextStepPage(dm, 310, parent)
    , DM(dm)
{
    // The base page's text view; every step below edits its document.
    Step310reInfo = textView();
}

QWidget *Step310Page::enter(bool forwardEnabled)
{
    FillStep310Sheet();
    return TextStepPage::enter(forwardEnabled);
}

void Step310Page::FillStep310Sheet()
{
    // Reloading must come first: an earlier fill has already replaced the placeholders, so find
    // would miss them and the old values would stay.
    Step310reInfo->reload();
    const auto text = [](MemTable &table, const QString &field) {
        return table.value(field).toString();
    };
    ReplaceSheetText(QStringLiteral("@@RegNum"), text(DM.mdStudent, Student::RegNum));
    for (const QString &field : {RegCenters::RCNameR, RegCenters::PlaceAddress,
                                 RegCenters::TerAddress, RegCenters::PostIndex})
        ReplaceSheetText(QStringLiteral("@@") + field, text(DM.mdRegCenters, field));
    int used = 0;
    for (int line = 1; line <= kSheetLines; ++line) {
        const QString field = Other::name(line);
        const QString name = DM.mdOther.value(field).toString();
        // A line with no document name is taken out whole, so the rest of the list closes up.
        if (name.isEmpty()) {
            RemoveSheetLine(QStringLiteral("@@") + field);
            continue;
        }
        ReplaceSheetText(QStringLiteral("@@") + field, name);
        ++used;
    }
    // The list's lines end with ';' and its last with '.', also when it is shorter than the
    // text's seven lines.
    if (used > 0 && used < kSheetLines)
        EndSheetLineWithFullStop(used);
}

void Step310Page::RemoveSheetLine(const QString &placeholder)
{
    // The cursor selects the placeholder's first occurrence; without one, nothing changes.
    const QTextCursor found = Step310reInfo->document()->find(placeholder);
    if (found.isNull())
        return;
    QTextCursor line(found.block());
    // The selection takes the block together with the separator before it, so no empty line is
    // left.
    line.select(QTextCursor::BlockUnderCursor);
    line.removeSelectedText();
}

void Step310Page::EndSheetLineWithFullStop(int line)
{
    for (QTextBlock block = Step310reInfo->document()->begin(); block.isValid();
         block = block.next()) {
        const QTextList *list = block.textList();
        // The list counts its items from 0, hence line - 1, and only an item still ending in ';'
        // is changed. Example: with three names kept, item number 2 gets the '.'.
        if (!list || list->itemNumber(block) != line - 1
            || !block.text().endsWith(QLatin1Char(';')))
            continue;
        QTextCursor end(block);
        end.movePosition(QTextCursor::EndOfBlock);
        // Selecting the ';' makes insertText replace it rather than add after it.
        end.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
        end.insertText(QStringLiteral("."));
        return;
    }
}

void Step310Page::ReplaceSheetText(const QString &placeholder, const QString &value)
{
    QTextDocument *document = Step310reInfo->document();
    QTextCursor found = document->find(placeholder);
    if (found.isNull())
        return;
    // The value takes the look of the placeholder's first character.
    QTextCursor first(document);
    first.setPosition(found.selectionStart());
    // charFormat gives the format of the character before the cursor, so the cursor is moved one
    // step past the placeholder's start.
    first.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    found.insertText(value, first.charFormat());
}

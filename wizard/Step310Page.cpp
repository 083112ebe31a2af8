#include "wizard/Step310Page.h"

#include "data/TDM.h"
#include "wizard/StepTextView.h"

#include <QTextCursor>
#include <QTextDocument>

Step310Page::Step310Page(TDM &dm, QWidget *parent)
    : QWidget(parent)
    , DM(dm)
{
    Step310reInfo = new StepTextView(DM.mdProcess, false, this);
    Step310reInfo->setGeometry(0, 0, 610, 448);
}

void Step310Page::FillStep310Sheet()
{
    Step310reInfo->reload();
    const auto text = [](MemTable &table, const char *field) {
        return table.value(QString::fromLatin1(field)).toString();
    };
    ReplaceSheetText(QStringLiteral("@@RegNum"), text(DM.mdStudent, "RegNum"));
    for (const char *field : {"RCNameR", "PlaceAddress", "TerAddress", "PostIndex"})
        ReplaceSheetText(QStringLiteral("@@") + QLatin1String(field), text(DM.mdRegCenters, field));
    for (int line = 1; line <= 6; ++line) {
        const QString field = QStringLiteral("name%1").arg(line);
        ReplaceSheetText(QStringLiteral("@@") + field, DM.mdOther.value(field).toString());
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
    first.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    found.insertText(value, first.charFormat());
}

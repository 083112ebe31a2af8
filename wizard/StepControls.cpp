/*
 * Helpers the step pages share to build their controls: the serif font, radio buttons, indented
 * rows and columns, accessible question groups and buddy labels, plus the reaction to a refused
 * text.
 */
#include "wizard/StepControls.h"

#include "platform/MemTable.h"
#include "platform/TextScale.h"
#include "platform/widgets/AccessibleRole.h"
#include "ui/TfrmDoalog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

QFont serifFont(int pixelSize, bool bold)
{
    QFont font = TextScale::sizedAs(QFont(QStringLiteral("Times New Roman")), pixelSize);
    font.setBold(bold);
    return font;
}

QRadioButton *makeRadio(const QString &caption, const char *objectName, const QFont &font,
                        QWidget *parent)
{
    auto *button = new QRadioButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setFont(font);
    return button;
}

QVBoxLayout *edgeToEdgeColumn(QWidget *page)
{
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    return column;
}

QHBoxLayout *indentedRow(QWidget *widget, int indent, RowWidth width)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->addSpacing(indent);
    // Whole gives the widget the row's stretch; Own puts the stretch after it, so the widget keeps
    // its size hint.
    if (width == RowWidth::Whole) {
        row->addWidget(widget, 1);
    } else {
        row->addWidget(widget);
        row->addStretch(1);
    }
    return row;
}

void addIndented(QBoxLayout *column, QWidget *widget, int indent, RowWidth width)
{
    column->addLayout(indentedRow(widget, indent, width));
}

QWidget *questionGroup(QLabel *question, const QList<QWidget *> &answers, int answerIndent)
{
    // The group takes the question's parent, so it belongs to the same page until the caller
    // places it.
    auto *group = new QWidget(question->parentWidget());
    AccessibleRole::set(group, QAccessible::Grouping);
    group->setAccessibleName(question->text());
    QVBoxLayout *column = edgeToEdgeColumn(group);
    for (QWidget *member : QList<QWidget *>{question} + answers) {
        // Reparenting hides a widget, so its former state is restored: an answer the page hid
        // stays hidden, and the others show with the group.
        const bool hidden = member->isHidden();
        member->setParent(group);
        member->setHidden(hidden);
    }
    column->addWidget(question);
    for (QWidget *answer : answers) {
        // A notice fills the column's width, its indent kept inside it (in a row of its own a
        // wrapped label would take only the width of its first guess).
        if (auto *notice = qobject_cast<QLabel *>(answer)) {
            notice->setContentsMargins(answerIndent, 0, 0, 0);
            column->addWidget(notice);
        } else {
            addIndented(column, answer, answerIndent);
        }
    }
    return group;
}

QLabel *makeFieldLabel(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setBuddy(buddy);
    return label;
}

void refuseText(QLineEdit *editor, MemTable &record, const QString &field, const QString &message)
{
    {
        // The blocker keeps the clearing from emitting the editor's text signals, so the page's
        // handlers do not react to it as they would to typing.
        const QSignalBlocker quiet(editor);
        editor->clear();
    }
    // A null QVariant empties the field in the record.
    record.setValue(field, QVariant());
    ErrorDlg(message);
    // Focus moves only to an editor that can take it.
    if (editor->isVisible() && editor->isEnabled())
        editor->setFocus();
}

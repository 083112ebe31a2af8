#include "wizard/StepControls.h"

#include "platform/MemTable.h"
#include "platform/widgets/AccessibleRole.h"
#include "ui/TfrmDoalog.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

QFont serifFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QRadioButton *makeRadio(const QString &caption, const char *objectName, const QFont &font,
                        QWidget *parent, QPoint at)
{
    auto *button = new QRadioButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setFont(font);
    button->adjustSize();
    button->move(at);
    return button;
}

QWidget *questionGroup(QLabel *question, const QList<QWidget *> &answers)
{
    QWidget *page = question->parentWidget();
    QRect area = question->geometry();
    for (const QWidget *answer : answers)
        area |= answer->geometry();
    auto *group = new QWidget(page);
    group->setGeometry(area);
    AccessibleRole::set(group, QAccessible::Grouping);
    group->setAccessibleName(question->text());
    for (QWidget *member : QList<QWidget *>{question} + answers) {
        const QPoint at = member->pos() - area.topLeft();
        const bool hidden = member->isHidden();
        member->setParent(group);
        member->move(at);
        member->setHidden(hidden);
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
        const QSignalBlocker quiet(editor);
        editor->clear();
    }
    record.setValue(field, QVariant());
    ErrorDlg(message);
    if (editor->isVisible() && editor->isEnabled())
        editor->setFocus();
}

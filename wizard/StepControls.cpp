#include "wizard/StepControls.h"

#include "platform/MemTable.h"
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

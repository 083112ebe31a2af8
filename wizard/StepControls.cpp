#include "wizard/StepControls.h"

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

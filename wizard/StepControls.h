#pragma once

#include <QFont>
#include <QPoint>

class QRadioButton;
class QWidget;

// The serif face of the step pages, sized in pixels as the pages are laid out.
QFont serifFont(int pixelSize, bool bold);

// A radio button of a step page, sized to its caption and placed where the page wants it.
QRadioButton *makeRadio(const QString &caption, const char *objectName, const QFont &font,
                        QWidget *parent, QPoint at);

#pragma once

#include <QFont>
#include <QList>
#include <QPoint>

class MemTable;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

// The serif face of the step pages, sized in pixels as the pages are laid out.
QFont serifFont(int pixelSize, bool bold);

// A radio button of a step page, sized to its caption and placed where the page wants it.
QRadioButton *makeRadio(const QString &caption, const char *objectName, const QFont &font,
                        QWidget *parent, QPoint at);

// Gathers a question and its answers into one group named by the question, where they stand on
// the page: a screen reader entering the answers reads the question first ("Так" alone tells
// nothing). The group is no larger than what it holds and draws nothing.
QWidget *questionGroup(QLabel *question, const QList<QWidget *> &answers);

// A wrapped caption that names the editor it describes (its buddy), for the keyboard and for
// assistive technology.
QLabel *makeFieldLabel(const QString &text, QWidget *buddy, QWidget *parent);

// A refused text: only its own field is emptied, in the editor and in the record, the message
// is shown, and the keyboard returns to the editor; the rest of the record stays as it was.
void refuseText(QLineEdit *editor, MemTable &record, const QString &field, const QString &message);

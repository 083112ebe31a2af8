#pragma once

#include <QFont>
#include <QList>

class MemTable;
class QBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

// The serif face of the step pages, at the size the design gave in pixels, growing with the
// desktop's text.
QFont serifFont(int pixelSize, bool bold);

// A radio button of a step page in the given face; the page's layout places it.
QRadioButton *makeRadio(const QString &caption, const char *objectName, const QFont &font,
                        QWidget *parent);

// Lays a widget out in a column, `indent` pixels in from the column's left edge, as wide as it
// needs (a press beside a button's caption reaches the page, which drags the window) or, for a
// panel, to the column's right edge.
enum class RowWidth { Own, Whole };
void addIndented(QBoxLayout *column, QWidget *widget, int indent, RowWidth width = RowWidth::Own);

// Gathers a question and its answers into one group named by the question: a screen reader
// entering the answers reads the question first ("Так" alone tells nothing). The group lays out
// the question and, `answerIndent` further in, the answers below it (a notice that belongs to
// an answer goes among them); it draws nothing. The caller places the group on its page.
QWidget *questionGroup(QLabel *question, const QList<QWidget *> &answers, int answerIndent);

// A wrapped caption that names the editor it describes (its buddy), for the keyboard and for
// assistive technology.
QLabel *makeFieldLabel(const QString &text, QWidget *buddy, QWidget *parent);

// A refused text: only its own field is emptied, in the editor and in the record, the message
// is shown, and the keyboard returns to the editor; the rest of the record stays as it was.
void refuseText(QLineEdit *editor, MemTable &record, const QString &field, const QString &message);

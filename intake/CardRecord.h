#pragma once

#include "intake/PageSymbols.h"

#include <QMap>
#include <QStringList>

class TDM;

// A card read back: its fields by the names of the intake's columns, as text, and what is wrong
// with it.
struct CardRecord {
    QMap<QString, QString> fields;
    QStringList problems;
};

// The columns of the intake's table, in order.
const QStringList &intakeColumns();

// The card's fields from its symbols' values, named from the program's tables: the place with
// its district and region, the establishment, the codes' names. A code the tables do not know is
// a problem; the fields of a kind that could not be read stay empty.
CardRecord decodeCard(const PageSymbols &symbols, const TDM &tables);

// The birth date carried in five digits: its day number counted from 30 December 1899, a number
// of four digits padded with a zero at the end. dd.MM.yyyy, or the digits as printed where they
// name no date.
QString birthDayText(const QString &fiveDigits);

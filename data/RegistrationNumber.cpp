/*
 * Gives the record a fresh braced, upper-case UUID as STID and derives the ten-digit registration
 * number from TextHash of that text.
 */
#include "data/Barcodes.h"
#include "data/TDM.h"

#include <QUuid>

void TDM::GetRegNum()
{
    CardInProgress = true;
    const QString guid = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    if (mdStudent.state() != MemTable::State::Edit && mdStudent.state() != MemTable::State::Insert)
        return;
    mdStudent.setValue(Student::STID, guid);
    const QString hash = QString::number(TextHash(guid.toLatin1()));
    mdStudent.setValue(Student::RegNum, (QStringLiteral("0000000000") + hash).right(10));
}

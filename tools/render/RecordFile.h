#pragma once

#include <QJsonObject>
#include <QString>

class TDM;

// Fills a loaded data module from a JSON record (a file, or an object already read): the
// fields of mdStudent by name (dates as yyyy-mm-dd), "Subjects" as a list of [SubjID, LangID]
// and "IsUaCitizen". Then the pickers' and the address step's current rows are placed, the
// card prepared and the inventory written, as the print flow does before the two documents
// are rendered. Throws std::runtime_error with a readable reason when the record cannot be
// used.
void loadRecordFile(TDM &dm, const QString &path);
void applyRecord(TDM &dm, const QJsonObject &record);

#pragma once

#include "platform/MemTable.h"

// The content supplied with the program: each reference table's rows are a tab-separated file
// embedded as ":/tables/<stem>.tsv", and the rich texts its Blob cells name are files under
// ":/texts/".
namespace TableContent {

// Makes opening the table load the embedded file of that stem.
void attach(MemTable &table, const QString &stem);

} // namespace TableContent

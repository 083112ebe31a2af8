#include "data/TableContent.h"

#include "platform/TsvTable.h"

#include <QFile>
#include <QResource>

namespace {

QByteArray readResource(const QString &path)
{
    // Uncompressed content is read in place, without a copy of several megabytes.
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                       qsizetype(resource.size()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TableError(QStringLiteral("missing embedded content %1").arg(path).toStdString());
    return file.readAll();
}

QByteArray readText(const QString &fileName)
{
    if (fileName.isEmpty())
        return {};
    return readResource(QStringLiteral(":/texts/") + fileName);
}

} // namespace

namespace TableContent {

void attach(MemTable &table, const QString &stem)
{
    const QString path = QStringLiteral(":/tables/%1.tsv").arg(stem);
    table.setContentLoader([path](const MemTable &t) {
        return TsvTable::parse(readResource(path), t.fields(), &readText);
    });
}

} // namespace TableContent

#include "data/TableContent.h"

#include "platform/FreedMemory.h"
#include "platform/TsvTable.h"

#include <QFile>
#include <QHash>
#include <QResource>

namespace {

// inProgram tells whether the bytes are those built into the program.
QByteArray readResource(const QString &path, bool *inProgram = nullptr)
{
    // Uncompressed content is read in place, without a copy of several megabytes.
    const QResource resource(path);
    const bool inPlace =
        resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression;
    if (inProgram)
        *inProgram = inPlace;
    if (inPlace)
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
        bool inProgram = false;
        const QByteArray content = readResource(path, &inProgram);
        // The tables' texts point into their pools, which live as long as the program: a text
        // copied out of a table may outlive the table.
        static auto *pools = new QHash<QString, TsvTable::TextPool>;
        QVector<MemTable::Row> rows =
            TsvTable::parse(content, t.fields(), &readText, &(*pools)[path]);
        // The rows hold the content now; the bytes built into the program are not needed.
        if (inProgram)
            returnPagesOf(content.constData(), content.size());
        return rows;
    });
}

} // namespace TableContent

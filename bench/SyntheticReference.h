/*
 * Installs generators as the content loaders of the KOATUU and schools tables of a data module;
 * each generator ignores the table passed to it and builds its fixed number of rows, with region
 * codes taken from the 27-entry list.
 */
#pragma once

#include "data/TDM.h"

// Territorial units and establishments in the numbers of the full reference data (30,516 and
// 12,586 rows), shaped like them: codes grouped by region and district, most units villages.
// They let the filters be measured at full size whatever the embedded tables hold.
inline void loadSyntheticReference(TDM &dm)
{
    static const char *const regions[] = {"01", "05", "07", "12", "14", "18", "21", "23", "26",
                                          "32", "35", "44", "46", "48", "51", "53", "56", "59",
                                          "61", "63", "65", "68", "71", "73", "74", "80", "85"};
    dm.mdKOATUU.setContentLoader([](const MemTable &) {
        QVector<MemTable::Row> rows;
        rows.reserve(30516);
        // Each i maps to one region (i mod 27), one district (200 plus i/27 mod 40) and one unit
        // (i/1080), so the ids are unique: i=0 gives 0120000000 of type 2, i=1080 gives 0120000001
        // of type 5, and unit 25 gets type 4.
        for (int i = 0; rows.size() < 30516; ++i) {
            const QString region = QString::fromLatin1(regions[i % 27]);
            const int district = 200 + (i / 27) % 40;
            const int unit = i / (27 * 40);
            const QString id = region + QString::number(district)
                               + QStringLiteral("%1").arg(unit, 5, 10, QLatin1Char('0'));
            const int type = unit == 0 ? 2 : (unit % 25 == 0 ? 4 : 5);
            rows.append({id, region + QStringLiteral("00000000"), QStringLiteral("с.Село%1").arg(i),
                         type, QStringLiteral("с.Село%1, область").arg(i), region, 1, id});
        }
        return rows;
    });
    dm.mdSchools.setContentLoader([](const MemTable &) {
        QVector<MemTable::Row> rows;
        rows.reserve(12586);
        for (int i = 0; i < 12586; ++i) {
            const QString region = QString::fromLatin1(regions[i % 27]);
            // The place has the same ten-digit shape as the unit ids, with i mod 1000 as the unit,
            // so i=0 gives 0120000000.
            const QString place = region + QString::number(200 + (i / 27) % 40)
                                  + QStringLiteral("%1").arg(i % 1000, 5, 10, QLatin1Char('0'));
            rows.append({QStringLiteral("{%1}").arg(i),
                         QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')),
                         QStringLiteral("Загальноосвітня школа № %1").arg(i), place,
                         QStringLiteral("с.Село, область"), 1, QStringLiteral("Шкільна"),
                         QStringLiteral("1"), QStringLiteral("01001"), 1, i % 80 == 0 ? 1 : 0});
        }
        return rows;
    });
}

// Longer than our files usually are: one table-driven case per rule of the reference-data tool
// (names, places, schools and their report), sharing the small fixtures below.
#include "tools/refdata/NameCase.h"
#include "tools/refdata/PlaceWords.h"
#include "tools/refdata/SchoolNames.h"
#include "tools/refdata/Schools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A few dozen rows of the classifier as it is published: regions, a city divided into
// districts, a district with a town, its village council and villages, a district renamed
// later, a Kyiv district, a Latin category letter, villages of one name in two districts.
QVector<RawUnit> rawClassifier()
{
    // Several ids have only nine digits because their region code starts with a zero, and the
    // import is expected to pad them: units() looks up raw "110390901" as "0110390901". The second
    // field is the category letter. It is empty on region, district, council and grouping rows.
    // Row "1222080501" carries a Latin C. ГАЇВКА, ТИШКІВКА and ПАШКІВЦІ each appear under two
    // districts, which stayDropped and communityPlaces rely on.
    return {{"100000000", "", "АВТОНОМНА РЕСПУБЛІКА КРИМ/М.СІМФЕРОПОЛЬ"},
            {"500000000", "", "ВІННИЦЬКА ОБЛАСТЬ/М.ВІННИЦЯ"},
            {"520800000", "", "ГАЙСИНСЬКИЙ РАЙОН/М.ГАЙСИН"},
            {"520883303", "С", "КУНКА"},
            {"110100000", "", "СІМФЕРОПОЛЬ"},
            {"110130000", "", "РАЙОНИ М.СІМФЕРОПОЛЯ"},
            {"110136300", "Р", "ЗАЛІЗНИЧНИЙ"},
            {"110165600", "Т", "ГРЕСІВСЬКИЙ"},
            {"110165601", "Щ", "БІТУМНЕ"},
            {"110300000", "М", "АЛУШТА"},
            {"110390900", "", "ІЗОБІЛЬНЕНСЬКА/С.ІЗОБІЛЬНЕ"},
            {"110390901", "С", "ІЗОБІЛЬНЕ"},
            {"1200000000", "", "ДНІПРОПЕТРОВСЬКА ОБЛАСТЬ/М.ДНІПРОПЕТРОВСЬК"},
            {"1222000000", "", "ДНІПРОПЕТРОВСЬКИЙ РАЙОН/М.ДНІПРОПЕТРОВСЬК"},
            {"1222056900", "Т", "СЛОБОЖАНСЬКЕ"},
            {"1222080500", "", "ОЛЕКСАНДРІВСЬКА/С.ОЛЕКСАНДРІВКА"},
            {"1222080501", "C", "ОЛЕКСАНДРІВКА"},
            {"3500000000", "", "КІРОВОГРАДСЬКА ОБЛАСТЬ/М.КІРОВОГРАД"},
            {"3521700000", "", "ДОБРОВЕЛИЧКІВСЬКИЙ РАЙОН/СМТ ДОБРОВЕЛИЧКІВКА"},
            {"3521781001", "С", "ГАЇВКА"},
            {"3521786001", "С", "ТИШКІВКА"},
            {"3522500000", "", "КІРОВОГРАДСЬКИЙ РАЙОН/М.КІРОВОГРАД"},
            {"3522582401", "С", "ГАЇВКА"},
            {"3523800000", "", "НОВОМИРГОРОДСЬКИЙ РАЙОН/М.НОВОМИРГОРОД"},
            {"3523887301", "С", "ТИШКІВКА"},
            {"5300000000", "", "ПОЛТАВСЬКА ОБЛАСТЬ/М.ПОЛТАВА"},
            {"5310000000", "", "МІСТА ОБЛАСНОГО ПІДПОРЯДКУВАННЯ ПОЛТАВСЬКОЇ ОБЛАСТІ"},
            {"5310100000", "", "ПОЛТАВА"},
            {"5310136600", "Р", "КИЇВСЬКИЙ"},
            {"5325500000", "", "ЧУТІВСЬКИЙ РАЙОН/СМТ ЧУТОВЕ"},
            {"5325555100", "Т", "ЧУТОВЕ"},
            {"5325585000", "", "ТАВЕРІВСЬКА/С.ТАВЕРІВКА"},
            {"5325585001", "С", "ТАВЕРІВКА"},
            {"5325585002", "С", "НОВОСІЛКА"},
            {"5325585003", "С", "КАМ'ЯНА ГРЕБЛЯ"},
            {"6800000000", "", "ХМЕЛЬНИЦЬКА ОБЛАСТЬ/М.ХМЕЛЬНИЦЬКИЙ"},
            {"6821800000", "", "ДУНАЄВЕЦЬКИЙ РАЙОН/М.ДУНАЇВЦІ"},
            {"6821810100", "М", "ДУНАЇВЦІ"},
            {"6821884401", "С", "ЛИСЕЦЬ"},
            {"6823300000", "", "НОВОУШИЦЬКИЙ РАЙОН/СМТ НОВА УШИЦЯ"},
            {"6823355100", "Т", "НОВА УШИЦЯ"},
            {"6824200000", "", "СТАРОКОСТЯНТИНІВСЬКИЙ РАЙОН/М.СТАРОКОСТЯНТИНІВ"},
            {"6824286401", "С", "ПАШКІВЦІ"},
            {"6825000000", "", "ХМЕЛЬНИЦЬКИЙ РАЙОН/М.ХМЕЛЬНИЦЬКИЙ"},
            {"6825085701", "С", "ПАШКІВЦІ"},
            {"7100000000", "", "ЧЕРКАСЬКА ОБЛАСТЬ/М.ЧЕРКАСИ"},
            {"7123400000", "", "МОНАСТИРИЩЕНСЬКИЙ РАЙОН/М.МОНАСТИРИЩЕ"},
            {"7123484001", "С", "ЛЕСЬКОВЕ"},
            {"7124900000", "", "ЧЕРКАСЬКИЙ РАЙОН/М.ЧЕРКАСИ"},
            {"7124984501", "С", "ЛЕСЬКИ"},
            {"8000000000", "", "М.КИЇВ"},
            {"8030000000", "", "РАЙОНИ М. КИЇВ"},
            {"8038500000", "Р", "ПОДІЛЬСЬКИЙ"}};
}

// Each region code equals the first two digits of a padded id, so "05" is the prefix of
// "0520800000". The code and the number beside it reappear as the RegID and RCID columns of the
// tool's koatuu.tsv, as "\t01\t9\t" in the row for с.Ізобільне.
QVector<Region> regions()
{
    return {{"01", "Автономна Республіка Крим", 9}, {"05", "Вінницька область", 5},
            {"12", "Дніпропетровська область", 6},  {"35", "Кіровоградська область", 2},
            {"53", "Полтавська область", 4},        {"68", "Хмельницька область", 5},
            {"71", "Черкаська область", 5},         {"80", "м.Київ", 1}};
}

const KoatuuTable &classifier()
{
    // The function-local static imports the classifier once, on the first call, and every slot
    // then shares that const table. Because no slot can change it, the slots may run in any order.
    static const KoatuuTable table = importKoatuu(rawClassifier(), regions());
    return table;
}

} // namespace

// QTest runs each slot once per row of the matching _data slot, fetching that row's columns by
// name.
class tst_Refdata : public QObject {
    Q_OBJECT

private slots:
    void properCase_data()
    {
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("proper");
        // Every word and every part after a hyphen is capitalised, but a letter after an
        // apostrophe is not, so the result is "Кам'яна", never "Кам'Яна".
        QTest::newRow("one word") << "ІЗОБІЛЬНЕ"
                                  << "Ізобільне";
        QTest::newRow("two words") << "КАМ'ЯНА ГРЕБЛЯ"
                                   << "Кам'яна Гребля";
        QTest::newRow("hyphenated") << "КАМ'ЯНЕЦЬ-ПОДІЛЬСЬКИЙ"
                                    << "Кам'янець-Подільський";
    }

    void properCase()
    {
        QFETCH(QString, upper);
        QFETCH(QString, proper);
        // The leading :: reaches the free function, which the slot of the same name would
        // otherwise hide inside the class.
        QCOMPARE(::properCase(upper), proper);
    }

    void units_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("mask");
        // The type codes, as the row names give them, are 0 for a region (Kyiv included), 1 for a
        // city divided into districts, 2 for a region's district, 3 for a city district, 4 for a
        // town, 5 for a village and 6 for a village under a town. A region is its own parent. The
        // mask keeps the id's leading digits and writes "_" for the digits the unit spans.
        QTest::newRow("region") << "0100000000"
                                << "0100000000"
                                << "Автономна Республіка Крим" << 0 << "0100000000";
        // The mask keeps five digits for a divided city or a region's district, as in
        // "01101_____", eight for a city district ("01101363__") and two for Kyiv. Region, town
        // and village masks equal their ids.
        QTest::newRow("city divided into districts") << "0110100000"
                                                     << "0100000000"
                                                     << "м.Сімферополь" << 1 << "01101_____";
        QTest::newRow("city district") << "0110136300"
                                       << "0110100000"
                                       << "Залізничний район міста" << 3 << "01101363__";
        // Raw category Щ gives the "с-ще" prefix. The parent is the divided city 0110100000, not
        // the town 0110165600, and the town is named in brackets.
        QTest::newRow("village of a town's council")
            << "0110165601"
            << "0110100000"
            << "с-ще Бітумне (смт Гресівський)" << 6 << "0110165601";
        // The parent is Алушта and not the council row 0110390900 above it, which is left out.
        QTest::newRow("village of a city") << "0110390901"
                                           << "0110300000"
                                           << "с.Ізобільне" << 5 << "0110390901";
        QTest::newRow("district of a region") << "5325500000"
                                              << "5300000000"
                                              << "Чутівський район" << 2 << "53255_____";
        QTest::newRow("town") << "5325555100"
                              << "5325500000"
                              << "смт Чутове" << 4 << "5325555100";
        QTest::newRow("two-word village") << "5325585003"
                                          << "5325500000"
                                          << "с.Кам'яна Гребля" << 5 << "5325585003";
        // The Latin C is read as the Cyrillic С, so the unit is a village with type 5.
        // groupingAndCouncilRowsAreLeftOut checks that a note records the mended id.
        QTest::newRow("Latin category mended") << "1222080501"
                                               << "1222000000"
                                               << "с.Олександрівка" << 5 << "1222080501";
        // The raw row "М.КИЇВ" has no category letter, yet it becomes a region: type 0, its own
        // parent and a two-digit mask.
        QTest::newRow("Kyiv") << "8000000000"
                              << "8000000000"
                              << "м.Київ" << 0 << "80________";
        QTest::newRow("Kyiv district") << "8038500000"
                                       << "8000000000"
                                       << "Подільський район міста" << 3 << "80385_____";
    }

    void units()
    {
        QFETCH(QString, id);
        QFETCH(QString, parent);
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(QString, mask);
        const TerUnit *unit = classifier().find(id);
        // find returns null for an unknown id, and QVERIFY ends the slot before the pointer is
        // dereferenced.
        QVERIFY(unit);
        QCOMPARE(unit->parentId, parent);
        QCOMPARE(unit->terName, name);
        QCOMPARE(unit->terType, type);
        QCOMPARE(unit->terMask, mask);
    }

    void groupingAndCouncilRowsAreLeftOut()
    {
        // These are a grouping row ("РАЙОНИ …", "МІСТА ОБЛАСНОГО ПІДПОРЯДКУВАННЯ …") and a council
        // row ("…/С.…"). None of them may become a unit, and QVERIFY2 prints the id that failed.
        for (const char *id : {"0110130000", "0110390900", "5310000000", "8030000000"})
            QVERIFY2(!classifier().find(id), id);
        // Joining the notes with newlines lets one contains() search them all for the mended
        // Latin-letter row.
        QVERIFY(classifier().notes.join('\n').contains("1222080501"));
    }

    void addressesFollowTheParents()
    {
        // The address is the unit's name followed by each ancestor's name, up to the region. The
        // council row between Ізобільне and Алушта adds nothing, because it is not a unit.
        QCOMPARE(classifier().find("0110390901")->terAddress,
                 QString("с.Ізобільне, м.Алушта, Автономна Республіка Крим"));
        QCOMPARE(classifier().find("5325585001")->terAddress,
                 QString("с.Таверівка, Чутівський район, Полтавська область"));
        // Only the two type-1 cities are expected, in this order. Kyiv has a district too but is
        // type 0, so it is not listed.
        QCOMPARE(citiesWithDistricts(classifier()), (QStringList{"0110100000", "5310100000"}));
    }

    void schoolPlaces_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("territory");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("precision");
        // The precision enum is stored as int because the _data column is int. It records how
        // finely the school was placed: a settlement, a district, a city or a Kyiv district.
        const int settlement = int(Precision::Settlement);
        const int district = int(Precision::District);
        // The adjective "Таверівська" is matched against the villages under the Чутівський
        // district, which the territory names.
        QTest::newRow("village adjective") << "Полтавська"
                                           << "Район"
                                           << "Чутівський"
                                           << "Таверівська ЗОШ"
                                           << "5325585001" << settlement;
        QTest::newRow("village named outright") << "Полтавська"
                                                << "Район"
                                                << "Чутівський район"
                                                << "ЗОШ І-ІІ ст. с. Новосілка"
                                                << "5325585002" << settlement;
        // Both "Чутівська" and the owner's "Чутівської районної ради" could match Чутове. The
        // expected town shows the name's leading adjective decides, and the council owner is not
        // read as a place.
        QTest::newRow("town adjective, owner adjective ignored")
            << "Полтавська"
            << "Район"
            << "Чутівський"
            << "Чутівська гімназія Чутівської районної ради"
            << "5325555100" << settlement;
        // With no place in the name, the school falls back to the territory's district and
        // precision District.
        QTest::newRow("no place in the name") << "Полтавська"
                                              << "Район"
                                              << "Чутівський"
                                              << "Загальноосвітня школа № 2"
                                              << "5325500000" << district;
        // The classifier only knows ДНІПРОПЕТРОВСЬКИЙ РАЙОН, yet the renamed "Дніпровський район"
        // must still lead to 1222000000's village.
        QTest::newRow("district renamed later") << "Дніпропетровська"
                                                << "Район"
                                                << "Дніпровський район"
                                                << "Олександрівська ЗОШ"
                                                << "1222080501" << settlement;
        // For an ОТГ territory written as "X ОТГ (district)", the stem of "Слобожанська" finds the
        // community's centre, the town СЛОБОЖАНСЬКЕ, and the school is placed there.
        QTest::newRow("community through its centre") << "Дніпропетровська"
                                                      << "ОТГ"
                                                      << "Слобожанська ОТГ (Дніпровський район)"
                                                      << "Слобожанський НВК № 1"
                                                      << "1222056900" << settlement;
        QTest::newRow("community school elsewhere in the district")
            << "Дніпропетровська"
            << "ОТГ"
            << "Слобожанська ОТГ (Дніпровський район)"
            << "Ліцей № 3"
            << "1222000000" << district;
        // The odd spacing and the short "р-н" still have to resolve to the Kyiv district
        // 8038500000, with precision KyivDistrict.
        QTest::newRow("Kyiv district") << "м.Київ"
                                       << "Місто"
                                       << "Київ- Подільський р-н"
                                       << "Гімназія № 107"
                                       << "8038500000" << int(Precision::KyivDistrict);
        QTest::newRow("city") << "Полтавська"
                              << "Місто"
                              << "м. Полтава"
                              << "Ліцей № 6"
                              << "5310100000" << int(Precision::City);
        // "Чутiвський" and "Новосiлка" are typed with the Latin i, and they must match as if they
        // were Cyrillic.
        QTest::newRow("Latin letters typed in the district") << "Полтавська"
                                                             << "Район"
                                                             << "Чутiвський"
                                                             << "ЗОШ с.Новосiлка"
                                                             << "5325585002" << settlement;
    }

    void schoolPlaces()
    {
        QFETCH(QString, region);
        QFETCH(QString, kind);
        QFETCH(QString, territory);
        QFETCH(QString, name);
        QFETCH(QString, place);
        QFETCH(int, precision);
        const Placement placement =
            SchoolMapper(classifier()).place({region, kind, territory, name});
        // A null unit means no place was found, so terId is read only after this check.
        QVERIFY(placement.unit);
        QCOMPARE(placement.unit->terId, place);
        QCOMPARE(int(placement.precision), precision);
    }

    // Each adjective of a community or school and each place name are reduced to stems. The row
    // states whether stemsMeet should find a common one.
    void placeStems_data()
    {
        QTest::addColumn<QString>("adjective");
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("meet");
        QTest::newRow("-ецька gives -ці, і/о") << "пашковецька"
                                               << "пашківці" << true;
        QTest::newRow("є/ї") << "дунаєвецька"
                             << "дунаївці" << true;
        QTest::newRow("о/і") << "межівська"
                             << "межова" << true;
        QTest::newRow("compound") << "новоушицька"
                                  << "нова ушиця" << true;
        // The bracketed note in the place name must not stop the compound from matching.
        QTest::newRow("compound with -ка") << "великобілозерська"
                                           << "велика білозерка(частина 1 села)" << true;
        QTest::newRow("-ів- of the adjective alone") << "кунківська"
                                                     << "кунка" << true;
        QTest::newRow("fleeting е of -ець") << "лисецька"
                                            << "лисець" << true;
        QTest::newRow("-не gives -ненська") << "благодатненська"
                                            << "благодатне" << true;
        // A compound adjective needs both halves of a two-word place, so one half alone never
        // meets.
        QTest::newRow("second half of a compound only") << "великобілозерська"
                                                        << "білозерка" << false;
        QTest::newRow("first half of a compound only") << "новоушицька"
                                                       << "нова" << false;
        QTest::newRow("other consonants") << "межівська"
                                          << "межиріч" << false;
        // Stems this short would match too much, so these must not meet.
        QTest::newRow("too short to tell") << "менська"
                                           << "мена" << false;
        QTest::newRow("к turns to ц after a vowel") << "великобурлуцька"
                                                    << "великий бурлук" << true;
        QTest::newRow("г turns to з, -зьк-") << "нововодолазька"
                                             << "нова водолага" << true;
        // The к→ц change holds only after a vowel, so "бобринецька" must not reach "бобринка".
        QTest::newRow("к stays after a consonant") << "бобринецька"
                                                   << "бобринка" << false;
        QTest::newRow("-ан- of the adjective alone") << "малотокмачанська"
                                                     << "мала токмачка" << true;
        QTest::newRow("-їв- is й with -ів-") << "зеленогаївська"
                                             << "зелений гай" << true;
    }

    void placeStems()
    {
        QFETCH(QString, adjective);
        QFETCH(QString, place);
        QFETCH(bool, meet);
        QCOMPARE(stemsMeet(stemsOfAdjective(adjective), stemsOfPlace(place)), meet);
    }

    // Registry lines the territory alone left without a place.
    void placesByEvidence_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("territory");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("precision");
        const int settlement = int(Precision::Settlement);
        const int district = int(Precision::District);
        // The village is found through "с. Кунка" in the name, within the district given in
        // brackets as "р-н". Its nine-digit raw id 520883303 comes back padded.
        QTest::newRow("settlement named, district written short") << "Вінницька"
                                                                  << "Кунківська (Гайсинський р-н)"
                                                                  << "СЗШ І-ІІІ ст. с. Кунка"
                                                                  << "0520883303" << settlement;
        // The community stem "Дунаєвецька" finds the city ДУНАЇВЦІ (category М), and the school's
        // own "Дунаєвецька" places it there.
        QTest::newRow("community by its stem, school in its centre") << "Хмельницька"
                                                                     << "Дунаєвецька міська ОТГ"
                                                                     << "Дунаєвецька ЗОШ №3"
                                                                     << "6821810100" << settlement;
        // Inside the district found through the community stem, the school's adjective "Лисецька"
        // picks the village ЛИСЕЦЬ.
        QTest::newRow("community by its stem, school in a village") << "Хмельницька"
                                                                    << "Дунаєвецька міська ОТГ"
                                                                    << "Лисецька ЗОШ"
                                                                    << "6821884401" << settlement;
        // Глібівка has no row, so only the district reached through "Новоушицька" → НОВА УШИЦЯ is
        // kept, with precision District.
        QTest::newRow("compound community, village not in the classifier")
            << "Хмельницька"
            << "Новоушицька ОТГ"
            << "Глібівська"
            << "6823300000" << district;
        // With no place in the school's name, the bracketed district becomes the placement.
        QTest::newRow("district named beside the community") << "Вінницька"
                                                             << "Кунківська (Гайсинський р-н)"
                                                             << "Загальноосвітня школа № 2"
                                                             << "0520800000" << district;
        // ЛЕСЬКОВЕ and ЛЕСЬКИ lie in different districts. The owner "Черкаської районної ради"
        // chooses the Черкаський district, so the school goes to ЛЕСЬКИ.
        QTest::newRow("district council named as the owner")
            << "Черкаська"
            << "Леськівська ОТГ"
            << "Леськівська загальноосвітня школа І-ІІІ ступенів Черкаської районної ради "
               "Черкаської області"
            << "7124984501" << settlement;
    }

    void placesByEvidence()
    {
        QFETCH(QString, region);
        QFETCH(QString, territory);
        QFETCH(QString, name);
        QFETCH(QString, place);
        QFETCH(int, precision);
        const Placement placement =
            SchoolMapper(classifier()).place({region, "ОТГ", territory, name});
        // On failure the placement's reason is printed, which shows why no unit was chosen.
        QVERIFY2(placement.unit, qPrintable(placement.reason));
        QCOMPARE(placement.unit->terId, place);
        QCOMPARE(int(placement.precision), precision);
    }

    // A name that fits two places in different districts is not a guess between them.
    void stayDropped_data()
    {
        QTest::addColumn<QString>("territory");
        QTest::addColumn<QString>("name");
        // Чорноострівська has no row in the classifier, and ПАШКІВЦІ exists in both the
        // Старокостянтинівський and Хмельницький districts, so nothing settles the choice.
        QTest::newRow("two villages of that name") << "Чорноострівська ОТГ"
                                                   << "Пашковецька ЗОШ";
        QTest::newRow("settlement named outright twice") << "Чорноострівська ОТГ"
                                                         << "ЗОШ І-ІІ ст. с. Пашківці";
    }

    void stayDropped()
    {
        QFETCH(QString, territory);
        QFETCH(QString, name);
        const Placement placement =
            SchoolMapper(classifier()).place({"Хмельницька", "ОТГ", territory, name});
        QVERIFY(!placement.unit);
        // The reason must list both candidates, by their names with prefix, separated by a comma.
        QVERIFY2(placement.reason.contains("с.Пашківці, с.Пашківці"), qPrintable(placement.reason));
    }

    // The places of a community's schools, read together: "ОТГ Тишківська" as the registry has
    // it, each name fitting villages in two districts that only one district holds all of.
    void communityPlaces_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("places");
        // The registry's "ОТГ Тишківська " keeps its trailing space. Тишківка and Гаївка each
        // exist in two districts, and only Добровеличківський holds both, so both schools land
        // there.
        QTest::newRow("one district holds a place for each school")
            << QStringList{"Тишківська ЗШ № 1", "Гаївський НВК"}
            << QStringList{"3521781001", "3521786001"};
        // One name fitting two districts stays ambiguous, so the school is dropped.
        QTest::newRow("a lone school proves nothing")
            << QStringList{"Тишківська ЗШ № 2"} << QStringList{};
        // Both names point to Тишківка, and both of its districts hold it, so neither school is
        // placed.
        QTest::newRow("two schools of one place settle no district")
            << QStringList{"Тишківська ЗШ № 1", "Тишківська ЗШ № 2"} << QStringList{};
    }

    void communityPlaces()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, places);
        QVector<RawSchool> raw;
        for (const QString &name : names)
            raw.append({"Кіровоградська", "ОТГ", "ОТГ Тишківська ", name});
        // The third argument carries already numbered schools. It is empty here, so every school
        // is new.
        const SchoolTable table = buildSchools(classifier(), raw, {});
        QStringList placed;
        for (const School &school : table.schools)
            placed << school.terPlace;
        QCOMPARE(placed, places);
        // Each school that was not placed must appear in dropped, so the two counts add up to the
        // number of names.
        QCOMPARE(table.dropped.size(), names.size() - places.size());
    }

    // What the school's own name says once read as its writer meant it.
    void nameAsMeant_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("meant");
        // Where a lowercase letter runs straight into an uppercase one, a space is expected
        // between them.
        QTest::newRow("words run together") << "КЗ «ШироківськаЗОШ І-ІІ ст.» ПСР ВР ЗО"
                                            << "КЗ «Широківська ЗОШ І-ІІ ст.» ПСР ВР ЗО";
        // A double quote between two letters is read as an apostrophe, and a space also goes
        // before "Слов'янської".
        QTest::newRow("quote for an apostrophe")
            << "Андріївська загальноосвітня школаСлов\"янської районної ради"
            << "Андріївська загальноосвітня школа Слов'янської районної ради";
        // A quote right after "НВК" opens a quoted name, so it is kept as it is.
        QTest::newRow("quote opening a name") << "НВК\"Росошанська ЗОШ І-ІІІ ст.- ДНЗ\"Сонечко"
                                              << "НВК\"Росошанська ЗОШ І-ІІІ ст.- ДНЗ\"Сонечко";
        QTest::newRow("quote after a letter that takes no apostrophe")
            << "Моринський навчально- виховний комплекс\"дошкільний"
            << "Моринський навчально- виховний комплекс\"дошкільний";
    }

    void nameAsMeant()
    {
        QFETCH(QString, name);
        QFETCH(QString, meant);
        QCOMPARE(::nameAsMeant(name), meant);
    }

    void closedSchools_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("closed");
        // A note in brackets that the school is suspended, closed or liquidated, or "закрита" as
        // the last word, marks the whole school as closed.
        QTest::newRow("suspended") << "Новогргорівська загальноосвітня школа (призупинено "
                                      "навчально-виховний процес)"
                                   << true;
        QTest::newRow("closed from a date") << "Школа (закритий з 01.09.2018 року)" << true;
        QTest::newRow("liquidated")
            << "Бузька загальноосвітня школа (3 місяця, ліквідовано)" << true;
        QTest::newRow("closed, last word")
            << "Жорнівська загальноосвітня школа І ступеня закрита" << true;
        // When only one stage is suspended, the school stays open.
        QTest::newRow("one stage suspended") << "ЗОШ (призупинена діяльність ІІІ ступеня)" << false;
        QTest::newRow("open") << "Загальноосвітня школа І-ІІІ ст. (опорний заклад)" << false;
    }

    void closedSchools()
    {
        QFETCH(QString, name);
        QFETCH(bool, closed);
        QCOMPARE(isClosed(name), closed);
    }

    void closedSchoolsAreLeftOut()
    {
        // A closed school is counted only in closed. It is neither placed nor dropped.
        const SchoolTable table = buildSchools(
            classifier(), {{"Полтавська", "Район", "Чутівський", "Школа (призупинено)"}}, {});
        QVERIFY(table.schools.isEmpty());
        QVERIFY(table.dropped.isEmpty());
        QCOMPARE(table.closed.size(), 1);
    }

    void unknownTerritoryIsDropped()
    {
        // A territory the classifier cannot match leaves the school in dropped, with no placement.
        const SchoolTable table =
            buildSchools(classifier(), {{"Полтавська", "Район", "Невідомий", "Школа"}}, {});
        QVERIFY(table.schools.isEmpty());
        QCOMPARE(table.dropped.size(), 1);
    }

    void namesAreCleanedAndNumbered()
    {
        // The first name has a stray "_x000D_", a newline and a double space, and they collapse to
        // single spaces. The two identical "ЗОШ №1" rows are both kept, which gives four schools
        // with the existing one.
        const QVector<RawSchool> raw{
            {"Полтавська", "Район", "Чутівський", "Загальноосвітня  школа_x000D_\nс.Таверівка"},
            {"Полтавська", "Район", "Чутівський", "ЗОШ №1"},
            {"Полтавська", "Район", "Чутівський", "ЗОШ №1"}};
        // The existing school keeps its eoid and eonid "00002" and comes first. The three new
        // schools take the free numbers in order: "00001", "00003" and "00004".
        School own;
        own.eoid = "{A4B5CF2A-2BD4-4DFC-A34C-55C262A87F16}";
        own.eonid = "00002";
        own.eoName = "Ізобільненська школа";
        own.terPlace = "0110390901";
        const SchoolTable first = buildSchools(classifier(), raw, {own});
        const SchoolTable second = buildSchools(classifier(), raw, {own});
        QCOMPARE(first.schools.size(), 4);
        QStringList names, eoids, eonids;
        for (const School &s : first.schools) {
            names << s.eoName;
            eoids << s.eoid;
            eonids << s.eonid;
        }
        QVERIFY(names.contains("Загальноосвітня школа с.Таверівка"));
        // All four eoids must differ, including those of the two schools with the same name.
        QCOMPARE(QSet<QString>(eoids.begin(), eoids.end()).size(), 4);
        QCOMPARE(eonids, (QStringList{"00002", "00001", "00003", "00004"}));
        QCOMPARE(first.schools[0].terAddress,
                 QString("с.Ізобільне, м.Алушта, Автономна Республіка Крим"));
        for (int i = 0; i < first.schools.size(); ++i)
            QCOMPARE(first.schools[i].eoid, second.schools[i].eoid); // reproducible builds
        // checkSchools returns the rules the table breaks, and an empty list means none.
        QVERIFY(checkSchools(first, classifier()).isEmpty());
    }

    void establishmentTypes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::newRow("school") << "Таверівська загальноосвітня школа" << 1;
        QTest::newRow("boarding school") << "Загальноосвітня школа-інтернат" << 2;
        QTest::newRow("specialized") << "Спеціалізована школа № 5" << 3;
        // A special boarding school gets 6, not the boarding code 2, so "Спеціальна" has to be
        // tested before "інтернат".
        QTest::newRow("special boarding") << "Спеціальна загальноосвітня школа-інтернат" << 6;
        QTest::newRow("gymnasium") << "Полтавська гімназія № 6" << 8;
        QTest::newRow("lyceum") << "Ліцей № 3" << 9;
        QTest::newRow("complex") << "Петраківський НВК І-ІІІ ст." << 11;
        QTest::newRow("evening") << "Вечірня (змінна) школа" << 13;
    }

    void establishmentTypes()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QCOMPARE(eoTypeOfName(name), type);
    }

    void fullDataKeepsEveryInvariant()
    {
        const QString data = QStringLiteral(KADO_REFDATA_DIR);
        QTemporaryDir out;
        QProcess tool;
        // This runs the built tool on the full published files whose paths the build defines,
        // writing into a temporary folder that is deleted with out.
        tool.start(QStringLiteral(KADO_REFDATA_TOOL),
                   {"--koatuu", data + "/raw/koatuu-2015/KOATUU_15072015.csv", "--schools",
                    data + "/raw/schools-mof-2018/ZZSO-2018.sheet1.csv", "--out", out.path()});
        // waitForFinished returns false after 60 seconds, which fails the slot instead of letting
        // it hang.
        QVERIFY(tool.waitForFinished(60000));
        const QString report = QString::fromUtf8(tool.readAllStandardOutput());
        QVERIFY2(tool.exitCode() == 0, qPrintable(report));
        QVERIFY(report.contains("type 0 region: 27"));
        QVERIFY(report.contains("type 2 district: 490"));
        QVERIFY(report.contains("Broken invariants: none"));
        // Dropped at most 1 % of the open schools, and at most 3 % in any region.
        const auto share = [&report](const QString &line) {
            // The label is put into the pattern unescaped. The number inside "(… %)" is captured,
            // so "dropped, no place found: 40 (0.8 %)" gives 0.8.
            const QRegularExpression figure(line + QStringLiteral(".*\\(([0-9.]+) %\\)"));
            const auto match = figure.match(report);
            // A missing report line yields 100, which fails both share checks.
            return match.hasMatch() ? match.captured(1).toDouble() : 100.0;
        };
        QVERIFY2(share("dropped, no place found: ") <= 1.0, qPrintable(report));
        QVERIFY2(share("dropped in the worst region: ") <= 3.0, qPrintable(report));
        QFile koatuu(out.filePath("koatuu.tsv"));
        QVERIFY(koatuu.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(koatuu.readAll());
        // The columns follow the header: TerID, ParentID, TerName, TerType, TerAddress, RegID,
        // RCID and TerMask. The fields match what units() and addressesFollowTheParents() expect
        // from the small table.
        QVERIFY(text.contains("0110390901\t0110300000\tс.Ізобільне\t5\tс.Ізобільне, м.Алушта, "
                              "Автономна Республіка Крим\t01\t9\t0110390901\n"));
        // The header must be the very first line of the file.
        QVERIFY(text.startsWith(
            "TerID\tParentID\tTerName\tTerType\tTerAddress\tRegID\tRCID\tTerMask\n"));
    }
};

// This runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_Refdata)
#include "tst_Refdata.moc"

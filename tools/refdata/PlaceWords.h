#pragma once

#include <QStringList>

// How the name of a place shows inside the name of a school or a community. The words these
// functions take are in comparable form (see NameCase.h), as wordsOf gives them.

QStringList wordsOf(const QString &text);
QString firstWord(const QString &text);
qsizetype commonPrefix(const QString &a, const QString &b);

// "таверівська", "чутівського": an adjective that may be made from a place's name.
bool isPlaceAdjective(const QString &word);

// The adjective in the form a district is named with: "смілянської" gives "смілянський".
QString masculineOf(const QString &adjective);

// Whether an adjective names the owner of a school ("Горохівської районної ради"), not its
// place, judged by the word after it.
bool namesOwner(const QString &nextWord);

// A word of a school's name that may name its place: one written after "с.", "села", "смт"
// (`next` is the word after it, for two-word names), or a place adjective that does not name the
// owner.
struct PlaceWord {
    QString word;
    QString next;
    bool afterMarker = false;
    bool adjective = false;
};

QVector<PlaceWord> placeWordsOf(const QString &schoolName);

// Whether a word of a name is the place's own name or the adjective made from it with the
// name's letters kept ("таверівська" for Таверівка, "ізобільненська" for Ізобільне).
bool wordNamesPlace(const QString &word, bool wordIsAdjective, const QString &bare);

// The stems a place's name can show inside an adjective, reduced so that the vowels Ukrainian
// word-building alternates compare equal: Пашківці gives the same stem as "пашковецька",
// Дунаївці as "дунаєвецька", Межова as "межівська", Нова Ушиця as "новоушицька".
QStringList stemsOfPlace(const QString &bare);
QStringList stemsOfAdjective(const QString &adjective);
bool stemsMeet(const QStringList &a, const QStringList &b);

// A community as the registry names it: "Слобожанська ОТГ (Дніпровський район)", "ОТГ с. Космач",
// "Миколаївська ОТГ Білопільського району".
struct CommunityName {
    QString word;     // the word that names the centre
    QString text;     // the name without the district and "ОТГ", comparable
    QString outright; // the centre's name as written after "с.", "м.", or the whole text
    QString districtHint; // "Дніпровський район", "Білопільського"; empty when none is named
};

CommunityName parseCommunity(const QString &territory);

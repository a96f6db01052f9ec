/*
 * Sorts nouns into five groups, each a bit of an unsigned mask, so that callers can join the sorts
 * of several words with OR and compare them with AND. One table holds the nouns by key, and a
 * second, built from it, adds their other forms; both are built once, on first use. The remaining
 * functions are plain lookups in fixed sets of keys, and a word may be in several: "summit" is
 * both upland and a place on a thing.
 */
#include "marking/answerkinds.h"

#include "marking/answerwords.h"

#include <QHash>

#include <array>

namespace orv::answerkinds {
namespace {

/// The nouns of each sort of thing.
const QHash<QString, unsigned>& sortedNouns()
{
    static const QHash<QString, unsigned> nouns = [] {
        // Water; settlements and their parts; upland; sources of power and the works that use
        // them; and what covers the land.
        constexpr std::array sorts{
            "LAKE TARN LOCH MERE POOL POND RIVER STREAM BECK BROOK SEA BAY ESTUARY FLOOD FLOODING",
            "SETTLEMENT VILLAGE TOWN CITY HAMLET WARD DISTRICT",
            "HILL PIKE PEAK MOUNTAIN CRAG KNOTT RIDGE SUMMIT MOOR UPLAND",
            "FUEL POWER ENERGY ELECTRICITY STATION",
            "WOOD WOODLAND FOREST PLANTATION MOORLAND HEATH GRASSLAND FARMLAND",
        };
        QHash<QString, unsigned> bySort;
        for (std::size_t sort = 0; sort < sorts.size(); ++sort) {
            // Joined with OR, since a key that comes up under two sorts must keep both bits.
            for (const QString& noun : QString::fromLatin1(sorts[sort]).split(u' '))
                bySort[answerwords::key(noun)] |= 1U << sort;
        }
        return bySort;
    }();
    return nouns;
}

/// The nouns of each sort in their other forms too: "FLOODED" for "FLOOD".
const QHash<QString, unsigned>& sortedForms()
{
    static const QHash<QString, unsigned> forms = [] {
        QHash<QString, unsigned> all = sortedNouns();
        for (auto noun = sortedNouns().cbegin(); noun != sortedNouns().cend(); ++noun) {
            for (const QString& form : answerwords::formsOf(noun.key()))
                all[form] |= noun.value();
        }
        return all;
    }();
    return forms;
}

} // namespace

unsigned sortsOf(const QString& word)
{
    // A word that is not in the table gives 0, no sort.
    return sortedNouns().value(word);
}

unsigned sortsNamed(const AnswerTokens& tokens)
{
    unsigned sorts = 0;
    for (const AnswerToken& token : tokens) {
        // "lake" and "town" together give 0b01 | 0b10 = 0b11.
        if (token.isWord())
            sorts |= sortedForms().value(token.text);
    }
    return sorts;
}

unsigned placesOf(unsigned sorts)
{
    // Bits 0 to 2, water, settlements and upland: water with power, 0b01001, leaves 0b00001.
    constexpr unsigned places = 0b111;
    return sorts & places;
}

bool isGeneral(const QString& word)
{
    static const QSet<QString> words =
        answerwords::keys({"LAKE", "SETTLEMENT", "STATION", "WOOD", "WOODLAND"});
    return words.contains(word);
}

bool namesItsUse(const QString& word)
{
    static const QSet<QString> words =
        answerwords::keys({"SCHEME", "PROJECT", "SYSTEM", "STATION", "PLANT", "WORKS"});
    return words.contains(word);
}

bool isShapeOrPlace(const QString& word)
{
    static const QSet<QString> words = answerwords::keys(
        {"CURVED", "RECURVED", "CURVING", "HOOKED", "BENT", "STRAIGHT", "WINDING", "ROUND",
         "ROUNDED", "CIRCULAR", "OVAL", "POINTED", "JAGGED", "SUMMIT", "HILLTOP"});
    return words.contains(word);
}

} // namespace orv::answerkinds

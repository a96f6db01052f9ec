/*
 * Reads units from answer tokens and gives the spellings of one unit the same name, such as
 * "L/DAY" for "litres a day". unitAt() gets its first unit from simpleUnitAt(), which tries set
 * phrases before the word table, and then joins the units that follow it as rates. Texts are
 * compared as keys of answerwords::key(), so the tokens must hold such keys too. A cursor moves
 * only when a unit has been read, so a caller can try something else at the same place.
 */
#include "marking/answerunitwords.h"

#include "marking/answerwords.h"

#include <QHash>

#include <algorithm>

namespace orv::answerunits {
namespace {

using Kind = AnswerToken::Kind;

// Words go in by their keys, so one entry covers the plural and the US spelling: "LITERS" has the
// key "LITRE", which gives "L". A rate written as one word must have the name that unitAt() builds
// from its parts: "KPH" is "KM/H", as "KM", "/" and "H" are.
const QHash<QString, Unit>& unitWords()
{
    static const QHash<QString, Unit> table = [] {
        QHash<QString, Unit> words;
        const auto add = [&words](const char* name, std::initializer_list<const char*> short_,
                                  std::initializer_list<const char*> long_) {
            for (const QString& word : answerwords::keys(short_))
                words.insert(word, {name, false});
            for (const QString& word : answerwords::keys(long_))
                words.insert(word, {name, true});
        };
        add("M", {"M"}, {"METRE"});
        add("KM", {"KM", "KMS"}, {"KILOMETRE"});
        add("CM", {"CM", "CMS"}, {"CENTIMETRE"});
        add("MM", {"MM"}, {"MILLIMETRE"});
        add("MILE", {}, {"MILE"});
        add("L", {"L", "LTR"}, {"LITRE"});
        add("ML", {"ML"}, {"MILLILITRE"});
        add("H", {"H", "HR", "HRS"}, {"HOUR"});
        add("MIN", {"MIN", "MINS"}, {"MINUTE"});
        // "SECOND" stands with the short forms, which are not `named`, as it is an ordinal too.
        add("S", {"S", "SEC", "SECS", "SECOND"}, {});
        add("DAY", {}, {"DAY"});
        add("WEEK", {"WK", "WKS"}, {"WEEK"});
        add("MONTH", {}, {"MONTH"});
        add("YEAR", {"Y", "YR", "YRS"}, {"YEAR"});
        // Hectopascals and millibars are the same size.
        add("MB", {"MB", "MBAR", "HPA"}, {"MILLIBAR", "HECTOPASCAL"});
        add("J", {"J"}, {"JOULE"});
        add("KJ", {"KJ"}, {"KILOJOULE"});
        add("MJ", {"MJ"}, {"MEGAJOULE"});
        add("°C", {"C", "DEG", "DEGS"}, {"DEGREE", "CELSIUS", "CENTIGRADE"});
        add("%", {"%", "PCT"}, {"PERCENT"});
        add("PPM", {"PPM"}, {});
        add("PP", {"PP"}, {});
        add("$", {"$", "USD"}, {"DOLLAR"});
        add("£", {"£", "GBP"}, {"POUND"});
        add("TIMES", {"X", "TIME", "FOLD"}, {});
        add("HA", {"HA"}, {"HECTARE"});
        add("KG", {"KG"}, {"KILOGRAM"});
        add("TONNE", {}, {"TONNE"});
        add("KM/H", {"KMH", "KPH", "KMPH"}, {});
        add("MILE/H", {"MPH"}, {});
        add("M3/S", {}, {"CUMEC"});
        return words;
    }();
    return table;
}

bool isLength(const QString& name)
{
    return name == u"M" || name == u"KM" || name == u"CM" || name == u"MM" || name == u"MILE";
}

/// "square", "cubic", "squared", "cubed" or a 2 or 3 after a length: "km2" is "sq km".
std::optional<Unit> poweredAt(const AnswerTokens& tokens, qsizetype& at, const Unit& length)
{
    for (const auto& [after, power] : {std::pair{u"SQUARED", u'2'}, std::pair{u"CUBED", u'3'}}) {
        // isAt() matches no Number token, so the figure in "km 2" needs a test of its own. "KM"
        // then becomes "KM2".
        if (isAt(tokens, at, after)
            || (at < tokens.size() && tokens[at].is(Kind::Number, QStringView(&power, 1)))) {
            ++at;
            return Unit{length.name + QChar(power), length.named};
        }
    }
    return length;
}

/// One unit without a rate, which the cursor moves past.
std::optional<Unit> simpleUnitAt(const AnswerTokens& tokens, qsizetype& at)
{
    struct Phrase
    {
        std::initializer_list<const char16_t*> words;
        const char* name;
    };
    static const Phrase phrases[] = {
        {{u"PER", u"CENT"}, "%"},
        {{u"PERCENTAGE", u"POINT"}, "PP"},
        {{u"PART", u"PER", u"MILLION"}, "PPM"},
        {{u"DEGREE", u"CELSIUS"}, "°C"},
        {{u"DEGREE", u"CENTIGRADE"}, "°C"},
        {{u"DEGREE", u"C"}, "°C"},
        {{u"US", u"DOLLAR"}, "$"},
        {{u"US", u"$"}, "$"},
        {{u"YEAR", u"OLD"}, "YEAR"},
    };
    // Phrases come before the table, where "DEGREE" alone would match and leave "CELSIUS" unread.
    // They also take "per cent" before unitAt() can read its "per" as the start of a rate.
    for (const Phrase& phrase : phrases) {
        qsizetype next = at;
        if (std::ranges::all_of(phrase.words,
                                [&](const char16_t* word) { return isAt(tokens, next++, word); })) {
            at = next;
            return Unit{phrase.name, true};
        }
    }
    const bool square = isAt(tokens, at, u"SQUARE") || isAt(tokens, at, u"SQ");
    const bool cubic = isAt(tokens, at, u"CUBIC");
    const qsizetype word = at + (square || cubic ? 1 : 0);
    if (word >= tokens.size() || tokens[word].kind == Kind::Number)
        return std::nullopt;
    const auto found = unitWords().constFind(tokens[word].text);
    // Only a length can be squared or cubed, so "square hours" is no unit and the cursor stays
    // where it was.
    if (found == unitWords().cend() || ((square || cubic) && !isLength(found->name)))
        return std::nullopt;
    at = word + 1;
    // "square km" gets the same name as "km2", and counts as named although "km" alone does not.
    if (square || cubic)
        return Unit{found->name + QChar(square ? u'2' : u'3'), true};
    // Only after a length is a 2 or 3 taken as a power; after any other unit the number is left
    // for the caller.
    return isLength(found->name) ? poweredAt(tokens, at, *found) : *found;
}

bool isRateAt(const AnswerTokens& tokens, qsizetype at)
{
    return isAt(tokens, at, u"PER") || isAt(tokens, at, u"/") || isAt(tokens, at, u"A")
           || isAt(tokens, at, u"AN");
}

} // namespace

// A cursor past the end gives false, so callers may look ahead without checking the size.
bool isAt(const AnswerTokens& tokens, qsizetype at, QStringView text)
{
    return at < tokens.size() && tokens[at].text == text && tokens[at].kind != Kind::Number;
}

const QStringList& wordsRead()
{
    static const QStringList words = [] {
        constexpr qsizetype shortest = 3;
        QStringList read = answerwords::numberWordKeys() + unitWords().keys();
        // The words of multipliers, phrases and powers, which neither table holds. They are
        // written here as their keys.
        read += QStringList{"HUNDRED", "THOUSAND",   "MILLION", "BILLION", "PER",
                            "CENT",    "PERCENTAGE", "POINT",   "PART",    "SQUARE",
                            "CUBIC",   "SQUARED",    "CUBED"};
        read.removeIf([](const QString& word) { return word.size() < shortest; });
        // The keys come out of hashes in no fixed order, and "SECOND" is both an ordinal and a
        // unit.
        read.sort();
        read.removeDuplicates();
        return read;
    }();
    return words;
}

// Looks up a single key only, so phrases and rates in several words give an empty name, while
// "CUMEC" gives "M3/S".
QString unitName(const QString& word)
{
    return unitWords().value(word).name;
}

std::optional<Unit> unitAt(const AnswerTokens& tokens, qsizetype& at)
{
    qsizetype next = at;
    std::optional<Unit> unit = simpleUnitAt(tokens, next);
    // Each turn adds one "/" and a unit. The first unit may be missing: "per day" becomes "/DAY".
    while (isRateAt(tokens, next)) {
        qsizetype after = next + 1;
        std::optional<Unit> per = simpleUnitAt(tokens, after);
        // A number may follow "per" or "/", as in "per 1000", which gives "/1000", but not "a" or
        // "an".
        const bool perNumber = !per && !isAt(tokens, next, u"A") && !isAt(tokens, next, u"AN")
                               && after < tokens.size() && tokens[after].kind == Kind::Number;
        if (perNumber)
            per = Unit{tokens[after++].text, false};
        // Leaves the rate sign unread where no unit follows: "litres per person" gives "L", with
        // the cursor at "PER".
        if (!per)
            break;
        unit = Unit{unit.value_or(Unit{}).name + u'/' + per->name,
                    per->named || (unit && unit->named)};
        next = after;
    }
    if (unit)
        at = next;
    return unit;
}

} // namespace orv::answerunits

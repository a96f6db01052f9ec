/*
 * Turns the number words and unit words of a tokenised text into scaled numbers and units with one
 * name each, so that quantities written differently come out as equal tokens. withUnits walks the
 * tokens with a cursor: a prefix such as "$", the number, its multipliers, then the unit or rate
 * after it. Helpers that take the cursor by reference move it only when they recognise something,
 * so a failed attempt leaves the tokens for the next reader. The remaining functions find what a
 * question asks for, or an M that could mean metres or million.
 */
#include "activities/answerunits.h"

#include "activities/answerwords.h"

#include <QHash>

#include <algorithm>

namespace orv::answerunits {
namespace {

using Kind = AnswerToken::Kind;

struct Unit
{
    // The one name that all spellings of the unit share. Powers and rates are built onto it as
    // text, as in "KM2" or "L/DAY".
    QString name;
    /// A whole word, which a question may use with no number before it: "in metres".
    bool named = false;
};

const QHash<QString, Unit>& unitWords()
{
    // Built once, on first use. An insert replaces an earlier entry, so a word listed under two
    // units would keep only the later one.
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
        // SECOND is listed with the short forms, as TIME is below, so unitsNamed passes over it
        // when no number precedes it: "the second time" names no unit.
        add("S", {"S", "SEC", "SECS", "SECOND"}, {});
        add("DAY", {}, {"DAY"});
        add("WEEK", {"WK", "WKS"}, {"WEEK"});
        add("MONTH", {}, {"MONTH"});
        add("YEAR", {"Y", "YR", "YRS"}, {"YEAR"});
        // Hectopascals and millibars are the same size.
        add("MB", {"MB", "MBAR", "HPA"}, {"MILLIBAR", "HECTOPASCAL"});
        add("KJ", {"KJ"}, {"KILOJOULE"});
        add("°C", {"C", "DEG", "DEGS"}, {"DEGREE", "CELSIUS", "CENTIGRADE"});
        add("%", {"%", "PCT"}, {"PERCENT"});
        add("PPM", {"PPM"}, {});
        add("PP", {"PP"}, {});
        add("$", {"$", "USD"}, {"DOLLAR"});
        add("£", {"£", "GBP"}, {"POUND"});
        add("TIMES", {"X", "TIME"}, {});
        add("HA", {"HA"}, {"HECTARE"});
        add("KG", {"KG"}, {"KILOGRAM"});
        add("TONNE", {}, {"TONNE"});
        // Rates with a word of their own must bear the name that unitAt would build: KM, PER, HOUR
        // gives "KM/H", the same as KPH. Likewise CUMEC equals M, 3, PER, SECOND, which gives
        // "M3/S".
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

bool isAt(const AnswerTokens& tokens, qsizetype at, QStringView text)
{
    // A position past the end simply fails to match, so callers may look ahead without checking
    // the size. Numbers never match, even when their text does.
    return at < tokens.size() && tokens[at].text == text && tokens[at].kind != Kind::Number;
}

/// "square", "cubic", "squared", "cubed" or a 2 or 3 after a length: "km2" is "sq km".
std::optional<Unit> poweredAt(const AnswerTokens& tokens, qsizetype& at, const Unit& length)
{
    // The power may be a word or a number token of its own: KM followed by 2 gives "KM2", the name
    // that SQ, KM gets too. With neither, the plain length is returned and the cursor stays.
    for (const auto& [after, power] : {std::pair{u"SQUARED", u'2'}, std::pair{u"CUBED", u'3'}}) {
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
    };
    // Phrases are tried before single words, because DEGREE alone is in the table and would leave
    // CELSIUS behind unread. PER, CENT must also be taken here, before unitAt can see PER as the
    // start of a rate.
    for (const Phrase& phrase : phrases) {
        // A copy, since a phrase that fails halfway has already stepped past some words.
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
    // SQUARE and CUBIC count only before a length: SQUARE, HOUR gives nothing and leaves the
    // cursor where it was.
    if (found == unitWords().cend() || ((square || cubic) && !isLength(found->name)))
        return std::nullopt;
    at = word + 1;
    if (square || cubic)
        return Unit{found->name + QChar(square ? u'2' : u'3'), true};
    return isLength(found->name) ? poweredAt(tokens, at, *found) : *found;
}

bool isRateAt(const AnswerTokens& tokens, qsizetype at)
{
    return isAt(tokens, at, u"PER") || isAt(tokens, at, u"/") || isAt(tokens, at, u"A")
           || isAt(tokens, at, u"AN");
}

/// A unit, or a rate of one unit to another: "km per hour", "litres a day", "per day", "per 1000".
std::optional<Unit> unitAt(const AnswerTokens& tokens, qsizetype& at)
{
    qsizetype next = at;
    std::optional<Unit> unit = simpleUnitAt(tokens, next);
    // Rates may be chained: KG, PER, HECTARE, PER, YEAR gives "KG/HA/YEAR". With no unit in front
    // the name begins with the stroke, so PER, DAY gives "/DAY".
    while (isRateAt(tokens, next)) {
        qsizetype after = next + 1;
        std::optional<Unit> per = simpleUnitAt(tokens, after);
        // A bare number can be the lower part only after PER or "/", so PER, 1000 gives "/1000".
        // After A or AN it is left alone.
        const bool perNumber = !per && !isAt(tokens, next, u"A") && !isAt(tokens, next, u"AN")
                               && after < tokens.size() && tokens[after].kind == Kind::Number;
        if (perNumber)
            per = Unit{tokens[after++].text, false};
        // The cursor is still before the rate word here, so in 5, KM, A, WALK the unit is KM and A
        // stays an ordinary word.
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

std::optional<int> multiplierAt(const AnswerTokens& tokens, qsizetype at, bool mIsMillion)
{
    static const QHash<QString, int> zeros{
        {"HUNDRED", 2}, {"THOUSAND", 3}, {"K", 3},       {"MILLION", 6},
        {"MIL", 6},     {"MN", 6},       {"BILLION", 9}, {"BN", 9},
    };
    if (at >= tokens.size() || !tokens[at].isWord())
        return std::nullopt;
    // M is not in the table because it also means metres. It counts as million only when the
    // caller says so, and is otherwise left for unitAt.
    if (mIsMillion && tokens[at].text == u"M")
        return zeros.value("MILLION");
    const auto found = zeros.constFind(tokens[at].text);
    return found == zeros.cend() ? std::nullopt : std::optional(*found);
}

QString scaled(const QString& digits, int zeros)
{
    // Text with a colon, such as 10:30, is no single decimal number, so it cannot be scaled.
    if (digits.contains(u':'))
        return digits;
    // The point is moved within the text, so no digit is lost to floating-point rounding. With 3
    // zeros, 1.25 has its fraction padded to 250 and becomes 1250, while 1.2345 splits into 1234
    // and 5 and becomes 1234.5.
    QString fraction = digits.section(u'.', 1).leftJustified(zeros, u'0');
    const QString whole = digits.section(u'.', 0, 0) + fraction.first(zeros);
    fraction.remove(0, zeros);
    return shortestNumber(fraction.isEmpty() ? whole : whole + u'.' + fraction);
}

/// "$", "£", "US$" or "x" before a number, which the cursor moves past: "x30" is "30 times".
std::optional<QString> prefixAt(const AnswerTokens& tokens, qsizetype& at)
{
    const qsizetype symbol = at + (isAt(tokens, at, u"US") ? 1 : 0);
    const bool known = isAt(tokens, symbol, u"$") || isAt(tokens, symbol, u"£")
                       || (symbol == at && isAt(tokens, at, u"X"));
    // A symbol counts as a prefix only straight before a number. An X between two words therefore
    // stays a word.
    if (!known || symbol + 1 >= tokens.size() || tokens[symbol + 1].kind != Kind::Number)
        return std::nullopt;
    at = symbol + 1;
    return unitWords().value(tokens[symbol].text).name;
}

} // namespace

AnswerTokens withUnits(const AnswerTokens& tokens, Reading reading)
{
    AnswerTokens read;
    // There is no step in the loop head, because each path through the body moves the cursor
    // itself.
    for (qsizetype at = 0; at < tokens.size();) {
        const std::optional<QString> prefix = prefixAt(tokens, at);
        // A prefix has already moved the cursor onto its number, so this test sees the number and
        // not the symbol. Units that follow no number are copied as plain words.
        if (tokens[at].kind != Kind::Number) {
            read.append(tokens[at++]);
            continue;
        }
        QString value = tokens[at++].text;
        const qsizetype unscaled = at;
        // Multipliers add up: 2, HUNDRED, THOUSAND goes through 200 to 200000.
        while (const std::optional<int> zeros = multiplierAt(tokens, at, reading.mIsMillion)) {
            value = scaled(value, *zeros);
            ++at;
        }
        // The unsaid zeros apply only if the answer gave no multiplier. With 6 of them, both 2.5
        // and 2.5 MILLION become 2500000, and the second is not scaled twice.
        if (at == unscaled)
            value = scaled(value, reading.zerosUnsaid);
        read.append({Kind::Number, value});
        if (prefix)
            read.append({Kind::Unit, *prefix});
        // A unit that repeats the prefix is read but not added again, so $, 5, DOLLAR yields one
        // "$". A different one is kept beside it: $, 5, PER, DAY yields "$" and "/DAY".
        if (const std::optional<Unit> unit = unitAt(tokens, at); unit && unit->name != prefix)
            read.append({Kind::Unit, unit->name});
    }
    return read;
}

bool hasLoneM(const AnswerTokens& tokens)
{
    for (qsizetype at = 1; at < tokens.size(); ++at) {
        if (tokens[at - 1].kind == Kind::Number && tokens[at].is(Kind::Word, u"M"))
            return true;
    }
    return false;
}

int zerosAskedFor(const AnswerTokens& question)
{
    for (qsizetype at = 0; at < question.size(); ++at) {
        // A multiplier straight after a number, as in 3 MILLION, is part of that number and not a
        // request about how to answer. The first one found elsewhere decides, and 0 means that
        // none was.
        const bool afterNumber = at > 0 && question[at - 1].kind == Kind::Number;
        if (const std::optional<int> zeros = multiplierAt(question, at, false);
            zeros && !afterNumber)
            return *zeros;
    }
    return 0;
}

QSet<QString> unitsNamed(const AnswerTokens& tokens)
{
    QSet<QString> units;
    const AnswerTokens read = withUnits(tokens);
    for (qsizetype at = 0; at < read.size(); ++at) {
        if (read[at].kind == Kind::Unit)
            units.insert(read[at].text);
        // Each word may begin a unit: "litres per day", and so "per day" too.
        qsizetype next = at;
        // Only whole words count here: KM without a number is ignored, though 5, KM has already
        // come through as a unit token above. LITRE, PER, DAY gives "L/DAY", "/DAY" and "DAY", one
        // from each word.
        if (const std::optional<Unit> unit = unitAt(read, next); unit && unit->named)
            units.insert(unit->name);
    }
    return units;
}

} // namespace orv::answerunits

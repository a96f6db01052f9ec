#include "marking/answerunits.h"

#include "marking/answerdecimals.h"
#include "marking/answerunitwords.h"
#include "marking/answerwords.h"

#include <QHash>
#include <QRegularExpression>

namespace orv::answerunits {
namespace {

using Kind = AnswerToken::Kind;

std::optional<int> multiplierAt(const AnswerTokens& tokens, qsizetype at, bool mIsMillion)
{
    static const QHash<QString, int> zeros{
        {"HUNDRED", 2}, {"THOUSAND", 3}, {"K", 3},       {"MILLION", 6},
        {"MIL", 6},     {"MN", 6},       {"BILLION", 9}, {"BN", 9},
    };
    if (at >= tokens.size() || !tokens[at].isWord())
        return std::nullopt;
    if (mIsMillion && tokens[at].text == u"M")
        return zeros.value("MILLION");
    const auto found = zeros.constFind(tokens[at].text);
    return found == zeros.cend() ? std::nullopt : std::optional(*found);
}

/// A value in one unit of its kind, as an examiner takes "2 km" for "2000 m", "1.8 MJ" for
/// "1800 kJ", "480 minutes" for "8 hours" and "1.4%" for "14 per 1000": a length in metres, an
/// area in square metres, a mass in kilograms, a volume in litres, energy in joules, a time in
/// seconds, or in months where it is counted in months or years, and a share in per cent.
void inBaseUnit(QString& value, QString& unit)
{
    struct Scale
    {
        const char16_t* unit;
        const char16_t* base;
        int zeros;
        int factor = 1;
    };
    static constexpr int minute = 60;
    static constexpr int hour = 60 * minute;
    static constexpr int day = 24 * hour;
    static constexpr int week = 7 * day;
    static constexpr int months = 12;
    static constexpr Scale scales[] = {
        {u"KM", u"M", 3},
        {u"CM", u"M", -2},
        {u"MM", u"M", -3},
        {u"KM2", u"M2", 6},
        {u"HA", u"M2", 4},
        {u"CM2", u"M2", -4},
        {u"MM2", u"M2", -6},
        {u"ML", u"L", -3},
        {u"M3", u"L", 3},
        {u"CM3", u"L", -3},
        {u"KM3", u"L", 12},
        {u"TONNE", u"KG", 3},
        {u"KJ", u"J", 3},
        {u"MJ", u"J", 6},
        {u"MIN", u"S", 0, minute},
        {u"H", u"S", 0, hour},
        {u"DAY", u"S", 0, day},
        {u"WEEK", u"S", 0, week},
        {u"YEAR", u"MONTH", 0, months},
        {u"PPM", u"%", -4},
    };
    for (const Scale& scale : scales) {
        if (unit == scale.unit) {
            const QString times = answerdecimals::multiplied(value, scale.factor);
            value = scale.zeros >= 0 ? answerdecimals::scaled(times, scale.zeros)
                                     : answerdecimals::shrunk(times, -scale.zeros);
            unit = QString::fromUtf16(scale.base);
            return;
        }
    }
    // "Per 1000" is a share, as "per 100" is: 14 per 1000 is 1.4%.
    static const QRegularExpression perPower("^/10(0+)$");
    if (const QRegularExpressionMatch per = perPower.match(unit); per.hasMatch()) {
        value = answerdecimals::shrunk(value, static_cast<int>(per.capturedLength(1)) - 1);
        unit = QStringLiteral("%");
    }
}

/// The unit at the cursor, which it moves past, with an energy or a mass given for each area and
/// time as the amount, as the energy of a food chain is counted per square metre each year: "kJ
/// per m² per year" is in kilojoules, as an examiner reads "1800 kJ per m² per year" for "1800
/// kJ". A length in the place of the area is the area without the "²" that the answer box
/// refuses. Any other unit stays as it is.
std::optional<Unit> amountUnitAt(const AnswerTokens& tokens, qsizetype& at)
{
    static const QRegularExpression flow(
        "^(J|KJ|MJ|KG|TONNE)/(?:(?:M2?|KM2?|HA|CM2?)/(?:S|MIN|H|DAY|WEEK|MONTH|YEAR)"
        "|(?:S|MIN|H|DAY|WEEK|MONTH|YEAR)/(?:M2?|KM2?|HA|CM2?))$");
    std::optional<Unit> unit = unitAt(tokens, at);
    if (!unit || unit->name.count(u'/') != 2)
        return unit;
    if (const QRegularExpressionMatch amount = flow.match(unit->name); amount.hasMatch())
        unit->name = amount.captured(1);
    return unit;
}

/// The value of the number and base unit that the reading ends with, perhaps before "and".
std::optional<qsizetype> lastValueAt(const AnswerTokens& read, const QString& base)
{
    const qsizetype unit =
        read.size() - (!read.isEmpty() && read.last().is(Kind::Word, u"AND") ? 2 : 1);
    if (unit < 1 || !read[unit].is(Kind::Unit, base) || read[unit - 1].kind != Kind::Number)
        return std::nullopt;
    return unit - 1;
}

/// Whether a value in base units adds to the one before it, as "2 hours 30 minutes" and "1 km
/// and 500 m" are one time and one length: a smaller unit after a larger, with less than one of
/// the larger.
bool addsToLast(AnswerTokens& read, const QString& value, const QString& base,
                const QString& larger)
{
    const std::optional<qsizetype> last = lastValueAt(read, base);
    if (!last || value.contains(u'-') || value.contains(u':') || read[*last].text.contains(u'-')
        || read[*last].text.contains(u':'))
        return false;
    QString one = QStringLiteral("1");
    QString oneUnit = larger;
    inBaseUnit(one, oneUnit);
    if (value.toDouble() >= one.toDouble())
        return false;
    read[*last].text = answerdecimals::sum(read[*last].text, value);
    read.resize(*last + 2);
    return true;
}

/// "$", "£", "US$" or "x" before a number, which the cursor moves past: "x30" is "30 times".
std::optional<QString> prefixAt(const AnswerTokens& tokens, qsizetype& at)
{
    const qsizetype symbol = at + (isAt(tokens, at, u"US") ? 1 : 0);
    const bool known = isAt(tokens, symbol, u"$") || isAt(tokens, symbol, u"£")
                       || (symbol == at && isAt(tokens, at, u"X"));
    if (!known || symbol + 1 >= tokens.size() || tokens[symbol + 1].kind != Kind::Number)
        return std::nullopt;
    at = symbol + 1;
    return unitName(tokens[symbol].text);
}

/// Whether the token at the cursor is a megalitre, or "Ml" where that is one.
bool isMegalitreAt(const AnswerTokens& tokens, qsizetype at, bool mlIsMegalitre)
{
    static const QString megalitre = answerwords::key("MEGALITRE");
    return tokens[at].is(Kind::Word, megalitre)
           || (mlIsMegalitre && tokens[at].is(Kind::Word, u"ML") && at > 0
               && tokens[at - 1].kind == Kind::Number);
}

/// The tokens with a megalitre read as what it is, a million litres.
AnswerTokens withMegalitres(const AnswerTokens& tokens, bool mlIsMegalitre)
{
    static const QString litre = answerwords::key("LITRE");
    AnswerTokens read;
    for (qsizetype at = 0; at < tokens.size(); ++at) {
        if (isMegalitreAt(tokens, at, mlIsMegalitre))
            read << AnswerToken{Kind::Word, "MILLION"} << AnswerToken{Kind::Word, litre};
        else
            read.append(tokens[at]);
    }
    return read;
}

/// Whether the unit after a number, or the thing that it counts at the cursor, is one that the
/// question counts in multiples of: "20 journeys" counts twenty journeys where the question
/// counts them in thousands.
bool isCountedInMultiples(const AnswerTokens& tokens, qsizetype at, const std::optional<Unit>& unit,
                          const Reading& reading)
{
    if (reading.multipleZeros <= 0)
        return false;
    if (unit)
        return reading.inMultiples.contains(unit->name.section(u'/', 0, 0));
    return at < tokens.size() && tokens[at].isWord()
           && reading.inMultiples.contains(tokens[at].text);
}

} // namespace

AnswerTokens withUnits(const AnswerTokens& given, const Reading& reading)
{
    bool megalitres = false;
    for (qsizetype at = 0; at < given.size() && !megalitres; ++at)
        megalitres = isMegalitreAt(given, at, reading.mlIsMegalitre);
    const AnswerTokens tokens = megalitres ? withMegalitres(given, reading.mlIsMegalitre) : given;
    AnswerTokens read;
    // The unit of the last value, as written, which a smaller one after it may add to.
    std::optional<QString> larger;
    for (qsizetype at = 0; at < tokens.size();) {
        const std::optional<QString> prefix = prefixAt(tokens, at);
        if (tokens[at].kind != Kind::Number) {
            read.append(tokens[at++]);
            continue;
        }
        QString value = tokens[at++].text;
        const qsizetype unscaled = at;
        while (const std::optional<int> zeros = multiplierAt(tokens, at, reading.mIsMillion)) {
            value = answerdecimals::scaled(value, *zeros);
            ++at;
        }
        const bool multiplied = at != unscaled;
        if (!multiplied)
            value = answerdecimals::scaled(value, reading.zerosUnsaid);
        std::optional<Unit> unit = amountUnitAt(tokens, at);
        if (!multiplied && isCountedInMultiples(tokens, at, unit, reading))
            value = answerdecimals::shrunk(value, reading.multipleZeros);
        if (unit && unit->name != prefix && reading.inBaseUnits) {
            const QString written = unit->name;
            inBaseUnit(value, unit->name);
            if (larger && *larger != written && addsToLast(read, value, unit->name, *larger))
                continue;
            larger = written;
        }
        read.append({Kind::Number, value});
        if (prefix)
            read.append({Kind::Unit, *prefix});
        if (unit && unit->name != prefix)
            read.append({Kind::Unit, unit->name});
    }
    return read;
}

AnswerTokens withPowersRestored(const AnswerTokens& typed, const QList<AnswerTokens>& answers)
{
    // The areas and volumes of the answers, by their unit of length: "KM" and "2" for "20 km²".
    QList<std::pair<QString, QChar>> powered;
    for (const AnswerTokens& answer : answers) {
        for (const AnswerToken& token : withUnits(answer)) {
            const QChar power = token.text.isEmpty() ? QChar() : token.text.back();
            if (token.kind == Kind::Unit && (power == u'2' || power == u'3')
                && !token.text.contains(u'/'))
                powered.append({token.text.chopped(1), power});
        }
    }
    static const QSet<QString> lengths{"M", "KM", "CM", "MM"};
    AnswerTokens restored;
    for (qsizetype at = 0; at < typed.size(); ++at) {
        restored.append(typed[at]);
        const QString length = typed[at].isWord() ? unitName(typed[at].text) : QString();
        const bool bare = at > 0 && typed[at - 1].kind == Kind::Number && lengths.contains(length)
                          && (at + 1 == typed.size() || typed[at + 1].kind != Kind::Number);
        const auto other = std::ranges::find_if(
            powered, [&](const auto& unit) { return bare && unit.first != length; });
        if (other != powered.end() && std::ranges::none_of(powered, [&](const auto& unit) {
                return unit.first == length;
            }))
            restored.append({Kind::Number, QString(other->second)});
    }
    return restored;
}

bool hasLoneM(const AnswerTokens& tokens)
{
    for (qsizetype at = 1; at < tokens.size(); ++at) {
        if (tokens[at - 1].kind == Kind::Number && tokens[at].is(Kind::Word, u"M"))
            return true;
    }
    return false;
}

QSet<QString> unitsInMultiples(const AnswerTokens& question)
{
    static const QSet<QString> irregular =
        answerwords::keys({"CHILDREN", "MEN", "WOMEN", "PEOPLE"});
    const auto plural = [&](const AnswerToken& token) {
        return token.isWord()
               && (irregular.contains(token.text)
                   || (token.written.endsWith(u'S') && token.written != token.text));
    };
    for (qsizetype at = 0; at < question.size(); ++at) {
        const bool afterNumber = at > 0 && question[at - 1].kind == Kind::Number;
        if (afterNumber || !multiplierAt(question, at, false))
            continue;
        qsizetype next = at + (isAt(question, at + 1, u"OF") ? 2 : 1);
        if (const std::optional<Unit> unit = unitAt(question, next))
            return {unit->name.section(u'/', 0, 0)};
        // "How many thousand journeys?" counts journeys in thousands.
        QSet<QString> counted;
        for (const AnswerToken& token : question.sliced(at + 1)) {
            if (plural(token))
                counted.insert(token.text);
        }
        return counted;
    }
    return {};
}

QSet<QString> unitsAskedIn(const AnswerTokens& question)
{
    static const QString many = answerwords::key(QStringLiteral("MANY"));
    QSet<QString> units;
    for (qsizetype at = 0; at < question.size(); ++at) {
        qsizetype next = at + 1;
        if (isAt(question, at, u"HOW") && isAt(question, next, many))
            ++next;
        else if (!isAt(question, at, u"IN"))
            continue;
        if (const std::optional<Unit> unit = unitAt(question, next); unit && unit->named)
            units.insert(unit->name);
    }
    return units;
}

bool givesAnotherUnit(const AnswerTokens& typed, const QList<AnswerTokens>& accepted,
                      const AnswerTokens& question)
{
    QSet<QString> units = unitsAskedIn(question);
    if (units.isEmpty())
        return false;
    QSet<QString> numbers;
    for (const AnswerTokens& answer : accepted) {
        for (const AnswerToken& token : withUnits(answer)) {
            if (token.kind == Kind::Unit)
                units.insert(token.text);
            else if (token.kind == Kind::Number)
                numbers.insert(token.text);
        }
    }
    // A unit of which an allowed one is made may stand for it, as the answer box takes no "²":
    // "100 km" beside square kilometres, or "60 litres" beside litres per day.
    const auto allowed = [&units](const QString& unit) {
        return std::ranges::any_of(units, [&unit](const QString& named) {
            return named.startsWith(unit)
                   && (named.size() == unit.size() || !named.at(unit.size()).isLetter());
        });
    };
    const AnswerTokens read = withUnits(typed);
    for (qsizetype at = 1; at < read.size(); ++at) {
        if (read[at].kind == Kind::Unit && read[at - 1].kind == Kind::Number
            && numbers.contains(read[at - 1].text) && !allowed(read[at].text))
            return true;
    }
    return false;
}

bool writesMegalitres(QStringView typed)
{
    static const QRegularExpression megalitres(R"(\d\s*(?:Ml|ML)(?![A-Za-z]))");
    return typed.toString().contains(megalitres);
}

QSet<QString> sameRateWords(const AnswerTokens& question)
{
    static const QSet<QString> person = answerwords::keys({"HEAD", "PERSON", "CAPITA"});
    for (qsizetype at = 0; at + 1 < question.size(); ++at) {
        if (isAt(question, at, u"PER") && question[at + 1].isWord()
            && person.contains(question[at + 1].text))
            return person;
    }
    return {};
}

bool speaksOfMegalitres(const AnswerTokens& tokens)
{
    static const QString megalitre = answerwords::key("MEGALITRE");
    static const QString litre = answerwords::key("LITRE");
    for (qsizetype at = 0; at < tokens.size(); ++at) {
        const qsizetype unit = at + (isAt(tokens, at + 1, u"OF") ? 2 : 1);
        if (isAt(tokens, at, megalitre)
            || (isAt(tokens, at, u"MILLION") && isAt(tokens, unit, litre)))
            return true;
    }
    return false;
}

int zerosAskedFor(const AnswerTokens& question)
{
    for (qsizetype at = 0; at < question.size(); ++at) {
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
        // Each word may begin a unit: "litres per day", and so "per day" too. But "square
        // kilometres" speaks of an area, and a length in kilometres answers no such question.
        qsizetype next = at;
        if (const std::optional<Unit> unit = unitAt(read, next); unit && unit->named) {
            units.insert(unit->name);
            if (isAt(read, at, u"SQUARE") || isAt(read, at, u"SQ") || isAt(read, at, u"CUBIC"))
                ++at;
        }
    }
    return units;
}

} // namespace orv::answerunits

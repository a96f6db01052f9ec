#include "marking/answerunits.h"

#include "marking/answernumbers.h"
#include "marking/answerunitwords.h"

#include <QHash>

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

QString scaled(const QString& digits, int zeros)
{
    if (digits.contains(u':'))
        return digits;
    QString fraction = digits.section(u'.', 1).leftJustified(zeros, u'0');
    const QString whole = digits.section(u'.', 0, 0) + fraction.first(zeros);
    fraction.remove(0, zeros);
    return shortestNumber(fraction.isEmpty() ? whole : whole + u'.' + fraction);
}

/// The digits of a number a power of ten smaller: "600" by 3 places is "0.6".
QString shrunk(const QString& digits, int places)
{
    if (digits.contains(u':') || digits.startsWith(u'-'))
        return digits.startsWith(u'-') ? u'-' + shrunk(digits.sliced(1), places) : digits;
    QString whole = digits.section(u'.', 0, 0).rightJustified(places + 1, u'0');
    const QString fraction = whole.sliced(whole.size() - places) + digits.section(u'.', 1);
    whole.chop(places);
    return shortestNumber(fraction.isEmpty() ? whole : whole + u'.' + fraction);
}

/// A length in metres, a mass in kilograms and a volume in litres, as an examiner takes "2 km"
/// for "2000 m" and "600 mm" for "60 cm".
void inBaseUnit(QString& value, QString& unit)
{
    struct Scale
    {
        const char16_t* unit;
        const char16_t* base;
        int zeros;
    };
    static constexpr Scale scales[] = {
        {u"KM", u"M", 3},  {u"CM", u"M", -2},    {u"MM", u"M", -3},
        {u"ML", u"L", -3}, {u"TONNE", u"KG", 3},
    };
    for (const Scale& scale : scales) {
        if (unit == scale.unit) {
            value = scale.zeros > 0 ? scaled(value, scale.zeros) : shrunk(value, -scale.zeros);
            unit = QString::fromUtf16(scale.base);
            return;
        }
    }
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

} // namespace

AnswerTokens withUnits(const AnswerTokens& tokens, Reading reading)
{
    AnswerTokens read;
    for (qsizetype at = 0; at < tokens.size();) {
        const std::optional<QString> prefix = prefixAt(tokens, at);
        if (tokens[at].kind != Kind::Number) {
            read.append(tokens[at++]);
            continue;
        }
        QString value = tokens[at++].text;
        const qsizetype unscaled = at;
        while (const std::optional<int> zeros = multiplierAt(tokens, at, reading.mIsMillion)) {
            value = scaled(value, *zeros);
            ++at;
        }
        if (at == unscaled)
            value = scaled(value, reading.zerosUnsaid);
        std::optional<Unit> unit = unitAt(tokens, at);
        if (unit && unit->name != prefix && reading.inBaseUnits)
            inBaseUnit(value, unit->name);
        read.append({Kind::Number, value});
        if (prefix)
            read.append({Kind::Unit, *prefix});
        if (unit && unit->name != prefix)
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

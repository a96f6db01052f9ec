#include "marking/answernumbers.h"

#include "marking/answerwords.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace orv {
namespace {

using Kind = AnswerToken::Kind;

} // namespace

bool isDigitAt(const QString& text, qsizetype at)
{
    return at < text.size() && text[at] >= u'0' && text[at] <= u'9';
}

QString digitsAt(const QString& text, qsizetype& at)
{
    const auto digitsFrom = [&](qsizetype from) {
        qsizetype end = from;
        while (isDigitAt(text, end))
            ++end;
        return end;
    };
    constexpr qsizetype group = 3;
    qsizetype end = digitsFrom(at);
    QString digits = text.sliced(at, end - at);
    // "40,000" and "40 000" are forty thousand, but "15 20" is two numbers.
    const bool mayGroup = digits.size() <= group;
    bool decimal = false;
    for (;;) {
        const bool separates = isDigitAt(text, end + 1);
        const QChar separator = separates ? text[end] : QChar();
        if (mayGroup && !decimal && (separator == u',' || separator == u' ')
            && digitsFrom(end + 1) - (end + 1) == group) {
            digits += text.sliced(end + 1, group);
            end += 1 + group;
        } else if (!decimal && (separator == u'.' || separator == u':')) {
            decimal = true;
            const qsizetype next = digitsFrom(end + 1);
            digits += text.sliced(end, next - end);
            end = next;
        } else {
            break;
        }
    }
    at = end;
    return shortestNumber(digits);
}

QString shortestNumber(QString digits)
{
    if (digits.startsWith(u'-'))
        return u'-' + shortestNumber(digits.sliced(1));
    if (digits.contains(u':'))
        return digits;
    if (digits.contains(u'.')) {
        while (digits.endsWith(u'0'))
            digits.chop(1);
        if (digits.endsWith(u'.'))
            digits.chop(1);
    }
    while (digits.size() > 1 && digits.startsWith(u'0') && digits[1] != u'.')
        digits.remove(0, 1);
    return digits;
}

namespace {

std::optional<int> numberWordAt(const AnswerTokens& tokens, qsizetype at)
{
    return at < tokens.size() && tokens[at].isWord() ? answerwords::numberWord(tokens[at].text)
                                                     : std::nullopt;
}

/// Up to ninety-nine in words: "seven", "twenty", "twenty three".
std::optional<int> belowHundred(const AnswerTokens& tokens, qsizetype& at)
{
    std::optional<int> value = numberWordAt(tokens, at);
    if (!value)
        return value;
    ++at;
    constexpr int twenty = 20;
    const std::optional<int> unit = numberWordAt(tokens, at);
    if (*value >= twenty && *value % 10 == 0 && unit && *unit > 0 && *unit < 10) {
        *value += *unit;
        ++at;
    }
    return value;
}

/// Up to nine hundred and ninety-nine in words, as "two hundred and five", or "hundred" alone.
std::optional<int> belowThousand(const AnswerTokens& tokens, qsizetype& at, bool afterNumber)
{
    constexpr int hundred = 100;
    qsizetype next = at;
    std::optional<int> value = belowHundred(tokens, next);
    const bool hundreds = next < tokens.size() && tokens[next].is(Kind::Word, u"HUNDRED")
                          && (value ? *value > 0 && *value < 10 : !afterNumber);
    if (hundreds) {
        value = value.value_or(1) * hundred;
        qsizetype rest = ++next;
        if (rest < tokens.size() && tokens[rest].is(Kind::Word, u"AND"))
            ++rest;
        if (const std::optional<int> tail = belowHundred(tokens, rest)) {
            *value += *tail;
            next = rest;
        }
    }
    if (value)
        at = next;
    return value;
}

/// A number in words, as "two thousand and ten"; "thousand" alone is a thousand, but after a
/// number in digits it multiplies that number, which answerunits does.
std::optional<int> numberInWords(const AnswerTokens& tokens, qsizetype& at, bool afterNumber)
{
    constexpr int thousand = 1000;
    const auto isThousand = [&](qsizetype index) {
        return index < tokens.size() && tokens[index].is(Kind::Word, u"THOUSAND");
    };
    if (!afterNumber && isThousand(at)) {
        ++at;
        return thousand;
    }
    std::optional<int> value = belowThousand(tokens, at, afterNumber);
    if (value && isThousand(at)) {
        *value *= thousand;
        qsizetype rest = ++at;
        if (rest < tokens.size() && tokens[rest].is(Kind::Word, u"AND"))
            ++rest;
        if (const std::optional<int> tail = belowThousand(tokens, rest, false)) {
            *value += *tail;
            at = rest;
        }
    }
    return value;
}

/// "Twenty ten" and "nineteen ninety-nine" are years, after the number of hundreds that they
/// start with.
std::optional<int> yearAfter(int hundreds, const AnswerTokens& tokens, qsizetype& at)
{
    constexpr int firstCentury = 11;
    constexpr int lastCentury = 20;
    constexpr int hundred = 100;
    qsizetype next = at;
    if (hundreds < firstCentury || hundreds > lastCentury)
        return std::nullopt;
    const std::optional<int> rest = belowHundred(tokens, next);
    if (!rest || *rest < 10)
        return std::nullopt;
    at = next;
    return hundreds * hundred + *rest;
}

/// An ordinal, as "sixth", "twenty-first" or "6th", which the cursor moves past.
std::optional<int> ordinalAt(const AnswerTokens& tokens, qsizetype& at, bool afterNumber)
{
    static const QSet<QString> endings{"ST", "ND", "RD", "TH"};
    const auto ordinalWord = [&](qsizetype index) {
        return index < tokens.size() && tokens[index].isWord()
                   ? answerwords::ordinalWord(tokens[index].text)
                   : std::nullopt;
    };
    if (at + 1 < tokens.size() && tokens[at].kind == Kind::Number && tokens[at + 1].isWord()
        && endings.contains(tokens[at + 1].text)) {
        bool whole = false;
        const int value = tokens[at].text.toInt(&whole);
        if (whole) {
            at += 2;
            return value;
        }
    }
    // "Second" after a number, or in "per second", is a unit of time.
    const bool perUnit = at > 0 && tokens[at - 1].isWord()
                         && QStringView(u"PER A AN /").split(u' ').contains(tokens[at - 1].text);
    if (afterNumber || perUnit)
        return std::nullopt;
    constexpr int twenty = 20;
    const std::optional<int> tens = numberWordAt(tokens, at);
    if (tens && *tens >= twenty && *tens % 10 == 0) {
        if (const std::optional<int> unit = ordinalWord(at + 1); unit && *unit > 0 && *unit < 10) {
            at += 2;
            return *tens + *unit;
        }
    }
    if (const std::optional<int> value = ordinalWord(at)) {
        ++at;
        return value;
    }
    return std::nullopt;
}

/// Whether the words at the cursor are these.
bool wordsAt(const AnswerTokens& tokens, qsizetype at, std::initializer_list<QStringView> words)
{
    return std::ranges::all_of(words, [&](QStringView word) {
        return at < tokens.size() && tokens[at++].is(Kind::Word, word);
    });
}

/// A half, as in "half a day" or "two and a half hours", which the cursor moves past; the whole
/// number that it follows, if any, is taken into it.
std::optional<QString> halfAt(const AnswerTokens& tokens, qsizetype& at, AnswerTokens& read)
{
    if (wordsAt(tokens, at, {u"HALF", u"A"}) || wordsAt(tokens, at, {u"HALF", u"AN"})) {
        at += 2;
        return QStringLiteral("0.5");
    }
    const bool afterWhole = !read.isEmpty() && read.last().kind == Kind::Number
                            && !read.last().text.contains(u'.') && !read.last().text.contains(u':');
    if (afterWhole && wordsAt(tokens, at, {u"AND", u"A", u"HALF"})) {
        at += 3;
        return read.takeLast().text + QStringLiteral(".5");
    }
    return std::nullopt;
}

/// The first and last years of a decade of life written at the cursor, and how many tokens it
/// takes: a number word of tens in the plural ("twenties" shares its key with "twenty"), "teens",
/// or where `owned`, after "in their", tens in digits with an "s" ("20s"), which are seconds
/// elsewhere.
std::optional<std::pair<std::pair<int, int>, qsizetype>> decadeWordAt(const AnswerTokens& tokens,
                                                                      qsizetype at, bool owned)
{
    constexpr int teen = 13;
    constexpr int lastTeen = 19;
    constexpr int twenty = 20;
    constexpr int ninety = 90;
    if (at >= tokens.size())
        return std::nullopt;
    const AnswerToken& word = tokens[at];
    if (word.is(Kind::Word, u"TEEN") && word.written == u"TEENS")
        return std::pair{std::pair{teen, lastTeen}, qsizetype{1}};
    if (const std::optional<int> tens =
            word.isWord() ? answerwords::numberWord(word.text) : std::nullopt;
        tens && *tens >= twenty && *tens % 10 == 0 && word.written.endsWith(u"IES"))
        return std::pair{std::pair{*tens, *tens + 9}, qsizetype{1}};
    bool whole = false;
    const int tens = word.kind == Kind::Number ? word.text.toInt(&whole) : 0;
    if (owned && whole && tens >= twenty && tens <= ninety && tens % 10 == 0
        && wordsAt(tokens, at + 1, {u"S"}))
        return std::pair{std::pair{tens, tens + 9}, qsizetype{2}};
    return std::nullopt;
}

/// The ages of a decade of life in words, as "in their twenties", "in their 20s" or "teens",
/// which the cursor moves past: the first and last years of it. Those of whom it is said and "in
/// their" before it go with it, as in "people in their thirties".
std::optional<std::pair<int, int>> decadeAt(const AnswerTokens& tokens, qsizetype& at)
{
    static const QSet<QString> owners{"THEIR", "HIS", "HER", "MY", "OUR", "YOUR"};
    static const QSet<QString> people{"PEOPLE", "PERSON", "THOSE", "ADULT"};
    qsizetype next = at;
    if (next < tokens.size() && tokens[next].isWord() && people.contains(tokens[next].text)
        && wordsAt(tokens, next + 1, {u"IN"}))
        ++next;
    const bool owned = wordsAt(tokens, next, {u"IN"}) && next + 1 < tokens.size()
                       && owners.contains(tokens[next + 1].text);
    if (owned)
        next += 2;
    const auto decade = decadeWordAt(tokens, next, owned);
    if (!decade)
        return std::nullopt;
    at = next + decade->second;
    return decade->first;
}

} // namespace

AnswerTokens withoutNumberWords(const AnswerTokens& tokens)
{
    static const QSet<QString> numberWords = answerwords::keys({"NUMBER", "NO", "NUM", "NR"});
    AnswerTokens read;
    for (qsizetype at = 0; at < tokens.size(); ++at) {
        const bool between = at > 0 && at + 1 < tokens.size() && tokens[at - 1].isWord()
                             && !tokens[at - 1].isLetter() && tokens[at + 1].kind == Kind::Number;
        if (!(between && tokens[at].isWord() && numberWords.contains(tokens[at].text)))
            read.append(tokens[at]);
    }
    return read;
}

AnswerTokens withNumberWords(const AnswerTokens& tokens)
{
    AnswerTokens read;
    for (qsizetype at = 0; at < tokens.size();) {
        const bool afterNumber = !read.isEmpty() && read.last().kind == Kind::Number;
        if (std::optional<QString> half = halfAt(tokens, at, read)) {
            read.append({Kind::Number, *half});
        } else if (const std::optional<std::pair<int, int>> decade = decadeAt(tokens, at)) {
            read << AnswerToken{Kind::Number, QString::number(decade->first)}
                 << AnswerToken{Kind::Number, QString::number(decade->second)};
        } else if (const std::optional<int> ordinal = ordinalAt(tokens, at, afterNumber)) {
            // "The sixth day" is "day 6".
            if (at < tokens.size() && tokens[at].isWord() && !numberWordAt(tokens, at))
                read.append(tokens[at++]);
            read.append({Kind::Number, QString::number(*ordinal)});
        } else if (std::optional<int> value = numberInWords(tokens, at, afterNumber)) {
            if (!afterNumber) {
                if (const std::optional<int> year = yearAfter(*value, tokens, at))
                    value = year;
            }
            read.append({Kind::Number, QString::number(*value)});
        } else {
            read.append(tokens[at++]);
        }
    }
    // "Minus 9" is -9, but "12 minus 3" is working.
    for (qsizetype at = 0; at + 1 < read.size(); ++at) {
        const bool sign = read[at].is(Kind::Word, u"MINUS") || read[at].is(Kind::Word, u"NEGATIVE");
        if (sign && read[at + 1].kind == Kind::Number && !read[at + 1].text.startsWith(u'-')
            && (at == 0 || read[at - 1].kind != Kind::Number)) {
            read[at + 1].text.prepend(u'-');
            read.remove(at);
        }
    }
    return read;
}

AnswerTokens withRomanNumerals(const AnswerTokens& tokens, const AnswerTokens& question)
{
    static const QRegularExpression roman("^(X{0,3})(IX|IV|V?I{0,3})$");
    static const QHash<QString, int> units{{"", 0},  {"I", 1},  {"II", 2},  {"III", 3},  {"IV", 4},
                                           {"V", 5}, {"VI", 6}, {"VII", 7}, {"VIII", 8}, {"IX", 9}};
    const auto isNumber = [&](qsizetype at) {
        return at >= 0 && at < tokens.size() && tokens[at].kind == Kind::Number;
    };
    AnswerTokens read = tokens;
    for (qsizetype at = 0; at < tokens.size(); ++at) {
        const AnswerToken& token = tokens[at];
        const QRegularExpressionMatch numeral = roman.match(token.written);
        if (!token.isWord() || token.written.isEmpty() || !numeral.hasMatch() || isNumber(at - 1)
            || isNumber(at + 1) || std::ranges::any_of(question, [&](const AnswerToken& word) {
                   return word.isWord() && word.text == token.text;
               }))
            continue;
        const auto tens = static_cast<int>(numeral.capturedLength(1));
        read[at] = {Kind::Number, QString::number(10 * tens + units.value(numeral.captured(2)))};
    }
    return read;
}

} // namespace orv

#include "marking/answerfacts.h"

#include "marking/answercounts.h"
#include "marking/answerextras.h"
#include "marking/answernumbers.h"
#include "marking/answerunits.h"
#include "marking/answerwords.h"
#include "marking/remembered.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace orv::answerfacts {
namespace {

using Kind = AnswerToken::Kind;

bool sameName(const AnswerTokens& one, const AnswerTokens& other)
{
    return !one.isEmpty()
           && std::ranges::equal(one, other, [](const AnswerToken& a, const AnswerToken& b) {
                  return a.kind == b.kind && a.text == b.text;
              });
}

/// Whether the accepted answers name a label or a part of the picture. A name that is a number
/// alone, as the years of a chart are, is no label where the answers are an amount: "How many
/// years", "4 years".
bool namesOneOf(const AnswerTokens& name, const QList<AnswerTokens>& accepted, bool amount)
{
    const bool number = std::ranges::all_of(
        name, [](const AnswerToken& token) { return token.kind == Kind::Number; });
    return !(number && amount) && std::ranges::any_of(accepted, [&](const AnswerTokens& answer) {
        return sameName(name, answer);
    });
}

/// Whether the question asks how much or how many, or an answer is a number with a unit: the
/// answer is then an amount.
bool isAmount(const QList<AnswerTokens>& accepted, const AnswerTokens& question)
{
    return std::ranges::any_of(question,
                               [](const AnswerToken& token) { return token.text == u"HOW"; })
           || std::ranges::any_of(accepted, [](const AnswerTokens& answer) {
                  const AnswerTokens read = answerunits::withUnits(answer);
                  return read.size() == 2 && read[0].kind == Kind::Number
                         && read[1].kind == Kind::Unit;
              });
}

/// Whether the question names a part of the picture: it holds every word and number of the part's
/// name, but for a unit in brackets, as "in 1990" names "1990" and "GNI per head in W" names "GNI
/// per head (US$)". A letter may be written with "'s", as "country B's people" names "Country B".
bool namesPart(const QString& part, const AnswerTokens& question)
{
    static const QRegularExpression bracketed(R"(\([^)]*\))");
    const AnswerTokens words = readAnswer(QString(part).remove(bracketed));
    return !words.isEmpty() && std::ranges::all_of(words, [&](const AnswerToken& token) {
        return std::ranges::any_of(question, [&](const AnswerToken& asked) {
            return asked.kind == token.kind
                   && (asked.text == token.text
                       || (token.isLetter() && asked.text == token.text + u'S'));
        });
    });
}

/// Whether two values are of one measure: the same, or two that give one unit in brackets, as the
/// birth and the death rate "per 1000" do.
bool isOneMeasure(const QString& one, const QString& other)
{
    static const QRegularExpression bracketed(R"(\(([^)]*)\))");
    const QString unit = bracketed.match(one).captured(1);
    return !one.isEmpty()
           && (one == other || (!unit.isEmpty() && unit == bracketed.match(other).captured(1)));
}

/// A number without its sign, which a student may write as a fall rather than a minus.
QString withoutSign(QString number)
{
    if (number.startsWith(u'-'))
        number.remove(0, 1);
    return number;
}

/// The ways of reading the value that starts the tokens: its number as written, with its
/// multiplier ("8 thousand" is 8 and 8000) and in the base unit of its kind ("2 km" is 2000).
QSet<QString> readings(const AnswerTokens& value)
{
    QSet<QString> found;
    if (value.isEmpty() || value.first().kind != Kind::Number)
        return found;
    found.insert(withoutSign(value.first().text));
    for (const bool inBaseUnits : {false, true}) {
        const AnswerTokens read = answerunits::withUnits(value, {.inBaseUnits = inBaseUnits});
        if (!read.isEmpty() && read.first().kind == Kind::Number)
            found.insert(withoutSign(read.first().text));
    }
    return found;
}

/// The number of a value as written and with its multiplier: "5 thousand" is 5 and 5000.
std::optional<std::pair<double, double>> numbersOf(const AnswerTokens& value)
{
    const AnswerTokens read = answerunits::withUnits(value);
    if (value.isEmpty() || read.isEmpty() || value.first().kind != Kind::Number
        || read.first().kind != Kind::Number)
        return std::nullopt;
    bool written = false;
    bool multiplied = false;
    const std::pair numbers{value.first().text.toDouble(&written),
                            read.first().text.toDouble(&multiplied)};
    return written && multiplied ? std::optional(numbers) : std::nullopt;
}

/// What follows from two values, without a sign: their difference, where it is whole to a tenth
/// how many times the one is the other ("x3" for 5 and 15), and their sum where they add up.
QSet<QString> workedFrom(const AnswerTokens& one, const AnswerTokens& other, bool adding)
{
    const auto first = numbersOf(one);
    const auto second = numbersOf(other);
    if (!first || !second)
        return {};
    constexpr double tenths = 10;
    QSet<QString> worked;
    const auto add = [&](double result) {
        worked.insert(shortestNumber(QString::number(result, 'f', 6)));
    };
    for (const auto& [a, b] :
         {std::pair{first->first, second->first}, std::pair{first->second, second->second}}) {
        add(std::abs(a - b));
        if (adding)
            add(a + b);
        const double low = std::min(std::abs(a), std::abs(b));
        const double times = std::max(std::abs(a), std::abs(b)) / low;
        if (low > 0 && std::abs(times * tenths - std::round(times * tenths)) < 1e-9)
            add(times);
    }
    return worked;
}

/// Whether the tokens are one value: a number, with a multiplier and a unit perhaps.
bool isOneValue(const AnswerTokens& tokens)
{
    if (tokens.isEmpty() || tokens.first().kind != Kind::Number)
        return false;
    const AnswerTokens read = answerunits::withUnits(tokens);
    return read.size() == 1 || (read.size() == 2 && read[1].kind == Kind::Unit);
}

/// Whether the number at the cursor is claimed as the answer's: not where a comparison bounds it
/// ("over 40%", "15% or more"), it is denied ("not 5"), it is what the answer is compared with
/// ("300 v 225", "7.8 compared to 7.0") or it says when or where ("in 1990", "in a 6 zone").
bool isClaimed(const AnswerTokens& tokens, qsizetype at)
{
    static const QSet<QString> against = answerwords::keys({"NOT", "VS", "V", "VERSUS", "AGAINST"});
    static const QSet<QString> ways = answerwords::keys({"TO", "WITH"});
    const auto wordAt = [&](qsizetype before) {
        return before >= 0 && tokens[before].isWord() ? tokens[before].text : QString();
    };
    // "In 1990", "at hour 12", "in a 6 zone": when or where, rather than a value.
    static const QSet<QString> placing = answerwords::keys({"IN", "AT", "ON", "DURING"});
    const qsizetype named = at - (wordAt(at - 1) == u"A" || wordAt(at - 1) == u"THE" ? 2 : 1);
    if (answerextras::isComparing(wordAt(at - 1)) || against.contains(wordAt(at - 1))
        || (ways.contains(wordAt(at - 1)) && wordAt(at - 2).startsWith(u"COMPAR"))
        || placing.contains(wordAt(named)))
        return false;
    for (qsizetype next = at + 1; next < tokens.size() && next <= at + 3; ++next) {
        if (tokens[next].is(Kind::Word, u"OR"))
            return !(next + 1 < tokens.size() && tokens[next + 1].isWord()
                     && answerextras::isComparing(tokens[next + 1].text));
    }
    return true;
}

/// Words that say a value is read roughly, which may stand before it.
bool isRough(const AnswerToken& token)
{
    static const QSet<QString> words =
        answerwords::keys({"ABOUT", "APPROXIMATELY", "APPROX", "ROUGHLY", "AROUND", "C", "CA"});
    return token.isWord() && words.contains(token.text);
}

/// A fact that an answer names, with the name of the part that it is in: its part, or its label
/// where the answer names the part.
struct Named
{
    const PictureFact* fact;
    QString part;
};

QList<Named> namedFacts(const QList<PictureFact>& facts, const QList<AnswerTokens>& accepted,
                        const AnswerTokens& question)
{
    QList<Named> named;
    const bool amount = isAmount(accepted, question);
    for (const PictureFact& fact : facts) {
        if (namesOneOf(readAnswer(fact.label), accepted, amount))
            named.append({&fact, fact.part});
        else if (namesOneOf(readAnswer(fact.part), accepted, amount))
            named.append({&fact, fact.label});
    }
    return named;
}

void addNumbers(const AnswerTokens& tokens, QSet<QString>& numbers)
{
    for (const AnswerToken& token : tokens) {
        if (token.kind == Kind::Number)
            numbers.insert(token.text);
    }
}

/// A value that is a class of values, as a map's key shades "8 to 11" or "12 or more", shows its
/// bounds and every value in it.
void addClass(const AnswerTokens& value, Shown& shown)
{
    const std::optional<answercounts::Span> span = answercounts::spanOf(value);
    if (!span || span->least == span->most)
        return;
    shown.classes.append({span->least, span->most});
    addNumbers(value, shown.values);
}

/// What the picture shows for the accepted answers, worked out anew.
std::optional<Shown> workOutShown(const QList<PictureFact>& facts,
                                  const QList<AnswerTokens>& accepted, const AnswerTokens& question)
{
    const QList<Named> named = namedFacts(facts, accepted, question);
    if (named.isEmpty())
        return std::nullopt;
    QSet<QString> parts;
    QSet<QString> partsAsked;
    for (const auto& [fact, part] : named) {
        parts.insert(part);
        if (namesPart(part, question))
            partsAsked.insert(part);
    }
    Shown shown;
    // Each value shown, with its fact.
    QList<std::pair<AnswerTokens, const PictureFact*>> values;
    for (const auto& [fact, part] : named) {
        const bool asked = parts.size() < 2 || partsAsked.isEmpty() || partsAsked.contains(part);
        if (asked) {
            values.append({readAnswer(fact->value), fact});
            shown.values += readings(values.last().first);
            addClass(values.last().first, shown);
        }
        addNumbers(readAnswer(part), asked ? shown.numbers : shown.otherParts);
    }
    // What follows from two values of one measure: a change, a surplus, a gap between two rates.
    for (qsizetype one = 0; one < values.size(); ++one) {
        for (qsizetype other = one + 1; other < values.size(); ++other) {
            const PictureFact& first = *values[one].second;
            const PictureFact& second = *values[other].second;
            if (isOneMeasure(first.measure, second.measure))
                shown.values +=
                    workedFrom(values[one].first, values[other].first, first.adds && second.adds);
        }
    }
    addNumbers(question, shown.numbers);
    for (const AnswerTokens& answer : accepted)
        addNumbers(answer, shown.numbers);
    shown.otherParts -= shown.numbers;
    return shown;
}

} // namespace

QString keyOf(const QList<PictureFact>& facts, const QList<AnswerTokens>& accepted)
{
    QStringList key;
    for (const AnswerTokens& answer : accepted) {
        for (const AnswerToken& token : answer)
            key.append(token.text);
        key.append(QString());
    }
    for (const PictureFact& fact : facts)
        key += {fact.value, fact.label, fact.part};
    return key.join(u'\n');
}

std::optional<Shown> shownFor(const QList<PictureFact>& facts, const QList<AnswerTokens>& accepted,
                              const QString& question)
{
    // Remembered for the questions marked last, since a question is marked many times.
    thread_local QHash<QString, std::optional<Shown>> asked;
    return remembered(asked, 500, question + u'\n' + keyOf(facts, accepted),
                      [&] { return workOutShown(facts, accepted, readAnswer(question)); });
}

bool isShown(const AnswerTokens& value, const Shown& shown)
{
    if (readings(value).intersects(shown.values))
        return true;
    bool read = false;
    const double number = value.isEmpty() ? 0 : value.first().text.toDouble(&read);
    return read && value.first().kind == Kind::Number
           && std::ranges::any_of(shown.classes, [number](const std::pair<double, double>& span) {
                  return number >= span.first && number <= span.second;
              });
}

bool belies(QStringView support, const Shown& shown)
{
    // Working beside the answer is weighed as working.
    static const QRegularExpression working(R"(\d\s*[-+=×*/÷−]\s*\d)");
    if (support.toString().contains(working))
        return false;
    const AnswerTokens tokens = readAnswer(support);
    for (qsizetype at = 0; at < tokens.size(); ++at) {
        if (tokens[at].kind != Kind::Number)
            continue;
        // "Coal (2020)" where the question asks about 1990.
        if (shown.otherParts.contains(tokens[at].text))
            return true;
        if (shown.numbers.contains(tokens[at].text) || !isClaimed(tokens, at))
            continue;
        qsizetype end = at + 1;
        while (end < tokens.size() && tokens[end].kind != Kind::Number)
            ++end;
        if (!isShown(tokens.mid(at, end - at), shown))
            return true;
    }
    return false;
}

QList<Beside> valuesBeside(QStringView typed)
{
    const AnswerTokens tokens = readAnswer(typed);
    QList<Beside> found;
    // After the rest: from the last number on.
    for (qsizetype last = tokens.size() - 1; last > 0; --last) {
        if (tokens[last].kind != Kind::Number)
            continue;
        if (isOneValue(tokens.mid(last))) {
            qsizetype start = last;
            if (tokens[start - 1].kind == Kind::Symbol && start > 1)
                --start;
            if (isRough(tokens[start - 1]) && start > 1)
                --start;
            found.append({tokens.mid(last), tokens.first(start)});
        }
        break;
    }
    // Before the rest, with as many words of its unit as make one value.
    qsizetype first = 0;
    while (first < tokens.size() && (isRough(tokens[first]) || tokens[first].kind == Kind::Symbol))
        ++first;
    for (qsizetype end = first + 1; end < tokens.size(); ++end) {
        if (isOneValue(tokens.mid(first, end - first)))
            found.append({tokens.mid(first, end - first), tokens.mid(end)});
    }
    return found;
}

bool labelShows(const QList<PictureFact>& facts, const AnswerTokens& label,
                const AnswerTokens& value)
{
    const QSet<QString> typed = readings(value);
    return std::ranges::any_of(facts, [&](const PictureFact& fact) {
        return sameName(readAnswer(fact.label), label)
               && readings(readAnswer(fact.value)).intersects(typed);
    });
}

bool mislabels(const QList<PictureFact>& facts, const AnswerTokens& answer,
               const AnswerTokens& support)
{
    static const QSet<QString> placing = answerwords::keys({"AT", "IN", "ON", "FOR", "BY", "OF"});
    AnswerTokens label = support;
    while (!label.isEmpty() && label.first().isWord() && placing.contains(label.first().text))
        label.removeFirst();
    if (!isOneValue(answer) || label.isEmpty())
        return false;
    const QSet<QString> typed = readings(answer);
    bool named = false;
    for (const PictureFact& fact : facts) {
        if (!sameName(readAnswer(fact.label), label))
            continue;
        if (readings(readAnswer(fact.value)).intersects(typed))
            return false;
        named = true;
    }
    return named;
}

bool namesAnotherPart(const QList<PictureFact>& facts, const AnswerTokens& question,
                      const QList<AnswerTokens>& accepted, const AnswerTokens& support)
{
    // The parts and labels that are one number each, as days, years and times are, with the
    // values that the picture shows for each.
    QHash<QString, QSet<QString>> parts;
    for (const PictureFact& fact : facts) {
        for (const QString& name : {fact.label, fact.part}) {
            if (const AnswerTokens read = readAnswer(name);
                read.size() == 1 && read.first().kind == Kind::Number)
                addNumbers(readAnswer(fact.value), parts[read.first().text]);
        }
    }
    QSet<QString> asked;
    addNumbers(question, asked);
    if (std::ranges::none_of(asked, [&](const QString& number) { return parts.contains(number); }))
        return false;
    for (const AnswerTokens& answer : accepted)
        addNumbers(answer, asked);
    // A part that a value is compared with is no reading of it: "60 cm higher than 2000".
    static const QSet<QString> comparing = answerwords::keys({"THAN", "SINCE", "ABOVE", "BELOW"});
    for (qsizetype at = 1; at < support.size(); ++at) {
        const AnswerToken& token = support[at];
        if (token.kind != Kind::Number || !support[at - 1].isWord() || !parts.contains(token.text)
            || asked.contains(token.text) || comparing.contains(support[at - 1].text))
            continue;
        // "Up from 339 in 1980" reads the part that it names aright.
        qsizetype value = at - 1;
        while (value >= 0 && support[value].kind != Kind::Number)
            --value;
        if (value < 0 || !parts.value(token.text).contains(support[value].text))
            return true;
    }
    return false;
}

namespace {

/// Where the two readings of a support stand, each a number after a word, where it holds nothing
/// else but words and nothing takes one back; nothing otherwise.
QList<qsizetype> readingsIn(const AnswerTokens& support)
{
    constexpr int readings = 2;
    QList<qsizetype> numbers;
    for (qsizetype at = 0; at < support.size(); ++at) {
        const AnswerToken& token = support[at];
        if ((token.isWord() && answerextras::isRefused(token.text))
            || !(token.isWord() || token.kind == Kind::Number))
            return {};
        if (token.kind == Kind::Number)
            numbers.append(at);
    }
    const bool named = std::ranges::all_of(
        numbers, [&](qsizetype at) { return at > 0 && support[at - 1].isWord(); });
    return numbers.size() == readings && named ? numbers : QList<qsizetype>{};
}

} // namespace

bool readsTheDifference(const QList<PictureFact>& facts, const AnswerTokens& answer,
                        const AnswerTokens& support, const AnswerTokens& question)
{
    constexpr qsizetype shortestLabel = 3;
    const QList<qsizetype> numbers = readingsIn(support);
    if (answer.isEmpty() || answer.first().kind != Kind::Number || numbers.isEmpty())
        return false;
    const auto named = [&](const QString& label) {
        const QString key = answerwords::key(label.toUpper());
        return std::ranges::any_of(question, [&](const AnswerToken& word) {
            return word.isWord()
                   && (word.text == key
                       || (key.size() >= shortestLabel && word.text.startsWith(key)));
        });
    };
    // The facts that each reading may be: its value, in a part that the word before it names.
    const auto readFrom = [&](qsizetype at) {
        QList<const PictureFact*> read;
        for (const PictureFact& fact : facts) {
            const AnswerTokens value = readAnswer(fact.value);
            const AnswerTokens part = readWords(fact.part);
            if (!value.isEmpty() && value.first().is(Kind::Number, support[at].text)
                && part.contains(support[at - 1]) && named(fact.label))
                read.append(&fact);
        }
        return read;
    };
    const double wanted = answer.first().text.toDouble();
    for (const PictureFact* one : readFrom(numbers.first())) {
        for (const PictureFact* other : readFrom(numbers.last())) {
            if (one != other && one->label == other->label
                && std::abs(support[numbers.first()].text.toDouble()
                            - support[numbers.last()].text.toDouble())
                       == wanted)
                return true;
        }
    }
    return false;
}

} // namespace orv::answerfacts

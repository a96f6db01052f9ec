/*
 * Weighs a count in two independent tests, neither of which says anything unless the question
 * holds "how many". namesAnother reads the bound out of the question, turns each picture value
 * into a span and looks for a label in the support whose spans all fall outside that bound.
 * countsAnotherThing leaves the picture aside and compares the noun after the number with the
 * vocabulary it is handed. Both answer false whenever something cannot be read, so true means that
 * a mismatch was found.
 */
#include "marking/answercounts.h"

#include "marking/answerslips.h"
#include "marking/answerunits.h"
#include "marking/answerwords.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>
#include <optional>

namespace orv::answercounts {
namespace {

using Kind = AnswerToken::Kind;

/// The values from `least` to `most`, each perhaps taken in too.
struct Bound
{
    // A side left unset stays infinite, so it shuts nothing out: "12 or more" spans up to infinity
    // and still fits a bound that sets just `least`.
    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();
};

// Serves both the question's bound and the open values of a picture, so a word added here changes
// how boundIn and spanOf read.
const QSet<QString>& upwards()
{
    static const QSet<QString> words =
        answerwords::keys({"MORE", "OVER", "ABOVE", "HIGHER", "GREATER", "LARGER"});
    return words;
}

const QSet<QString>& downwards()
{
    static const QSet<QString> words =
        answerwords::keys({"LESS", "FEWER", "UNDER", "BELOW", "LOWER", "SMALLER"});
    return words;
}

// Takes an index outside the tokens and answers false, which lets boundIn look before the first
// token and past the last without checks of its own.
bool isWordIn(const AnswerTokens& tokens, qsizetype at, const QSet<QString>& words)
{
    return at >= 0 && at < tokens.size() && tokens[at].isWord() && words.contains(tokens[at].text);
}

/// The bound that a question puts on what it counts: "8 per cent or more", "over 100 mm", "less
/// than 5". A bound that leaves its own value out leaves it out by a hair, as counts and shares
/// are read off a picture in whole numbers or classes.
std::optional<Bound> boundIn(const AnswerTokens& question)
{
    // Far smaller than a step between whole numbers, yet enough to shut out the value itself:
    // "less than 5" gives a `most` just under 5, so a span that ends at 5 is not taken in.
    constexpr double hair = 1e-9;
    // The first number with a bound beside it settles the result; a number without one, such as a
    // year, is passed over.
    for (qsizetype at = 0; at < question.size(); ++at) {
        if (question[at].kind != Kind::Number)
            continue;
        bool whole = false;
        const double value = question[at].text.toDouble(&whole);
        if (!whole)
            continue;
        // Steps over a unit, so that in "8 per cent or more" the "or" is found two tokens after
        // the 8, and one token after it in "8 or more".
        const qsizetype after =
            at + (at + 1 < question.size() && question[at + 1].kind == Kind::Unit ? 2 : 1);
        const bool joined = isWordIn(question, after, answerwords::keys({"OR", "AND"}));
        if (joined && isWordIn(question, after + 1, upwards()))
            return Bound{.least = value};
        if (joined && isWordIn(question, after + 1, downwards()))
            return Bound{.most = value};
        // Steps back over "than": in "less than 5" the comparing word is two tokens before the
        // number, in "under 5" it is one.
        const qsizetype before = at - (isWordIn(question, at - 1, {"THAN"}) ? 2 : 1);
        if (isWordIn(question, before, upwards()))
            return Bound{.least = value + hair};
        if (isWordIn(question, before, downwards()))
            return Bound{.most = value - hair};
        if (isWordIn(question, at - 1, {"LEAST"}))
            return Bound{.least = value};
    }
    return std::nullopt;
}

/// Whether the support names the label, word for word.
bool names(const AnswerTokens& support, const AnswerTokens& label)
{
    const auto same = [](const AnswerToken& one, const AnswerToken& other) {
        return one.kind == other.kind && one.text == other.text;
    };
    // An empty label must be turned away first, because std::search finds an empty sequence at the
    // very start and any support would then seem to name it.
    return !label.isEmpty()
           && std::search(support.begin(), support.end(), label.begin(), label.end(), same)
                  != support.end();
}

} // namespace

std::optional<Span> spanOf(const AnswerTokens& value)
{
    QList<double> numbers;
    for (const AnswerToken& token : value) {
        bool read = false;
        if (const double number = token.text.toDouble(&read); token.kind == Kind::Number && read)
            numbers.append(number);
    }
    if (numbers.isEmpty())
        return std::nullopt;
    // Relies on the numbers being written in rising order: "8 to 11" gives 8 and 11, while a lone
    // "15" gives 15 for both ends.
    Span span{.least = numbers.first(), .most = numbers.last()};
    // With two numbers both ends are already known, so a word such as "over" opens the span only
    // where there is a single number.
    const bool open = numbers.size() == 1;
    if (open && std::ranges::any_of(value, [](const AnswerToken& token) {
            return token.isWord() && upwards().contains(token.text);
        }))
        span.most = std::numeric_limits<double>::infinity();
    if (open && std::ranges::any_of(value, [](const AnswerToken& token) {
            return token.isWord() && downwards().contains(token.text);
        }))
        span.least = -std::numeric_limits<double>::infinity();
    return span;
}

bool namesAnother(const QList<PictureFact>& facts, const QString& question,
                  const AnswerTokens& count, const AnswerTokens& support)
{
    static const QString many = answerwords::key("MANY");
    // The count must open with its number and hold no other, so that the number can be taken as
    // the total and not as one of several values.
    const bool aCount = !count.isEmpty() && count.first().kind == Kind::Number
                        && std::ranges::count(count, Kind::Number, &AnswerToken::kind) == 1;
    if (!aCount || facts.isEmpty() || !question.contains(u"how many", Qt::CaseInsensitive))
        return false;
    // Units are joined before the bound is read, since boundIn steps over one Unit token and no
    // more.
    const std::optional<Bound> bound = boundIn(answerunits::withUnits(readAnswer(question)));
    if (!bound)
        return false;
    // Each label that the support names, and whether any of its values the bound takes in.
    QHash<QString, bool> named;
    for (const PictureFact& fact : facts) {
        const std::optional<Span> span = spanOf(readAnswer(fact.value));
        // A fact skipped here leaves no entry in `named`, so a label whose values hold no number
        // is never held against the support.
        if (!span || !names(support, readAnswer(fact.label)))
            continue;
        // A new entry starts as false and one fitting value turns it true for good, whatever the
        // order of the facts. For "8 per cent or more", "8 to 11" passes as 8 >= 8, and "4 to 7"
        // fails as 4 < 8.
        named[fact.label] |= span->least >= bound->least && span->most <= bound->most;
    }
    return std::ranges::any_of(named, [](bool takenIn) { return !takenIn; });
}

bool countsAnotherThing(const AnswerTokens& typed, const QString& question,
                        const answerextras::Vocabulary& vocabulary)
{
    constexpr qsizetype shortest = 4;
    static const QSet<QString> anyThing =
        answerwords::keys({"THINGS", "ONES", "TYPES", "KINDS", "SORTS", "SPECIES", "ITEMS",
                           "EXAMPLES", "ALTOGETHER", "TOTAL", "SHOWN"});
    // Just a number and one whole word are weighed; a longer answer or a single letter after the
    // number is left alone.
    if (typed.size() != 2 || typed.first().kind != Kind::Number || !typed.last().isWord()
        || typed.last().isLetter() || !question.contains(u"how many", Qt::CaseInsensitive))
        return false;
    // A noun in the plural, as what a count of more than one names.
    const AnswerToken& noun = typed.last();
    if (!noun.written.endsWith(u'S') || anyThing.contains(noun.text))
        return false;
    const auto isSlipOfAForm = [](const QString& word, const QString& their) {
        // "yearss" is a slip of "years", the form that the count writes, not of "year".
        const auto slipOf = [&word](const QString& form) {
            return answerslips::isSlipOf({Kind::Word, word}, {Kind::Word, form});
        };
        return slipOf(their) || slipOf(their + u'S') || slipOf(their + QStringLiteral("ES"))
               || std::ranges::any_of(answerwords::formsOf(their), slipOf);
    };
    const QSet<QString> own = vocabulary.questionWords + vocabulary.othersWords + vocabulary.words;
    // Leans towards accepting the noun: an equal word, a slip, or one word ending in the other is
    // enough. The length test keeps words under four letters from matching by their ending alone.
    const auto ownWord = [&](const QString& word) {
        // "quakes" is what "earthquakes" counts.
        return std::ranges::any_of(own, [&](const QString& their) {
            return their == word || isSlipOfAForm(word, their)
                   || (std::min(their.size(), word.size()) >= shortest
                       && (their.endsWith(word) || word.endsWith(their)));
        });
    };
    // The noun counts as another thing only if neither it nor one of its forms matches a word of
    // the vocabulary.
    return !ownWord(noun.text) && std::ranges::none_of(answerwords::formsOf(noun.text), ownWord);
}

} // namespace orv::answercounts

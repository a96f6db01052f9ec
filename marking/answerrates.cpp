#include "marking/answerrates.h"

#include "marking/answerextras.h"
#include "marking/answerwords.h"

#include <QRegularExpression>
#include <QSet>

namespace orv::answerrates {
namespace {

using Kind = AnswerToken::Kind;

bool isPer(const AnswerTokens& tokens, qsizetype at)
{
    return at < tokens.size()
           && (tokens[at].is(Kind::Word, u"PER") || tokens[at].is(Kind::Symbol, u"/"));
}

/// Whether the token is a power of ten of a hundred or more, as rates are given per 1000.
bool isPowerOfTen(const AnswerTokens& tokens, qsizetype at)
{
    static const QRegularExpression power("^10{2,}$");
    return at < tokens.size() && tokens[at].kind == Kind::Number
           && power.match(tokens[at].text).hasMatch();
}

/// Where a rate's definition that starts with "per" at the cursor ends, or the cursor where none
/// does: "per 1000", "per 1000 people", "per 1000 of population a year".
qsizetype definitionEnd(const AnswerTokens& tokens, qsizetype at)
{
    static const QSet<QString> people =
        answerwords::keys({"PEOPLE", "PERSON", "POPULATION", "INHABITANT", "RESIDENT"});
    static const QSet<QString> each = answerwords::keys({"A", "AN", "EACH", "EVERY"});
    if (!isPer(tokens, at) || !isPowerOfTen(tokens, at + 1))
        return at;
    qsizetype end = at + 2;
    const qsizetype of = end + (end < tokens.size() && tokens[end].is(Kind::Word, u"OF") ? 1 : 0);
    if (of < tokens.size() && people.contains(tokens[of].text))
        end = of + 1;
    // "Per year", "a year", "each year" or "per annum".
    const bool perYear = end + 1 < tokens.size()
                         && (each.contains(tokens[end].text) || isPer(tokens, end))
                         && (tokens[end + 1].is(Kind::Word, answerwords::key("YEAR"))
                             || tokens[end + 1].is(Kind::Word, u"ANNUM"));
    return perYear ? end + 2 : end;
}

} // namespace

AnswerTokens withRatesNamed(const AnswerTokens& tokens)
{
    static const AnswerToken rate{Kind::Word, answerwords::key("RATE"), "RATE"};
    AnswerTokens read;
    for (qsizetype at = 0; at < tokens.size(); ++at) {
        read.append(tokens[at]);
        const bool counted = tokens[at].isWord() && !tokens[at].isLetter()
                             && !answerextras::isNeutral(tokens[at].text)
                             && !answerwords::numberWord(tokens[at].text);
        if (const qsizetype end = definitionEnd(tokens, at + 1); counted && end > at + 1) {
            // "The number of deaths per 1000 people" is the death rate too.
            const qsizetype counting = read.size() - 3;
            if (counting >= 0 && read[counting].is(Kind::Word, answerwords::key("NUMBER"))
                && read[counting + 1].is(Kind::Word, u"OF"))
                read.remove(counting, 2);
            read.append(rate);
            at = end - 1;
        }
    }
    return read;
}

} // namespace orv::answerrates

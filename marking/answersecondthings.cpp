#include "marking/answersecondthings.h"

#include "marking/answerextras.h"
#include "marking/answertermkinds.h"
#include "marking/answerwords.h"

#include <algorithm>

namespace orv::answersecondthings {
namespace {

/// Whether a word's key, in any of its forms, is one of `words`.
bool isAnyFormOf(const QString& word, const QSet<QString>& words)
{
    if (words.contains(word))
        return true;
    const QStringList forms = answerwords::formsOf(word);
    return std::ranges::any_of(forms, [&](const QString& form) { return words.contains(form); });
}

/// Whether the word ends an accepted answer of more than one word: "CONE" of "shield cone".
bool endsAnAnswer(const QString& word, const QList<AnswerTokens>& accepted)
{
    return std::ranges::any_of(accepted, [&](const AnswerTokens& answer) {
        return answer.size() > 1 && answer.last().text == word;
    });
}

/// Whether a word's key only qualifies a noun of the answer's sort, saying where or how old or
/// big it is, which describes the answer rather than name another: "outer bank", "old land".
bool onlyQualifies(const QString& word)
{
    static const QSet<QString> words =
        answerwords::keys({"OUTER",  "INNER",  "UPPER", "LOWER",   "MIDDLE", "OLD",     "NEW",
                           "FORMER", "MAIN",   "SMALL", "LARGE",   "BIG",    "LONG",    "SHORT",
                           "WIDE",   "NARROW", "DEEP",  "SHALLOW", "STEEP",  "GENTLE",  "HIGH",
                           "LOW",    "THICK",  "THIN",  "HARD",    "SOFT",   "OUTSIDE", "INSIDE"});
    return words.contains(word);
}

} // namespace

bool namesASecondThing(const AnswerTokens& support, const Answered& answered)
{
    constexpr qsizetype longest = 3;
    qsizetype start = 0;
    while (start < support.size() && support[start].isWord()
           && answertermkinds::isJoiningOrDoubting(support[start].text))
        ++start;
    const qsizetype count = support.size() - start;
    if (count < 1 || count > longest)
        return false;
    QStringList words;
    for (qsizetype at = start; at < support.size(); ++at) {
        const AnswerToken& token = support[at];
        if (!token.isWord() || token.isLetter() || answerextras::isNeutral(token.text)
            || answerextras::isComparing(token.text) || answerextras::isRefused(token.text))
            return false;
        words.append(token.text);
    }
    // Another of the answer's sort, a word of nothing asked before its noun or the noun of the
    // kind asked for: "cinder cone" beside "shield cone", "fissure volcano" where the question
    // asks for a type of volcano.
    const bool ofItsSort =
        words.size() == 2
        && (endsAnAnswer(words.last(), answered.accepted) || answered.kinds.contains(words.last()));
    const QStringList naming = ofItsSort ? words.first(1) : words;
    if (std::ranges::any_of(naming, [&](const QString& word) {
            return isAnyFormOf(word, answered.own) || onlyQualifies(word);
        }))
        return false;
    if (ofItsSort)
        return true;
    // Otherwise a term of the subject that the bank knows to be of the kind asked for, where a
    // term known to be of another kind says how the answer came about or what made it.
    const QSet<QString> kinds = answertermkinds::kindsOf(words.join(u' '));
    return !kinds.isEmpty() && (answered.kinds.isEmpty() || kinds.intersects(answered.kinds));
}

} // namespace orv::answersecondthings

#include "marking/answerletters.h"

#include "marking/answertermkinds.h"
#include "marking/answerwords.h"

#include <algorithm>

namespace orv::answerletters {
namespace {

/// A word's key without the endings of its verb, and with the "f" that its plural turns into
/// "ve": "FALL" of "falling", "LEAF" of "leaves", "TAK" of "take" and of "taking".
QString stemOf(QString word)
{
    constexpr qsizetype shortest = 3;
    if (word.endsWith(u"ING") && word.size() - 3 >= shortest)
        word.chop(3);
    else if (word.endsWith(u"ED") && word.size() - 2 >= shortest)
        word.chop(2);
    if (word.endsWith(u"VE"))
        word = word.chopped(2) + u'F';
    else if (word.endsWith(u'E') && word.size() > shortest)
        word.chop(1);
    return word;
}

/// The stems of the words that say something of their own: no article, preposition or noun of a
/// kind.
QSet<QString> stemsOf(const QSet<QString>& words)
{
    QSet<QString> stems;
    for (const QString& word : words) {
        if (!answerextras::isNeutral(word))
            stems.insert(stemOf(word));
    }
    return stems;
}

/// Whether a word says what a stem does, or two stems run together do: "uptake" of "taking up".
bool saysWithStems(const QString& word, const QSet<QString>& stems)
{
    if (stems.contains(stemOf(word)))
        return true;
    constexpr qsizetype part = 2;
    for (qsizetype at = part; at <= word.size() - part; ++at) {
        if (stems.contains(stemOf(word.first(at))) && stems.contains(stemOf(word.sliced(at))))
            return true;
    }
    return false;
}

/// The words of the support that say something of their own.
QStringList wordsSaid(const AnswerTokens& support)
{
    QStringList words;
    for (const AnswerToken& token : support) {
        if (token.isWord() && !answerextras::isNeutral(token.text))
            words.append(token.text);
    }
    return words;
}

/// The words that the sentences before the one that asks give the other thing that they contrast
/// with the one asked about, "one ... and the other ...", and that the sentence that asks does not
/// write: "BUILT" and "OVER" in "One basin is built over and the other is forested. Which river
/// drains the forested basin?".
QSet<QString> otherSideWords(QStringView question)
{
    static const QString other = answerwords::key(QStringLiteral("OTHER"));
    QSet<QString> words;
    QSet<QString> asking;
    for (QStringView sentence : question.split(u'.', Qt::SkipEmptyParts)) {
        const AnswerTokens read = readWords(sentence);
        if (sentence.contains(u'?')) {
            for (const AnswerToken& token : read)
                asking.insert(token.text);
            continue;
        }
        if (std::ranges::none_of(read,
                                 [&](const AnswerToken& token) { return token.text == other; }))
            continue;
        for (const AnswerToken& token : read)
            words.insert(token.text);
    }
    return words - asking;
}

/// Whether the words are a term of the subject, or one word that names a thing of the kind that
/// the terms ending in it are, of a kind that the question asks for.
bool isOfTheKindAsked(const QStringList& words, const answerextras::Vocabulary& vocabulary)
{
    const QSet<QString> asked = answertermkinds::kindsAskedBy(vocabulary);
    if (asked.isEmpty() || words.isEmpty())
        return false;
    QSet<QString> kinds = answertermkinds::kindsOf(words.join(u' '));
    if (words.size() == 1)
        kinds += answertermkinds::kindsOfTermsEndingIn(words.first());
    return kinds.intersects(asked);
}

/// Whether one word ends in a noun of the question and begins with more, as "taproot" does beside
/// "roots".
bool namesAnotherSort(const QStringList& words, const answerextras::Vocabulary& vocabulary)
{
    constexpr qsizetype shortest = 3;
    constexpr qsizetype shortestNoun = 4;
    if (words.size() != 1)
        return false;
    const QString& word = words.first();
    return std::ranges::any_of(vocabulary.questionWords, [&](const QString& noun) {
        return noun.size() >= shortestNoun && word.size() - noun.size() >= shortest
               && word.endsWith(noun) && !answerextras::isNeutral(noun);
    });
}

} // namespace

bool namesAnotherLetter(const AnswerTokens& support, QStringView question,
                        const answerextras::Vocabulary& vocabulary)
{
    // A label of a word or two, rather than a reason, which may speak of other things.
    constexpr qsizetype label = 2;
    const QStringList words = wordsSaid(support);
    // What the record says the letter is: "Y stratovolcano" where another question asks what type
    // of volcano Y is.
    if (words.isEmpty() || words.size() > label
        || std::ranges::any_of(
            words, [&](const QString& word) { return vocabulary.ownLabel.contains(word); }))
        return false;
    const QSet<QString> own = stemsOf(vocabulary.questionWords);
    const QSet<QString> others = stemsOf(vocabulary.otherLetters);
    const auto another = [&](const QString& word) {
        return saysWithStems(word, others) && !saysWithStems(word, own);
    };
    if (std::ranges::any_of(words, another))
        return true;
    const QSet<QString> otherSide = otherSideWords(question);
    if (std::ranges::all_of(words, [&](const QString& word) { return otherSide.contains(word); }))
        return true;
    const bool asked = std::ranges::any_of(
        words, [&](const QString& word) { return vocabulary.questionWords.contains(word); });
    return !asked && (isOfTheKindAsked(words, vocabulary) || namesAnotherSort(words, vocabulary));
}

} // namespace orv::answerletters

#include "marking/typedanswer.h"

#include "marking/answerextras.h"
#include "marking/answerslips.h"
#include "marking/answerunits.h"
#include "marking/answerwords.h"

#include <algorithm>
#include <span>

namespace orv {
namespace {

using Tokens = std::span<const AnswerToken>;
using answerextras::Vocabulary;

/// What the tokens say, the words of a run taken together: "eye wall" says "EYEWALL". Other
/// tokens are marked by their kind, so that a number never reads as a word.
QStringList said(Tokens tokens)
{
    QStringList pieces;
    QString words;
    for (const AnswerToken& token : tokens) {
        if (token.isWord()) {
            words += token.written;
            continue;
        }
        if (!words.isEmpty())
            pieces.append(answerwords::key(std::exchange(words, {})));
        pieces.append(QString::number(static_cast<int>(token.kind)) + token.text);
    }
    if (!words.isEmpty())
        pieces.append(answerwords::key(words));
    return pieces;
}

/// Whether the run says the accepted answer word for word, a word perhaps with a slip.
bool saysWithSlips(Tokens run, Tokens accepted)
{
    return run.size() == accepted.size()
           && std::ranges::equal(
               run, accepted, [](const AnswerToken& typed, const AnswerToken& wanted) {
                   return typed.kind == wanted.kind
                          && (typed.text == wanted.text || answerslips::isSlipOf(typed, wanted));
               });
}

/// Whether the typed answer holds the accepted one whole, and only allowed words besides.
bool holds(Tokens typed, Tokens accepted, const Vocabulary& vocabulary)
{
    const QStringList wanted = said(accepted);
    // Where the first and after the last token are that may not stand beside the answer.
    std::size_t firstRefused = typed.size();
    std::size_t afterLastRefused = 0;
    for (std::size_t at = 0; at < typed.size(); ++at) {
        if (!answerextras::isAllowedExtra(typed, at, vocabulary)) {
            firstRefused = std::min(firstRefused, at);
            afterLastRefused = at + 1;
        }
    }
    // A run that says the answer has no more tokens than the answer has letters, which keeps a
    // long paste quick to mark.
    const std::size_t longestRun = std::max<std::size_t>(
        accepted.size(), static_cast<std::size_t>(wanted.join(QString()).size()));
    for (std::size_t first = 0; first < typed.size() && first <= firstRefused; ++first) {
        const std::size_t lastEnd = std::min(typed.size(), first + longestRun);
        for (std::size_t end = std::max(first + 1, afterLastRefused); end <= lastEnd; ++end) {
            const Tokens run = typed.subspan(first, end - first);
            if (said(run) == wanted || saysWithSlips(run, accepted))
                return true;
        }
    }
    return false;
}

} // namespace

bool isRightTypedAnswer(QStringView typed, const QStringList& accepted, const QString& question)
{
    const AnswerTokens words = readAnswer(typed);
    if (words.isEmpty())
        return false;
    QList<AnswerTokens> readings{answerunits::withUnits(words)};
    if (answerunits::hasLoneM(words))
        readings.append(answerunits::withUnits(words, {.mIsMillion = true}));

    // "How many thousand?" is answered by "400" and by "400,000" alike.
    const AnswerTokens asked = readAnswer(question);
    const int zerosAsked = answerunits::zerosAskedFor(readWords(question));
    QList<AnswerTokens> answers;
    for (const QString& answer : accepted) {
        const AnswerTokens read = readAnswer(answer);
        if (read.isEmpty())
            continue;
        answers.append(answerunits::withUnits(read));
        if (zerosAsked > 0)
            answers.append(answerunits::withUnits(read, {.zerosUnsaid = zerosAsked}));
    }
    const Vocabulary vocabulary = answerextras::vocabularyOf(question, asked);
    return std::ranges::any_of(readings, [&](const AnswerTokens& reading) {
        return std::ranges::any_of(answers, [&](const AnswerTokens& answer) {
            return holds(reading, answer, vocabulary);
        });
    });
}

} // namespace orv

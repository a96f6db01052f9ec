#include "marking/answerrivals.h"

#include "marking/answerextras.h"
#include "marking/answerfacts.h"
#include "marking/answerwords.h"
#include "marking/remembered.h"

#include <QRegularExpression>

#include <algorithm>

namespace orv::answerrivals {
namespace {

using Kind = AnswerToken::Kind;

/// Whether the words name one of the accepted answers.
bool namesAnAnswer(const AnswerTokens& words, const QList<AnswerTokens>& accepted)
{
    return !words.isEmpty() && accepted.contains(words);
}

/// Whether a typed word is the rival, or its short form begins the other: "APRIL" for a label
/// "APR", "DOWN" for a choice "DOWNHILL". Neither is shorter than three letters.
bool isRival(const QString& typed, const QString& rival)
{
    constexpr qsizetype shortest = 3;
    if (typed == rival)
        return true;
    const QString& shorter = typed.size() < rival.size() ? typed : rival;
    const QString& longer = typed.size() < rival.size() ? rival : typed;
    return shorter.size() >= shortest && longer.startsWith(shorter);
}

/// Whether a word or sign joins a second answer to the first.
bool joins(const AnswerToken& token)
{
    static const QSet<QString> joining = answerwords::keys(
        {"AND", "THEN", "OR", "PLUS", "NOR", "VERSUS", "VS", "ALSO", "IS", "WAS"});
    return token.is(Kind::Symbol, u"/") || (token.isWord() && joining.contains(token.text));
}

QSet<QString> workOutLabels(const QList<PictureFact>& facts, const QList<AnswerTokens>& accepted)
{
    QList<AnswerTokens> labels;
    QSet<QString> parts;
    for (const PictureFact& fact : facts) {
        labels.append(readAnswer(fact.label));
        if (namesAnAnswer(labels.last(), accepted))
            parts.insert(fact.part);
    }
    QSet<QString> words;
    for (qsizetype at = 0; at < facts.size(); ++at) {
        if (!parts.contains(facts[at].part) || namesAnAnswer(labels[at], accepted))
            continue;
        for (const AnswerToken& token : labels[at]) {
            if (token.isWord() && !answerextras::isNeutral(token.text))
                words.insert(token.text);
        }
    }
    return words;
}

} // namespace

QSet<QString> labelsOfTheKind(const QList<PictureFact>& facts, const QList<AnswerTokens>& accepted)
{
    if (facts.isEmpty())
        return {};
    // Remembered for the questions marked last, since a question is marked many times.
    thread_local QHash<QString, QSet<QString>> asked;
    return remembered(asked, 500, answerfacts::keyOf(facts, accepted),
                      [&] { return workOutLabels(facts, accepted); });
}

bool offersAnother(const AnswerTokens& support, const QSet<QString>& rivals,
                   const QSet<QString>& own)
{
    const auto rivalAt = [&](qsizetype at) {
        const AnswerToken& token = support[at];
        // "A" before a word is an article, not a label.
        const bool article = token.text == u"A" && at + 1 < support.size();
        return token.isWord() && !article && !own.contains(token.text)
               && std::ranges::any_of(
                   rivals, [&](const QString& rival) { return isRival(token.text, rival); });
    };
    bool onlyRivals = !rivals.isEmpty();
    for (qsizetype at = 0; at < support.size(); ++at) {
        const AnswerToken& token = support[at];
        if (!rivalAt(at)) {
            onlyRivals = onlyRivals && token.isWord() && answerwords::isArticle(token.text);
            continue;
        }
        qsizetype before = at - 1;
        while (before >= 0 && support[before].isWord()
               && answerwords::isArticle(support[before].text))
            --before;
        // Two of a kind joined are what the reason speaks of: "high birth and death rates",
        // "swash and backwash".
        if (before >= 0 && joins(support[before]) && !(before > 0 && rivalAt(before - 1)))
            return true;
    }
    return onlyRivals && !support.isEmpty();
}

bool signBelies(QStringView support, const AnswerTokens& question)
{
    static const QSet<QString> falls = answerwords::keys(
        {"DECREASE", "DECREASED", "DECLINE", "DECLINED", "FALL", "FELL", "FALLEN", "DROP",
         "DROPPED", "LOSS", "LOST", "SHRINK", "SHRANK", "SHRUNK", "DEFICIT"});
    static const QSet<QString> rises =
        answerwords::keys({"INCREASE", "INCREASED", "RISE", "ROSE", "RISEN", "GROW", "GREW",
                           "GROWN", "GROWTH", "GAIN", "GAINED", "SURPLUS"});
    const auto says = [&](const QSet<QString>& words) {
        return std::ranges::any_of(question, [&](const AnswerToken& token) {
            return token.isWord() && words.contains(token.text);
        });
    };
    const bool fall = says(falls);
    if (fall == says(rises))
        return false;
    // A sign against a number that no number or letter comes straight before: "(+2)", "-5 per
    // 1000", but not the sum "38 + 10" or the range "10-20".
    static const QRegularExpression signedValue(R"((?<![\w.%])(?<![\w.%]\s)([+−-])\s?\d)");
    for (const QRegularExpressionMatch& found : signedValue.globalMatch(support.toString())) {
        const bool plus = found.captured(1) == u"+";
        if (plus == fall)
            return true;
    }
    return false;
}

} // namespace orv::answerrivals

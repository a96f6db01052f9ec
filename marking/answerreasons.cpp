#include "marking/answerreasons.h"

#include "marking/answerwords.h"

#include <QRegularExpression>

namespace orv::answerreasons {
namespace {

using Kind = AnswerToken::Kind;

/// The unit after each number of the tokens, or nothing for a number without one.
QSet<QString> valueUnits(const AnswerTokens& tokens)
{
    QSet<QString> units;
    for (qsizetype at = 0; at < tokens.size(); ++at) {
        if (tokens[at].kind == Kind::Number) {
            const bool unit = at + 1 < tokens.size() && tokens[at + 1].kind == Kind::Unit;
            units.insert(unit ? tokens[at + 1].text : QString());
        }
    }
    return units;
}

/// Words that take back or doubt an answer.
const QSet<QString>& hedges()
{
    static const QSet<QString> words = answerwords::keys(
        {"OR", "EITHER", "MAYBE", "PERHAPS", "PROBABLY", "POSSIBLY", "NOT", "NO", "NEVER"});
    return words;
}

bool isLetterAnswer(const AnswerTokens& tokens)
{
    return tokens.size() == 1 && tokens.first().isLetter();
}

} // namespace

std::optional<Split> splitAt(QStringView typed)
{
    // Working comes before its result: "200 - 150 = 50".
    if (const qsizetype equals = typed.lastIndexOf(u'='); equals > 0) {
        const QStringView result = typed.sliced(equals + 1).trimmed();
        if (!result.isEmpty())
            return Split{-1, equals};
    }
    static const QRegularExpression support(
        R"(\s*(?:([,;/])|[(\[:=]|\s[-–—]+\s|\s(?:because|cos|as|since|which|where|so|due to|caused by)\b))",
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch found = support.match(typed.toString());
    if (!found.hasMatch() || found.capturedStart() == 0)
        return std::nullopt;
    return Split{found.capturedStart(), found.capturedEnd(), found.capturedLength(1) > 0};
}

bool isOnlySupport(const AnswerTokens& support, const QList<AnswerTokens>& accepted,
                   const answerextras::Vocabulary& vocabulary, const AnswerTokens& labels,
                   bool lists)
{
    // The words of the record's other answers name its other labels: beside a lettered answer,
    // or alone beside any answer, they are a second answer ("D, canopy", "eye, eyewall").
    QSet<QString> labelWords;
    for (const AnswerToken& token : labels) {
        if (token.isWord() && token.text.size() > 2)
            labelWords.insert(token.text);
    }
    const bool alone = support.size() <= 2;
    const bool words = std::ranges::all_of(support, &AnswerToken::isWord);
    if (lists && alone && words && !std::ranges::any_of(accepted, isLetterAnswer))
        return false;
    const QSet<QString>& hedging = hedges();
    QSet<QString> answerWords;
    QSet<QString> units;
    bool lettered = false;
    for (const AnswerTokens& answer : accepted) {
        for (const AnswerToken& token : answer)
            answerWords.insert(token.text);
        units += valueUnits(answer);
        lettered = lettered || isLetterAnswer(answer);
    }
    for (qsizetype at = 0; at < support.size(); ++at) {
        const AnswerToken& token = support[at];
        const bool article = token.text == u"A" && at + 1 < support.size();
        const bool label = labelWords.contains(token.text) && !answerWords.contains(token.text);
        if (token.isWord()
            && ((label && (lettered || alone)) || hedging.contains(token.text)
                || (vocabulary.choices.contains(token.text) && !answerWords.contains(token.text))
                || (lettered && token.isLetter() && !article)))
            return false;
    }
    return !valueUnits(support).intersects(units);
}

bool isWorking(const AnswerTokens& working)
{
    return std::ranges::none_of(working, [](const AnswerToken& token) {
        return token.isWord() && hedges().contains(token.text);
    });
}

} // namespace orv::answerreasons

#include "marking/answerdenials.h"

#include "marking/answerextras.h"
#include "marking/answertokens.h"
#include "marking/answerunits.h"
#include "marking/answerwords.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace orv::answerdenials {
namespace {

/// Words that deny or doubt what stands beside them, written without their apostrophes as the
/// answer box leaves them.
const QSet<QString>& denials()
{
    static const QSet<QString> words = answerwords::keys(
        {"NOT",      "NO",       "NEVER",      "NOPE",   "NAH",      "ISNT",     "ARENT",
         "WASNT",    "WERENT",   "DOESNT",     "DONT",   "DIDNT",    "CANT",     "CANNOT",
         "WONT",     "COULDNT",  "WOULDNT",    "HASNT",  "HAVENT",   "SHOULDNT", "AINT",
         "WRONG",    "WRONGLY",  "INCORRECT",  "FALSE",  "UNTRUE",   "MISTAKEN", "DOUBT",
         "DOUBTFUL", "UNLIKELY", "IMPOSSIBLE", "UNSURE", "UNCERTAIN"});
    return words;
}

/// Words that make no claim beside a denial: who says it, of what, and how sure.
const QSet<QString>& unclaiming()
{
    static const QSet<QString> words = answerwords::keys(
        {"I",       "IM",      "ME",      "MY",       "WE",         "YOU",      "IT",      "ITS",
         "THIS",    "THAT",    "THATS",   "THESE",    "THOSE",      "IS",       "ARE",     "WAS",
         "WERE",    "BE",      "BEEN",    "BEING",    "AM",         "DO",       "DOES",    "DID",
         "CAN",     "COULD",   "WOULD",   "SHOULD",   "WILL",       "MUST",     "MIGHT",   "THINK",
         "THOUGHT", "GUESS",   "BELIEVE", "SAY",      "KNOW",       "SURE",     "CERTAIN", "REALLY",
         "RIGHT",   "CORRECT", "TRUE",    "MAYBE",    "PROBABLY",   "POSSIBLY", "PERHAPS", "SO",
         "AT",      "ALL",     "QUITE",   "ACTUALLY", "DEFINITELY", "VERY",     "TOO",     "ANSWER",
         "CASE",    "THE",     "A",       "AN",       "JUST",       "HERE"});
    return words;
}

/// The parts of a typed answer between marks: commas, full stops, colons, semicolons, question
/// and exclamation marks, and dashes with a space beside them. A comma or full stop before a
/// digit groups thousands or is a decimal point, or follows "no" as a number's abbreviation.
QList<QStringView> partsOf(QStringView typed)
{
    static const QRegularExpression marks(R"([;:?!]|[,.](?!\s*\d)|\s+-+\s*|\s*-+\s+)");
    QList<QStringView> parts;
    qsizetype from = 0;
    for (auto match = marks.globalMatch(typed); match.hasNext();) {
        const QRegularExpressionMatch mark = match.next();
        parts.append(typed.sliced(from, mark.capturedStart() - from));
        from = mark.capturedEnd();
    }
    parts.append(typed.sliced(from));
    return parts;
}

AnswerTokens read(QStringView text)
{
    return answerunits::withUnits(readWords(text));
}

} // namespace

bool deniesItsAnswer(QStringView typed, const QStringList& accepted, const QString& question)
{
    QSet<QString> own;
    for (const QString& answer : accepted) {
        for (const AnswerToken& token : read(answer))
            own.insert(token.text);
    }
    QSet<QString> asked;
    for (const AnswerToken& token : readWords(question))
        asked.insert(token.text);
    return std::ranges::any_of(partsOf(typed), [&](QStringView part) {
        const AnswerTokens tokens = read(part);
        bool denies = false;
        for (qsizetype at = 0; at < tokens.size(); ++at) {
            const AnswerToken& token = tokens[at];
            if (own.contains(token.text))
                continue;
            // "Well no. 2" numbers the well.
            const bool numbering = token.text == u"NO" && at + 1 < tokens.size()
                                   && tokens[at + 1].kind == AnswerToken::Kind::Number;
            if (token.isWord() && denials().contains(token.text) && !numbering) {
                denies = denies || !asked.contains(token.text);
                continue;
            }
            if (!token.isWord()
                || !(unclaiming().contains(token.text) || answerextras::isNeutral(token.text)))
                return false;
        }
        return denies;
    });
}

} // namespace orv::answerdenials

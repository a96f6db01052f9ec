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

/// Words that deny the claim after them, as "no" ("no rain") and "never" do not: those agree as
/// often with a question about a lack.
const QSet<QString>& claimDenials()
{
    static const QSet<QString> words =
        answerwords::keys({"NOT", "ISNT", "ARENT", "WASNT", "WERENT", "DOESNT", "DONT", "DIDNT",
                           "CANT", "CANNOT", "WONT", "HASNT", "HAVENT"});
    return words;
}

/// Words of a question that speak of a lack, which a denial in an answer may repeat.
const QSet<QString>& lacks()
{
    static const QSet<QString> words =
        answerwords::keys({"FEW", "FEWER", "FEWEST", "LITTLE", "LESS", "LEAST", "LACK", "WITHOUT",
                           "ONLY", "EXCEPT", "INSTEAD", "RATHER", "UNLIKE", "OPPOSITE"});
    return words;
}

/// The words that a question offers as choices: those beside each "or", and every word after the
/// colon of a question that holds one.
QSet<QString> choicesOf(const QString& question)
{
    QSet<QString> choices;
    const AnswerTokens tokens = readWords(question);
    for (qsizetype at = 0; at < tokens.size(); ++at) {
        if (!tokens[at].is(AnswerToken::Kind::Word, u"OR"))
            continue;
        for (qsizetype near = std::max<qsizetype>(0, at - 3);
             near < std::min(tokens.size(), at + 4); ++near)
            choices.insert(tokens[near].text);
    }
    if (const qsizetype colon = question.lastIndexOf(u':'); colon >= 0 && !choices.isEmpty()) {
        for (const AnswerToken& token : readWords(QStringView(question).sliced(colon + 1)))
            choices.insert(token.text);
    }
    return choices;
}

} // namespace

bool deniesTheQuestion(QStringView typed, const QStringList& accepted, const QString& question)
{
    const AnswerTokens asked = readWords(question);
    if (std::ranges::any_of(asked, [](const AnswerToken& token) {
            return token.isWord()
                   && (denials().contains(token.text) || lacks().contains(token.text));
        }))
        return false;
    QSet<QString> free = choicesOf(question);
    for (const QString& answer : accepted) {
        for (const AnswerToken& token : read(answer))
            free.insert(token.text);
    }
    QSet<QString> claims;
    for (const AnswerToken& token : asked) {
        if (token.isWord() && token.text.size() > 2 && !free.contains(token.text)
            && !unclaiming().contains(token.text) && !answerextras::isNeutral(token.text))
            claims.insert(token.text);
    }
    const AnswerTokens tokens = read(typed);
    for (qsizetype at = 0; at < tokens.size(); ++at) {
        if (!tokens[at].isWord() || !claimDenials().contains(tokens[at].text))
            continue;
        // "not in the ash zone" says where the thing is not, which the question may ask for.
        for (qsizetype next = at + 1; next < std::min(tokens.size(), at + 4); ++next) {
            if (claims.contains(tokens[next].text))
                return true;
            if (!tokens[next].isWord() || unclaiming().contains(tokens[next].text)
                || answerextras::isNeutral(tokens[next].text))
                break;
        }
    }
    return false;
}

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

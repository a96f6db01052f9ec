#include "marking/answerextras.h"

#include "marking/answerunits.h"
#include "marking/answerwords.h"

#include <QRegularExpression>

namespace orv::answerextras {
namespace {

using Kind = AnswerToken::Kind;

/// A negation, or a word that joins a second answer to the first.
const QSet<QString>& refusedWords()
{
    static const QSet<QString> words = answerwords::keys(
        {"NOT",   "NO",      "NEVER",  "NON",     "NONE", "NEITHER", "NOR",  "ISNT",
         "ARENT", "WASNT",   "WERENT", "DOESNT",  "DONT", "DIDNT",   "CANT", "CANNOT",
         "WONT",  "WITHOUT", "EXCEPT", "INSTEAD", "AND",  "OR",      "BUT",  "PLUS",
         "ALSO",  "BOTH",    "EITHER", "THEN",    "ETC",  "VERSUS",  "VS"});
    return words;
}

/// Words that make no claim of their own: articles, prepositions and words that name the kind of
/// thing that the answer is.
const QSet<QString>& neutralWords()
{
    static const QSet<QString> words = answerwords::keys(
        {"A",       "AN",       "THE",     "OF",     "IN",         "AT",       "ON",
         "TO",      "FROM",     "BY",      "FOR",    "INTO",       "ONTO",     "TOWARDS",
         "THROUGH", "ALONG",    "ACROSS",  "AROUND", "ABOUT",      "NEAR",     "WITHIN",
         "INSIDE",  "LAYER",    "ZONE",    "MARGIN", "PLATE",      "BOUNDARY", "REGION",
         "FEATURE", "LANDFORM", "PROCESS", "LETTER", "POINT",      "LINE",     "DIRECTION",
         "TYPE",    "KIND",     "AREA",    "PART",   "IT",         "ITS",      "IS",
         "ARE",     "WAS",      "WERE",    "CALLED", "KNOWN",      "AS",       "APPROXIMATELY",
         "APPROX",  "ROUGHLY",  "THEY",    "THEM",   "THERE",      "GR",       "LATER",
         "VILLAGE", "TOWN",     "CITY",    "HAMLET", "SETTLEMENT", "WARD",     "DISTRICT"});
    return words;
}

/// Words that a question may use, but that make another claim before a value: "more than 15".
const QSet<QString>& comparingWords()
{
    static const QSet<QString> words = answerwords::keys(
        {"MORE",   "LESS",      "FEWER",   "THAN",    "OVER",    "UNDER",  "ABOVE",
         "BELOW",  "BEYOND",    "GREATER", "SMALLER", "BIGGER",  "LARGER", "HIGHER",
         "LOWER",  "LONGER",    "SHORTER", "MOST",    "LEAST",   "ALMOST", "NEARLY",
         "EXCEED", "EXCEEDING", "BETWEEN", "MAXIMUM", "MINIMUM", "UPTO",   "ATLEAST"});
    return words;
}

/// The choices of "oceanic or continental crust" or "A, B, C or D", which name other answers.
QSet<QString> choicesIn(const QString& question)
{
    static const QRegularExpression clause(R"([^.?!:;]*\bor\b[^.?!:;]*)",
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression besideOr(R"((\w+)\W+or\W+(?=(?:(?:a|an|the|of)\W+)*(\w+)))",
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression besideComma(R"((\w+),\s+(?=(\w+)))");
    // "A push factor or a pull factor": the words before the word that both options end in.
    static const QRegularExpression beforeShared(
        R"((\w+)\W+(\w+)\W+or\W+(?:(?:a|an|the|of)\W+)*(\w+)\W+\2\b)",
        QRegularExpression::CaseInsensitiveOption);
    QSet<QString> choices;
    for (const QRegularExpressionMatch& list : clause.globalMatch(question)) {
        for (const QRegularExpressionMatch& pair : beforeShared.globalMatch(list.captured())) {
            for (const AnswerToken& token : readAnswer(pair.captured(1) + u' ' + pair.captured(3)))
                choices.insert(token.text);
        }
        for (const QRegularExpression* beside : {&besideOr, &besideComma}) {
            for (const QRegularExpressionMatch& pair : beside->globalMatch(list.captured())) {
                for (const AnswerToken& token :
                     readAnswer(pair.captured(1) + u' ' + pair.captured(2)))
                    choices.insert(token.text);
            }
        }
    }
    return choices;
}

/// The words of a question that may stand beside its answer: those of the sentence that asks,
/// but not those of the sentences before it, which name other things ("directly above the
/// focus", "Melting land ice is one cause").
AnswerTokens askingWords(const QString& question, const AnswerTokens& asked)
{
    static const QRegularExpression sentenceEnd(R"((?<=[.!?])\s+(?=[A-Z]))");
    const QStringList sentences = question.split(sentenceEnd, Qt::SkipEmptyParts);
    if (sentences.size() < 2)
        return asked;
    for (qsizetype at = sentences.size() - 1; at >= 0; --at) {
        if (sentences[at].contains(u'?'))
            return readAnswer(sentences[at]);
    }
    return readAnswer(sentences.last());
}

bool isWayTo(const QString& word)
{
    static const QSet<QString> ways = answerwords::keys({"TO", "TOWARDS", "TOWARD", "INTO"});
    return ways.contains(word);
}

/// Whether only neutral and comparing words stand between a word and a number after it.
bool comesBeforeAValue(std::span<const AnswerToken> typed, std::size_t at)
{
    for (const AnswerToken& next : typed.subspan(at + 1)) {
        if (next.kind == Kind::Number)
            return true;
        if (!next.isWord()
            || !(neutralWords().contains(next.text) || comparingWords().contains(next.text)))
            return false;
    }
    return false;
}

} // namespace

Vocabulary vocabularyOf(const QString& question, const AnswerTokens& asked)
{
    static const QRegularExpression from(R"(\bfrom (which|what)\b)",
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression towards(R"(\b(towards?|to|into) (which|what)\b)",
                                            QRegularExpression::CaseInsensitiveOption);
    Vocabulary vocabulary{{},
                          choicesIn(question),
                          answerunits::unitsNamed(asked),
                          question.contains(from),
                          question.contains(towards)};
    for (const AnswerToken& token : askingWords(question, asked)) {
        if (token.isWord())
            vocabulary.words.insert(token.text);
    }
    vocabulary.words.subtract(vocabulary.choices);
    return vocabulary;
}

bool isAllowedExtra(std::span<const AnswerToken> typed, std::size_t at,
                    const Vocabulary& vocabulary)
{
    const AnswerToken& token = typed[at];
    if (token.kind == Kind::Unit)
        return vocabulary.units.contains(token.text);
    if (!token.isWord() || refusedWords().contains(token.text))
        return false;
    // A letter names something else on the picture, unless it is "a" before a word or the
    // question names it too: "line B".
    const bool article = token.text == u"A" && at + 1 < typed.size() && !typed[at + 1].isLetter();
    if (token.isLetter() && !article)
        return vocabulary.words.contains(token.text);
    if (comparingWords().contains(token.text))
        return vocabulary.words.contains(token.text) && !comesBeforeAValue(typed, at);
    if (token.text == u"FROM")
        return vocabulary.asksFrom
               || (!vocabulary.asksTowards && vocabulary.words.contains(token.text));
    if (isWayTo(token.text) && vocabulary.asksFrom)
        return false;
    return neutralWords().contains(token.text) || vocabulary.words.contains(token.text);
}

} // namespace orv::answerextras

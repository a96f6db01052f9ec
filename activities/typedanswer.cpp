#include "activities/typedanswer.h"

#include "activities/answerslips.h"
#include "activities/answerunits.h"
#include "activities/answerwords.h"

#include <QRegularExpression>

#include <algorithm>
#include <span>

namespace orv {
namespace {

using Kind = AnswerToken::Kind;
using Tokens = std::span<const AnswerToken>;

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
        {"A",       "AN",       "THE",     "OF",     "IN",    "AT",       "ON",
         "TO",      "FROM",     "BY",      "FOR",    "INTO",  "ONTO",     "TOWARDS",
         "THROUGH", "ALONG",    "ACROSS",  "AROUND", "ABOUT", "NEAR",     "WITHIN",
         "INSIDE",  "LAYER",    "ZONE",    "MARGIN", "PLATE", "BOUNDARY", "REGION",
         "FEATURE", "LANDFORM", "PROCESS", "LETTER", "POINT", "LINE",     "DIRECTION",
         "TYPE",    "KIND",     "AREA",    "PART",   "IT",    "ITS",      "IS",
         "ARE",     "WAS",      "WERE",    "CALLED", "KNOWN", "AS",       "APPROXIMATELY",
         "APPROX",  "ROUGHLY",  "THEY",    "THEM",   "THERE", "GR"});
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

/// What a question lets an answer add: its words, but not the choices that it offers, and the
/// units that it uses.
struct Vocabulary
{
    QSet<QString> words;
    QSet<QString> units;
    /// "From which direction": "to the west" names the other way, and the reverse.
    bool asksFrom = false;
    bool asksTowards = false;
};

/// The choices of "oceanic or continental crust" or "A, B, C or D", which name other answers.
QSet<QString> choicesIn(const QString& question)
{
    static const QRegularExpression clause(R"([^.?!:;]*\bor\b[^.?!:;]*)",
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression besideOr(R"((\w+)\W+or\W+(?=(?:(?:a|an|the|of)\W+)*(\w+)))",
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression besideComma(R"((\w+),\s+(?=(\w+)))");
    QSet<QString> choices;
    for (const QRegularExpressionMatch& list : clause.globalMatch(question)) {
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

Vocabulary vocabularyOf(const QString& question, const AnswerTokens& asked)
{
    static const QRegularExpression from(R"(\bfrom (which|what)\b)",
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression towards(R"(\b(towards?|to|into) (which|what)\b)",
                                            QRegularExpression::CaseInsensitiveOption);
    Vocabulary vocabulary{
        {}, answerunits::unitsNamed(asked), question.contains(from), question.contains(towards)};
    for (const AnswerToken& token : asked) {
        if (token.isWord())
            vocabulary.words.insert(token.text);
    }
    vocabulary.words.subtract(choicesIn(question));
    return vocabulary;
}

bool isWayTo(const QString& word)
{
    static const QSet<QString> ways = answerwords::keys({"TO", "TOWARDS", "TOWARD", "INTO"});
    return ways.contains(word);
}

/// Whether only neutral and comparing words stand between a word and a number after it.
bool comesBeforeAValue(Tokens typed, std::size_t at)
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

bool isAllowedExtra(Tokens typed, std::size_t at, const Vocabulary& vocabulary)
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
    std::vector<bool> allowed(typed.size());
    for (std::size_t at = 0; at < typed.size(); ++at)
        allowed[at] = isAllowedExtra(typed, at, vocabulary);
    const auto allAllowed = [&](std::size_t from, std::size_t to) {
        return std::all_of(allowed.begin() + static_cast<std::ptrdiff_t>(from),
                           allowed.begin() + static_cast<std::ptrdiff_t>(to),
                           [](bool extra) { return extra; });
    };
    for (std::size_t first = 0; first < typed.size() && allAllowed(0, first); ++first) {
        for (std::size_t end = first + 1; end <= typed.size(); ++end) {
            const Tokens run = typed.subspan(first, end - first);
            if ((said(run) == wanted || saysWithSlips(run, accepted))
                && allAllowed(end, typed.size()))
                return true;
        }
    }
    return false;
}

} // namespace

bool isRightTypedAnswer(QStringView typed, const QStringList& accepted, const QString& question)
{
    const AnswerTokens words = readAnswer(typed);
    QList<AnswerTokens> readings{answerunits::withUnits(words)};
    if (answerunits::hasLoneM(words))
        readings.append(answerunits::withUnits(words, {.mIsMillion = true}));

    // "How many thousand?" is answered by "400" and by "400,000" alike.
    const AnswerTokens asked = readAnswer(question);
    const int zerosAsked = answerunits::zerosAskedFor(asked);
    QList<AnswerTokens> answers;
    for (const QString& answer : accepted) {
        const AnswerTokens read = readAnswer(answer);
        if (read.isEmpty())
            continue;
        answers.append(answerunits::withUnits(read));
        if (zerosAsked > 0)
            answers.append(answerunits::withUnits(read, {.zerosUnsaid = zerosAsked}));
    }
    const Vocabulary vocabulary = vocabularyOf(question, asked);
    return !words.isEmpty() && std::ranges::any_of(readings, [&](const AnswerTokens& reading) {
        return std::ranges::any_of(answers, [&](const AnswerTokens& answer) {
            return holds(reading, answer, vocabulary);
        });
    });
}

} // namespace orv

#include "marking/answerreasons.h"

#include "marking/answerdirections.h"
#include "marking/answerkinds.h"
#include "marking/answertermkinds.h"
#include "marking/answerwords.h"

#include <QRegularExpression>

namespace orv::answerreasons {
namespace {

using Kind = AnswerToken::Kind;

/// Whether the token at the cursor is a word that compares: "over", "more".
bool isComparingAt(const AnswerTokens& tokens, qsizetype at)
{
    return at >= 0 && at < tokens.size() && tokens[at].isWord()
           && answerextras::isComparing(tokens[at].text);
}

/// Whether a comparison bounds the number at the cursor: "over 500 thousand", "12% or more".
bool isBounded(const AnswerTokens& tokens, qsizetype at)
{
    const bool unit = at + 1 < tokens.size() && tokens[at + 1].kind == Kind::Unit;
    const qsizetype after = at + (unit ? 2 : 1);
    return isComparingAt(tokens, at - 1)
           || (after < tokens.size() && tokens[after].is(Kind::Word, u"OR")
               && isComparingAt(tokens, after + 1));
}

/// The unit after each number of the tokens, or nothing for a number without one. A number that
/// a comparison bounds ("over 500 thousand", "12% or more") is left out: it says where the answer
/// lies, and is no second answer.
QSet<QString> valueUnits(const AnswerTokens& tokens)
{
    QSet<QString> units;
    for (qsizetype at = 0; at < tokens.size(); ++at) {
        if (tokens[at].kind != Kind::Number)
            continue;
        const bool unit = at + 1 < tokens.size() && tokens[at + 1].kind == Kind::Unit;
        if (!isBounded(tokens, at))
            units.insert(unit ? tokens[at + 1].text : QString());
    }
    return units;
}

/// Whether the word at the cursor names a place or a path rather than the thing itself: "near
/// the river cliff", "edge of the city", "soil to biomass".
bool isPlaced(const AnswerTokens& tokens, qsizetype at)
{
    static const QSet<QString> placing =
        answerwords::keys({"NEAR", "BY", "BESIDE", "BEHIND", "NEXT", "OF", "IN", "ON", "AT", "FROM",
                           "TO", "INTO", "TOWARDS", "ABOVE", "BELOW", "UNDER"});
    static const QSet<QString> ways = answerwords::keys({"TO", "INTO", "TOWARDS"});
    const bool before = at + 1 < tokens.size() && ways.contains(tokens[at + 1].text);
    return before || std::ranges::any_of(tokens.first(at), [](const AnswerToken& token) {
               return token.isWord() && placing.contains(token.text);
           });
}

/// Words that take back or doubt an answer.
const QSet<QString>& hedges()
{
    static const QSet<QString> words =
        answerwords::keys({"OR", "EITHER", "MAYBE", "PERHAPS", "PROBABLY", "POSSIBLY", "UNSURE",
                           "NOT", "NO", "NEVER"});
    return words;
}

/// Whether the word at the cursor takes back or doubts the answer: "or" is a hedge, but not in
/// a bound such as "12% or more".
bool isHedge(const AnswerTokens& tokens, qsizetype at)
{
    if (!hedges().contains(tokens[at].text))
        return false;
    // "Not in the ash zone" gives a reason, where "not sure", or "not" alone, takes it back, and
    // "not by the waves" denies what does it.
    static const QSet<QString> denials = answerwords::keys({"NOT", "NO", "NEVER"});
    static const QSet<QString> doubts = answerwords::keys({"SURE", "CERTAIN", "KNOW", "BY"});
    if (denials.contains(tokens[at].text))
        return at + 1 == tokens.size() || doubts.contains(tokens[at + 1].text);
    const bool afterValue = at > 0 && !tokens[at - 1].isWord();
    const bool bound = tokens[at].text == u"OR" && afterValue && isComparingAt(tokens, at + 1);
    return !bound;
}

/// Whether the first one to three words of the tokens are a term of the subject: "hanging
/// valley".
bool beginsATerm(const AnswerTokens& tokens)
{
    constexpr qsizetype longest = 3;
    QStringList words;
    for (qsizetype at = 0; at < std::min(tokens.size(), longest) && tokens[at].isWord(); ++at) {
        words.append(tokens[at].text);
        if (answerextras::isSubjectTerm(words.join(u' ')))
            return true;
    }
    return false;
}

bool isLetterAnswer(const AnswerTokens& tokens)
{
    return tokens.size() == 1 && tokens.first().isLetter();
}

} // namespace

QList<Split> splitsOf(QStringView typed)
{
    // Working comes before its result: "200 - 150 = 50".
    if (const qsizetype equals = typed.lastIndexOf(u'='); equals > 0) {
        const QStringView result = typed.sliced(equals + 1).trimmed();
        if (!result.isEmpty())
            return {Split{-1, equals}};
    }
    static const QRegularExpression support(
        R"(\s*(?:((?<!\d),|,(?!\d)|;|/(?=\s)|(?<=\s)/)|[(\[=]|(?<!\d):|:(?!\d)|\s[-–—]+\s|\s(?=(?:[a-z]{3,}ed|cut|built|worn|blown|dug|torn|left)\s+(?:by|at|in|on|during|from)\s)|\s(?:because|cos|as|since(?!\s+(?:1\d|2[01])\d\d\b)|which|where|so|due to|caused by|between(?!\s+[-\d])(?![^,;()]*\band\b))\b|\s(at\b|(?:(?:up|down)\s+)?from\b|(?:on|in)\b(?=\s+(?:[a-z]+\s+)?\d)|(?:than|by|since)\b(?=\s+(?:in\s+)?(?:1\d|2[01])\d\d\b))|\s(?-i:to)\s+(?=[A-Z][a-z]|(\d))(?!(?-i:North|South|East|West)\b)))",
        QRegularExpression::CaseInsensitiveOption);
    QList<Split> splits;
    for (const QRegularExpressionMatch& found : support.globalMatch(typed.toString())) {
        if (found.capturedStart() == 0)
            continue;
        // "To" before a value says where a word leads ("uphill to 968 m"), but after a value it
        // ends a range.
        if (found.capturedLength(3) > 0
            && std::ranges::any_of(typed.first(found.capturedStart()),
                                   [](QChar character) { return character.isDigit(); }))
            continue;
        Split::Mark mark = Split::Mark::Explains;
        if (found.capturedLength(1) > 0)
            mark = Split::Mark::Lists;
        else if (found.capturedLength(2) > 0)
            mark = Split::Mark::Tells;
        splits.append({found.capturedStart(), found.capturedEnd(), mark});
    }
    return splits;
}

namespace {

/// Whether the support of a lettered answer is only the name of a feature that the question
/// does not ask for, which names the letter as something else: "B (corrie)" where the question
/// asks for an arete.
bool namesAnotherFeature(const AnswerTokens& support, const answerextras::Vocabulary& vocabulary)
{
    QStringList words;
    for (const AnswerToken& token : support) {
        if (!token.isWord())
            return false;
        words.append(token.text);
    }
    return answerextras::isAnswerTerm(words.join(u' '))
           && !std::ranges::all_of(
               words, [&](const QString& word) { return vocabulary.words.contains(word); });
}

/// Whether words alone after a comma say what sort of thing the answer is, rather than give a
/// second answer: a noun of its sort after words of the question, as in "Raven Tarn, a corrie
/// lake" where the question speaks of a corrie, unless they are an answer themselves ("a ribbon
/// lake").
bool saysTheSort(const AnswerTokens& support, const answerextras::Vocabulary& vocabulary)
{
    if (support.isEmpty() || !answerextras::saysItsSort(support.last(), vocabulary))
        return false;
    QStringList words;
    for (const AnswerToken& token : support) {
        const bool asked = vocabulary.questionWords.contains(token.text)
                           && !vocabulary.choices.contains(token.text);
        if (&token != &support.last() && !asked)
            return false;
        words.append(token.text);
    }
    return !answerextras::isAnswerTerm(words.join(u' '));
}

/// The words of the tokens of more than two letters.
QSet<QString> wordsOf(const AnswerTokens& tokens)
{
    QSet<QString> words;
    for (const AnswerToken& token : tokens) {
        if (token.isWord() && token.text.size() > 2)
            words.insert(token.text);
    }
    return words;
}

} // namespace

namespace {

/// What the accepted answers of a question hold, as a reason beside one of them is weighed.
struct AcceptedWords
{
    QSet<QString> words;
    QSet<QString> units;
    bool lettered = false;
    /// Whether an accepted answer is a term of the subject, rather than a name or a value.
    bool termed = false;
};

AcceptedWords acceptedWordsOf(const QList<AnswerTokens>& accepted)
{
    AcceptedWords held;
    for (const AnswerTokens& answer : accepted) {
        for (const AnswerToken& token : answer)
            held.words.insert(token.text);
        held.units += valueUnits(answer);
        held.lettered = held.lettered || isLetterAnswer(answer);
        QStringList words;
        for (const AnswerToken& token : answer)
            words.append(token.text);
        held.termed = held.termed || answerextras::isSubjectTerm(words.join(u' '));
    }
    return held;
}

/// Whether the label that begins at the cursor, at the start of the support, is what a reason
/// says something of: a verb in the third person follows it, and more words after that ("the
/// canopy blocks the light"), where a label alone or listed names the letter as that.
bool isSubjectOfAReason(const AnswerTokens& support, qsizetype at, const QSet<QString>& labelWords)
{
    static const QSet<QString> being = {"IS", "ARE", "WAS", "WERE", "HAS", "HAVE"};
    if (at > 0)
        return false;
    qsizetype verb = at;
    while (verb < support.size() && labelWords.contains(support[verb].text))
        ++verb;
    if (verb + 1 >= support.size() || !support[verb].isWord())
        return false;
    const AnswerToken& doing = support[verb];
    const bool thirdPerson = doing.written.endsWith(u'S') && doing.written != doing.text
                             && !answerextras::isWordOfATerm(doing.text);
    return (thirdPerson || being.contains(doing.written)) && !answerextras::isRefused(doing.text)
           && !answerextras::isRefused(support[verb + 1].text);
}

/// Whether a word of the support makes it a second answer: a label of the record where a label
/// cannot stand, a hedge, another choice of the question, or another letter beside a letter.
bool holdsAnotherAnswer(const AnswerTokens& support, const AcceptedWords& accepted,
                        const QSet<QString>& labelWords, bool onlyLabels,
                        const answerextras::Vocabulary& vocabulary)
{
    for (qsizetype at = 0; at < support.size(); ++at) {
        const AnswerToken& token = support[at];
        if (!token.isWord())
            continue;
        const bool article = token.text == u"A" && at + 1 < support.size();
        const bool label = labelWords.contains(token.text) && !accepted.words.contains(token.text)
                           && !isPlaced(support, at)
                           && !isSubjectOfAReason(support, at, labelWords);
        if ((label && (accepted.lettered || onlyLabels)) || isHedge(support, at)
            || (vocabulary.choices.contains(token.text) && !accepted.words.contains(token.text))
            || (accepted.lettered && token.isLetter() && !article))
            return true;
    }
    return false;
}

/// Whether a word's key in "-ing" is a verb that says what something does: there is a vowel
/// before "-ing" ("storing", not "spring" or "offspring"), and unless `ofMotion` it names no
/// motion or change, which says what happens rather than what the answer does and may be
/// another answer or its opposite ("spreading apart", "sinking, climbing"); after what moves,
/// it says how that moves ("discharge increasing").
bool isVerbInIng(const QString& word, bool ofMotion = false)
{
    static const QSet<QString> moving = answerwords::keys(
        {"RISING",    "FALLING",   "SINKING",   "ASCENDING",  "DESCENDING", "CLIMBING",
         "LIFTING",   "SPREADING", "COLLIDING", "CONVERGING", "DIVERGING",  "SEPARATING",
         "COOLING",   "WARMING",   "HEATING",   "FREEZING",   "MELTING",    "THAWING",
         "STEADYING", "SLOWING",   "SPEEDING",  "INCREASING", "DECREASING", "GROWING",
         "SHRINKING", "MOVING",    "PULLING",   "PUSHING",    "JOINING",    "PARTING"});
    static const QRegularExpression vowel("[AEIOUY]");
    return word.endsWith(u"ING") && word.chopped(3).contains(vowel)
           && (ofMotion || (!moving.contains(word) && !moving.contains(answerwords::key(word))));
}

/// Whether words listed after an answer can be no second answer, but say something of it: they
/// begin with a word that stands for it ("producers, they photosynthesise") or with a verb in
/// "-ing" that says what it does and begins no term ("photosynthesis, storing carbon", but not
/// "waterfall, hanging valley"), or they are more than a word, or a word of the question, where
/// the question offers choices, which any second answer would be another of ("youthful, wide
/// base", "pull factor, job"). They name no term of the subject that is no word of the answers or
/// the question, in any of its forms ("high, sinking air" where the question says that air sinks).
bool saysOfTheAnswer(const AnswerTokens& support, const QSet<QString>& own,
                     const answerextras::Vocabulary& vocabulary)
{
    static const QSet<QString> standingFor = answerwords::keys({"IT", "THEY", "ITS", "THEIR"});
    constexpr qsizetype shortestDoing = 6;
    const AnswerToken& first = support.first();
    // Only where it plainly says what the answer does: a word in "-ing" alone is most often a
    // second answer ("aquifer, spring", "sinking, climbing"), and one of the subject's own words
    // or its verb names another process or feature ("infiltration, percolating", "subduction,
    // spreading apart").
    const bool doing = first.isWord() && support.size() > 1 && first.text.size() >= shortestDoing
                       && first.text.endsWith(u"ING") && !vocabulary.choices.contains(first.text)
                       && isVerbInIng(first.text) && !answerextras::isWordOfATerm(first.text)
                       && !beginsATerm(support);
    // Beside a choice, a word of the question alone says why: "pull factor, job" where the
    // question says that the hope of a job drew people.
    const bool why = support.size() == 1 && first.isWord() && !first.isLetter()
                     && vocabulary.questionWords.contains(first.text);
    const bool describes = standingFor.contains(first.text) || doing
                           || (!vocabulary.choices.isEmpty() && (support.size() > 1 || why));
    // Another choice of the question beside the answer hedges between them: "old, young
    // population".
    const bool hedges = std::ranges::any_of(support, [&](const AnswerToken& token) {
        return vocabulary.choices.contains(token.text) && !own.contains(token.text);
    });
    if (!describes || hedges)
        return false;
    QSet<QString> asked = own + vocabulary.questionWords;
    for (const QString& word : vocabulary.questionWords) {
        for (const QString& form : answerwords::formsOf(word))
            asked.insert(form);
    }
    return !answerextras::namesATerm(support, asked);
}

/// Whether a word of the support denies or joins a second answer: "not the tarn", "or ageing".
/// "Non" written apart before a word begins the word that it makes ("non-renewable").
bool deniesOrJoins(const AnswerTokens& support)
{
    static const QString non = answerwords::key(QStringLiteral("NON"));
    for (qsizetype at = 0; at < support.size(); ++at) {
        const bool prefix =
            support[at].text == non && at + 1 < support.size() && support[at + 1].isWord();
        if (answerextras::isRefused(support[at].text) && !prefix)
            return true;
    }
    return false;
}

/// Whether a word names what a map or a diagram shows a thing with, which says what shows the
/// answer rather than name another: "the tent symbol", "blue shading".
bool namesWhatShowsIt(const QString& word)
{
    static const QSet<QString> showing =
        answerwords::keys({"SYMBOL", "SIGN", "ICON", "SHADING", "COLOUR", "COLOR"});
    return showing.contains(word);
}

/// Whether a word as written is a verb of motion or change in the third person, which after what
/// moves says how it moves: "discharge drops".
bool saysHowItChanges(const AnswerToken& token)
{
    static const QSet<QString> changing{"RISES",     "FALLS",     "DROPS",   "SINKS",
                                        "INCREASES", "DECREASES", "GROWS",   "SHRINKS",
                                        "SLOWS",     "DECLINES",  "RECEDES", "CLIMBS"};
    return changing.contains(token.written);
}

/// Which way a word as written says that something changes: up (1), down (-1) or neither (0).
int wayOfChange(const QString& written)
{
    static const QSet<QString> up{"RISE",       "RISES",    "RISING",   "INCREASE", "INCREASES",
                                  "INCREASING", "GROW",     "GROWS",    "GROWING",  "CLIMB",
                                  "CLIMBS",     "CLIMBING", "ASCENDING"};
    static const QSet<QString> down{
        "FALL",   "FALLS",   "FALLING",   "DROP",      "DROPS",       "DROPPING",
        "SINK",   "SINKS",   "SINKING",   "DECREASE",  "DECREASES",   "DECREASING",
        "SHRINK", "SHRINKS", "SHRINKING", "DECLINE",   "DECLINES",    "DECLINING",
        "RECEDE", "RECEDES", "RECEDING",  "RECESSION", "RECESSIONAL", "DESCENDING"};
    return up.contains(written) ? 1 : down.contains(written) ? -1 : 0;
}

/// Whether the support says that something changes the other way from the change that a word of
/// the accepted answers names, which contradicts it: "rising limb, discharge decreases".
bool turnsTheChange(const AnswerTokens& support, const QSet<QString>& own)
{
    return std::ranges::any_of(support, [&](const AnswerToken& token) {
        const int way = wayOfChange(token.written);
        return way != 0 && std::ranges::any_of(own, [way](const QString& word) {
                   return wayOfChange(word) == -way;
               });
    });
}

/// Whether two words after a comma describe an answer that is a term of the subject rather than
/// name a second one: a noun with a word that qualifies it, a verb with what it does or a word
/// made with "non" ("a carbon store", "discharge increasing", "traps heat", "non-renewable"), what
/// shows it ("tent symbol"), or a term known to be of another kind than the question asks for,
/// with a word that qualifies it: "runny lava" beside the type of a volcano. They
/// are no term of the subject, together or from the first word, no thing of a sort that may be
/// another of the answer's ("dense wood"), no second name where the question asks for one
/// ("Raven Tarn, Long Water"), and no label of the picture or the record, nor a choice of the
/// question, that no accepted answer holds: "hanging valley", "Riverside settlement".
bool describesIt(const AnswerTokens& support, const AcceptedWords& held,
                 const QSet<QString>& labelWords, const answerextras::Vocabulary& vocabulary)
{
    constexpr qsizetype describing = 2;
    static const QString name = answerwords::key(QStringLiteral("NAME"));
    if (support.size() != describing || !held.termed || vocabulary.kinds.contains(name)
        || beginsATerm(support) || answerkinds::sortsOf(support.last().text) != 0
        || answerextras::isSubjectTerm(support.first().text + u' ' + support.last().text)
        || turnsTheChange(support, held.words))
        return false;
    const QSet<QString>& own = held.words;
    // What they say is said of the answer: a word of it or of the question, in any of its forms,
    // a verb in "-ing" or a word made with "non". Two words of nothing asked may name another
    // thing of the answer's kind ("natural gas" beside "fossil fuels").
    static const QString non = answerwords::key(QStringLiteral("NON"));
    // The kinds that the question asks for or names: "landform", "volcano".
    const QSet<QString> asked = answertermkinds::kindsAskedBy(vocabulary) + vocabulary.kinds;
    const auto ofAnotherKind = [&](const AnswerToken& token) {
        const QSet<QString> kinds = answertermkinds::kindsOf(token.text);
        return !asked.isEmpty() && !kinds.isEmpty() && !kinds.intersects(asked)
               && !answerextras::isWordOfATerm(support.first().text)
               && answertermkinds::kindsOf(support.first().text).isEmpty();
    };
    const auto said = [&](const AnswerToken& token) {
        // After what it is said of, it says how that moves or changes: "discharge increasing".
        const bool after = &token != &support.first();
        const bool doing =
            isVerbInIng(token.text, after) && (after || !answerextras::isWordOfATerm(token.text));
        if (token.text == non || doing
            || (after
                && (saysHowItChanges(token) || namesWhatShowsIt(token.text)
                    || ofAnotherKind(token))))
            return true;
        QStringList forms = answerwords::formsOf(token.text);
        forms.append(token.text);
        return std::ranges::any_of(forms, [&](const QString& form) {
            return own.contains(form) || vocabulary.questionWords.contains(form);
        });
    };
    if (std::ranges::none_of(support, said))
        return false;
    return std::ranges::none_of(support, [&](const AnswerToken& token) {
        return !own.contains(token.text)
               && (labelWords.contains(token.text) || vocabulary.labels.contains(token.text)
                   || vocabulary.choices.contains(token.text));
    });
}

} // namespace

bool callsItAnotherTerm(const AnswerTokens& support, const QList<AnswerTokens>& accepted,
                        const answerextras::Vocabulary& vocabulary)
{
    static const QSet<QString> being = answerwords::keys({"IS", "ARE", "WAS", "WERE"});
    static const QSet<QString> standingFor = answerwords::keys({"IT", "THEY", "THIS", "THESE"});
    constexpr qsizetype longest = 3;
    // What the answer is said to be, after "is" or "they are" at the start: "the air is
    // sinking" speaks of something else.
    const qsizetype verb = !support.isEmpty() && standingFor.contains(support.first().text) ? 1 : 0;
    if (support.size() <= verb + 1 || !being.contains(support[verb].text))
        return false;
    // A lettered answer is said to be what it names: "A is leaf fall".
    const AcceptedWords held = acceptedWordsOf(accepted);
    if (held.lettered)
        return false;
    const QSet<QString> own = held.words + vocabulary.questionWords;
    qsizetype start = verb + 1;
    while (start + 1 < support.size() && answerwords::isArticle(support[start].text))
        ++start;
    // "It is south of the equator" says where the answer lies, beside an answer that is no
    // direction, unless the question writes the other side ("the southern hemisphere"), and
    // says no more.
    constexpr qsizetype placing = 5;
    const bool placed =
        start + 1 < support.size() && support.size() <= start + placing
        && support[start + 1].is(Kind::Word, u"OF")
        && answerdirections::isCompassWord(support[start].text)
        && std::ranges::none_of(held.words, &answerdirections::isCompassWord)
        && !answerdirections::turnsTheWay(support[start].text, vocabulary.questionWords);
    QStringList words;
    for (qsizetype next = start; !placed && next < std::min(support.size(), start + longest);
         ++next) {
        if (!support[next].isWord() || own.contains(support[next].text))
            break;
        words.append(support[next].text);
        if (answerextras::isSubjectTerm(words.join(u' ')))
            return true;
    }
    return false;
}

bool isOnlySupport(const AnswerTokens& support, const QList<AnswerTokens>& accepted,
                   const answerextras::Vocabulary& vocabulary, const AnswerTokens& labels,
                   Split::Mark mark)
{
    // The words of the record's other answers name its other labels: beside a lettered answer,
    // or alone beside any answer, they are a second answer ("D, canopy", "eye, eyewall").
    const QSet<QString> labelWords = wordsOf(labels);
    const bool alone = support.size() <= 2;
    const bool words = std::ranges::all_of(support, &AnswerToken::isWord);
    const bool compares = std::ranges::any_of(support, [](const AnswerToken& token) {
        return token.isWord() && answerextras::isComparing(token.text);
    });
    const AcceptedWords held = acceptedWordsOf(accepted);
    if (mark == Split::Mark::Lists && alone && words && !compares && !held.lettered
        && (deniesOrJoins(support)
            || !(saysTheSort(support, vocabulary)
                 || saysOfTheAnswer(support, held.words, vocabulary)
                 || describesIt(support, held, labelWords, vocabulary))))
        return false;
    // "(by attrition)" beside "abrasion" says that another process does it, where the answer of
    // a question of another kind says what made it: "spit (by longshore drift)".
    const bool byAnotherTerm =
        !held.lettered && support.size() > 1 && support.first().is(Kind::Word, u"BY")
        && answerextras::namesATerm(support.sliced(1), held.words + vocabulary.questionWords
                                                           + (vocabulary.labels - labelWords));
    // A term of the subject alone beside the answer is a second answer where it may be of the
    // kind that the question asks for ("abrasion (attrition)", "canopy - shrub layer"), but not
    // where it is known to be of another ("spit (longshore drift)").
    const bool anotherTermAlone =
        !held.lettered && mark != Split::Mark::Tells
        && answertermkinds::namesOnlyOtherTerms(
            support, held.words + vocabulary.questionWords + (vocabulary.labels - labelWords),
            answertermkinds::kindsAskedBy(vocabulary));
    if ((held.lettered && namesAnotherFeature(support, vocabulary)) || byAnotherTerm
        || anotherTermAlone || callsItAnotherTerm(support, accepted, vocabulary))
        return false;
    // Beside an answer of words, a label alone is a second answer, but a label described is not:
    // "stump (eroded stack)".
    const bool onlyLabels =
        alone && std::ranges::all_of(support, [&](const AnswerToken& token) {
            return labelWords.contains(token.text) || held.words.contains(token.text);
        });
    // And labels joined to the answer with nothing else are second answers too: "corrie (also
    // arete)", "meander, river cliff too". Labels joined to each other say what the reason
    // speaks of: "(swash and backwash)".
    const auto joining = [](const AnswerToken& token) {
        return answertermkinds::isJoiningOrDoubting(token.text)
               && !answerextras::isNeutral(token.text);
    };
    // Of whatever kind: "spit (also longshore drift)" offers a second answer, though the process
    // alone says what made it.
    const auto otherLabel = [&](const AnswerToken& token) {
        return (labelWords.contains(token.text) || vocabulary.labels.contains(token.text))
               && !held.words.contains(token.text);
    };
    const bool joinedLabels = !support.isEmpty()
                              && (joining(support.first()) || joining(support.last()))
                              && std::ranges::any_of(support, otherLabel)
                              && std::ranges::all_of(support, [&](const AnswerToken& token) {
                                     return joining(token) || otherLabel(token);
                                 });
    if (joinedLabels || holdsAnotherAnswer(support, held, labelWords, onlyLabels, vocabulary))
        return false;
    return mark == Split::Mark::Tells || !valueUnits(support).intersects(held.units);
}

QList<Split> statementsOf(QStringView typed, const answerextras::Vocabulary& vocabulary)
{
    static const QSet<QString> being = answerwords::keys({"IS", "ARE", "WAS", "WERE"});
    static const QRegularExpression word(R"(\s+([A-Za-z]+)(?=\s+\w))");
    QList<Split> splits;
    for (const QRegularExpressionMatch& found : word.globalMatch(typed.toString())) {
        // A word after a value is its unit: "15 years longer".
        const QString written = found.captured(1);
        const AnswerTokens tokens = readWords(written);
        if (tokens.size() != 1 || !typed.at(found.capturedStart() - 1).isLetter())
            continue;
        const QString& key = tokens.first().text;
        // A verb that the question writes in another form: "releases" where it says
        // "releasing". The same word may be a noun of the question ("gases").
        const QStringList forms = answerwords::formsOf(key);
        const bool verb = written.endsWith(u's', Qt::CaseInsensitive) && key != written.toUpper()
                          && std::ranges::any_of(forms, [&](const QString& form) {
                                 return vocabulary.questionWords.contains(form);
                             });
        // Or a verb of the question in "-ing", as it writes it or in its other form:
        // "condensation releasing latent heat". A choice of the question is another answer, and
        // so is a term of the subject that the word begins ("waterfall hanging valley").
        const bool doing =
            key.endsWith(u"ING") && !vocabulary.choices.contains(key)
            && (vocabulary.questionWords.contains(key)
                || std::ranges::any_of(vocabulary.questionWords,
                                       [&](const QString& asked) {
                                           return answerwords::formsOf(asked).contains(key);
                                       }))
            && !beginsATerm(readWords(typed.sliced(found.capturedStart(1))));
        if (being.contains(key) || ((verb || doing) && !answerextras::isNeutral(key)))
            splits.append({found.capturedStart(1), found.capturedEnd(1)});
    }
    return splits;
}

std::optional<qsizetype> afterSubject(QStringView typed, const answerextras::Vocabulary& vocabulary)
{
    static const QRegularExpression being(R"(\b(?:is|are|was|were)\s+(?=\S))",
                                          QRegularExpression::CaseInsensitiveOption);
    static const QSet<QString> pointing =
        answerwords::keys({"THE", "A", "AN", "THIS", "THESE", "IT", "THEY"});
    const QRegularExpressionMatch found = being.match(typed.toString());
    if (!found.hasMatch())
        return std::nullopt;
    const AnswerTokens subject = readWords(typed.first(found.capturedStart()));
    const bool restates =
        !subject.isEmpty() && std::ranges::all_of(subject, [&](const AnswerToken& token) {
            return token.isWord() && !answerextras::isRefused(token.text)
                   && !vocabulary.choices.contains(token.text)
                   && !vocabulary.comparedWith.contains(token.text)
                   && (pointing.contains(token.text)
                       || vocabulary.questionWords.contains(token.text));
        });
    // "A is leaf fall" names the answer as its subject.
    const bool named = std::ranges::any_of(
        subject, [](const AnswerToken& token) { return !answerwords::isArticle(token.text); });
    return restates && named ? std::optional<qsizetype>(found.capturedEnd()) : std::nullopt;
}

bool isStatement(const AnswerTokens& statement)
{
    return !statement.isEmpty() && std::ranges::none_of(statement, [](const AnswerToken& token) {
        return token.isWord() && answerextras::isRefused(token.text);
    });
}

bool isWorking(const AnswerTokens& working)
{
    for (qsizetype at = 0; at < working.size(); ++at) {
        if (working[at].isWord() && isHedge(working, at))
            return false;
    }
    return true;
}

} // namespace orv::answerreasons

#include "marking/answerqualifiers.h"

#include "marking/answerdirections.h"
#include "marking/answertermkinds.h"
#include "marking/answerwords.h"

#include <QRegularExpression>

#include <optional>

namespace orv::answerqualifiers {
namespace {

using Kind = AnswerToken::Kind;
using answerextras::Vocabulary;

/// Words that place a part within a whole, that make a word another one, or that name what people
/// made of a natural thing, as "inner" in "inner suburbs", "counter" in "counter-urbanisation" or
/// "enhanced" in "enhanced greenhouse effect": before an answer they name another thing.
const QSet<QString>& otherThingWords()
{
    static const QSet<QString> words = answerwords::keys(
        {"INNER",  "OUTER",  "UPPER",   "MIDDLE", "MID",   "CENTRAL",  "FRONT",     "BACK",
         "TOP",    "BOTTOM", "COUNTER", "ANTI",   "NON",   "DE",       "RE",        "SUB",
         "SUPER",  "SEMI",   "POST",    "PRE",    "INTER", "INTRA",    "UN",        "DIS",
         "MIS",    "MULTI",  "MEGA",    "MICRO",  "MACRO", "MINI",     "ULTRA",     "NEO",
         "PSEUDO", "QUASI",  "TRANS",   "HYPER",  "HYPO",  "INFRA",    "FALSE",     "FAKE",
         "HALF",   "PART",   "PARTLY",  "FORMER", "EX",    "ENHANCED", "ARTIFICIAL"});
    return words;
}

/// Whether the token is a word that may stand in a qualifying phrase: no negation, comparison or
/// letter, but "a" before a word, the letter of a shape ("U-shaped"), a letter that the question
/// names after the same noun ("of plate A"), and a comparing word that says which part of a thing
/// it is, before a noun ("in the lower course").
bool isPlain(std::span<const AnswerToken> typed, std::size_t at, const Vocabulary& vocabulary)
{
    const AnswerToken& token = typed[at];
    const bool last = at + 1 == typed.size();
    const bool article = (token.text == u"A" || token.text == u"AN") && !last;
    const bool shape = !last && typed[at + 1].is(Kind::Word, u"SHAPED");
    const bool named = at > 0 && typed[at - 1].isWord() && !typed[at - 1].isLetter()
                       && vocabulary.namedLetters.contains(typed[at - 1].text + u' ' + token.text);
    const bool part = !last && typed[at + 1].isWord() && !typed[at + 1].isLetter()
                      && typed[at + 1].text != u"THAN"
                      && !answerextras::isComparing(typed[at + 1].text)
                      && !answerextras::isNeutral(typed[at + 1].text);
    return token.isWord() && !answerextras::isRefused(token.text)
           && (!answerextras::isComparing(token.text) || part)
           && (!token.isLetter() || article || shape || named);
}

} // namespace

QSet<QString> objectsIn(const QString& question)
{
    static const QRegularExpression object(
        R"(\b(?:of|for|to|on|onto|into|with)\s+(?:(?:the|a|an|its|their|this|that)\s+)*(?=(\w+)))",
        QRegularExpression::CaseInsensitiveOption);
    QSet<QString> words;
    for (const QRegularExpressionMatch& found : object.globalMatch(question)) {
        for (const AnswerToken& token : readWords(found.captured(1)))
            words.insert(token.text);
    }
    return words;
}

namespace {

/// Whether a word that places a part within a whole sets the answer apart from another label of
/// the picture that the record's other questions name with its opposite, and so agrees with the
/// picture: "outer suburbs" where another asks which zone is the inner city. Where they name a
/// label with the word itself, it names that label: "inner suburbs" there.
bool setsApartFromOpposite(const QString& word, const Vocabulary& vocabulary)
{
    static const QHash<QString, QString> opposites = [] {
        QHash<QString, QString> pairs;
        for (const auto& [one, other] : {std::pair{"INNER", "OUTER"},
                                         {"UPPER", "LOWER"},
                                         {"FRONT", "BACK"},
                                         {"TOP", "BOTTOM"}}) {
            pairs.insert(answerwords::key(one), answerwords::key(other));
            pairs.insert(answerwords::key(other), answerwords::key(one));
        }
        return pairs;
    }();
    // An answer or question that says where the part lies takes no other word of it: "outer
    // CBD" beside "Central business district".
    const auto placed = [&vocabulary] {
        return std::ranges::any_of(otherThingWords(), [&vocabulary](const QString& part) {
            return vocabulary.words.contains(part);
        });
    };
    const auto opposite = opposites.constFind(word);
    return opposite != opposites.cend() && vocabulary.othersWords.contains(*opposite)
           && !vocabulary.othersWords.contains(word) && !placed();
}

/// Whether a word's key may qualify an answer before it: no claim of a value, a negation, a
/// direction, a part of a whole unless it sets the answer apart from another label, or another
/// choice, and no word of the question but one that says
/// what something is of or for, or a possessive. A word of the record's other labels names that
/// label, and a term of the kind that the question asks for is a second answer ("attrition
/// abrasion"), unless `describes`, as a word of how the answer was formed does.
bool mayQualify(const QString& word, const Vocabulary& vocabulary, bool describes)
{
    constexpr qsizetype shortest = 3;
    return word.size() >= shortest && !answerextras::isRefused(word)
           && !answerextras::isComparing(word) && !answerwords::numberWord(word)
           && !answerwords::ordinalWord(word) && !vocabulary.choices.contains(word)
           && (describes || !vocabulary.labels.contains(word))
           && !answerdirections::isCompassWord(word)
           && (!otherThingWords().contains(word) || setsApartFromOpposite(word, vocabulary))
           && !answerextras::isNeutral(word)
           && (describes
               || !answertermkinds::isOfTheKind(word, answertermkinds::kindsAskedBy(vocabulary)))
           && (!vocabulary.questionWords.contains(word) || vocabulary.possessives.contains(word)
               || vocabulary.objects.contains(word));
}

/// Whether the words from `at` to the run that ends at `end` name another answer, alone, with
/// the answer or in place of the answer's first words: "hanging valley", or "birth rate" beside
/// "death rate".
bool namesAnAnswer(std::span<const AnswerToken> typed, std::size_t at, std::size_t end,
                   std::size_t run)
{
    for (std::size_t from = run; from <= end; ++from) {
        QStringList term;
        for (const AnswerToken& next : typed.subspan(at, run - at))
            term.append(next.text);
        for (const AnswerToken& next : typed.subspan(from, end - from))
            term.append(next.text);
        if (answerextras::isAnswerTerm(term.join(u' ')))
            return true;
    }
    return false;
}

/// Whether a word's key is a past participle: "cut", "carved", "topped".
bool isParticiple(const QString& word)
{
    constexpr qsizetype shortest = 5;
    static const QSet<QString> irregular =
        answerwords::keys({"CUT", "BUILT", "WORN", "BLOWN", "FED", "DUG", "LAID", "BORNE", "TORN"});
    return irregular.contains(word) || (word.size() >= shortest && word.endsWith(u"ED"));
}

} // namespace

namespace {

/// Whether a qualifying word says the opposite of what the question says of the answer, or
/// names another agent than the one that the question names: "inside" where it speaks of the
/// outside of a bend, "solid" of molten rock, "thawed" or "seasonal" of what stays frozen all
/// year, "glacial" where waves do the work.
bool contradictsTheQuestion(const QString& word, const QSet<QString>& question)
{
    static const QList<std::pair<QSet<QString>, QSet<QString>>> opposites = {
        {answerwords::keys({"INSIDE", "INNER"}), answerwords::keys({"OUTSIDE", "OUTER"})},
        {answerwords::keys({"OUTSIDE", "OUTER"}), answerwords::keys({"INSIDE", "INNER"})},
        {answerwords::keys({"SOLID", "SOLIDIFIED", "COLD"}),
         answerwords::keys({"MOLTEN", "LIQUID", "MELTED"})},
        {answerwords::keys({"THAWED", "THAWING", "MELTED", "SEASONAL", "TEMPORARY", "UNFROZEN"}),
         answerwords::keys({"FROZEN", "PERMANENT", "PERMANENTLY"})},
    };
    // The agents of erosion and what they make, each of which names no other.
    static const QList<QSet<QString>> agents = {
        answerwords::keys({"WAVE", "WAVES", "SEA", "MARINE", "COASTAL"}),
        answerwords::keys({"GLACIAL", "GLACIER", "GLACIERS", "ICE"}),
        answerwords::keys({"WIND", "WINDS", "AEOLIAN"}),
        answerwords::keys({"RIVER", "RIVERS", "FLUVIAL", "STREAM"}),
    };
    for (const auto& [said, against] : opposites) {
        if (said.contains(word) && against.intersects(question))
            return true;
    }
    return std::ranges::any_of(agents, [&](const QSet<QString>& agent) {
        return agent.contains(word) && !agent.intersects(question)
               && std::ranges::any_of(agents, [&](const QSet<QString>& other) {
                      return &other != &agent && other.intersects(question);
                  });
    });
}

} // namespace

bool qualifiesAnswer(std::span<const AnswerToken> typed, std::size_t at, std::size_t end,
                     const Vocabulary& vocabulary)
{
    if (typed[at].isWord() && contradictsTheQuestion(typed[at].text, vocabulary.questionWords))
        return false;
    const AnswerToken& token = typed[at];
    // A noun that the question writes in the plural says, in the singular, what the answer acts
    // on: "nutrient leaching".
    const bool actedOn =
        token.written == token.text && vocabulary.plurals.contains(token.text)
        && mayQualify(token.text, {.choices = vocabulary.choices, .labels = vocabulary.labels},
                      false);
    return token.isWord() && (mayQualify(token.text, vocabulary, false) || actedOn)
           && !namesAnAnswer(typed, at, end, at + 1);
}

bool qualifiesAsCompound(std::span<const AnswerToken> typed, std::size_t at, std::size_t end,
                         const Vocabulary& vocabulary)
{
    const AnswerToken& word = typed[at];
    const AnswerToken& participle = typed[at + 1];
    // A compound that says when it was made says no other sort of it: "inter-war suburbs".
    static const QSet<QString> beforeOrAfter = answerwords::keys({"INTER", "POST", "PRE"});
    if (beforeOrAfter.contains(word.text) && participle.is(Kind::Word, u"WAR"))
        return !namesAnAnswer(typed, at, end, at + 2);
    return word.isWord() && !word.isLetter() && participle.isWord() && isParticiple(participle.text)
           && mayQualify(word.text, vocabulary, true)
           && mayQualify(participle.text, vocabulary, true)
           && !namesAnAnswer(typed, at, end, at + 2);
}

AnswerTokens afterPurpose(const AnswerTokens& typed)
{
    static const QSet<QString> clearing = answerwords::keys(
        {"CLEAR", "CLEARED", "CLEARING", "CUT", "CUTTING", "FELLED", "FELLING", "BURNT", "BURNED",
         "BURNING", "CHOPPED", "DOWN", "USE", "USED", "USING"});
    static const QSet<QString> land =
        answerwords::keys({"LAND", "FOREST", "RAINFOREST", "TREES", "GROUND", "A", "AN", "THE"});
    bool cleared = false;
    for (qsizetype at = 0; at < typed.size(); ++at) {
        const AnswerToken& token = typed[at];
        if (token.is(Kind::Word, u"FOR"))
            return cleared && at + 1 < typed.size() ? typed.sliced(at + 1) : AnswerTokens{};
        if (!token.isWord() || !(clearing.contains(token.text) || land.contains(token.text)))
            return {};
        cleared = cleared || clearing.contains(token.text);
    }
    return {};
}

namespace {

/// Whether the word at the cursor is of a term of one to three words that the bank knows to be of
/// another kind than the question asks for, which says what does the answer or where, rather than
/// offering a second one: "swash" beside longshore drift, a process.
bool isOfAnotherKind(std::span<const AnswerToken> typed, std::size_t at,
                     const Vocabulary& vocabulary)
{
    constexpr std::size_t longest = 3;
    const QSet<QString> asked = answertermkinds::kindsAskedBy(vocabulary);
    if (asked.isEmpty())
        return false;
    for (std::size_t first = at >= longest - 1 ? at - (longest - 1) : 0; first <= at; ++first) {
        QStringList words;
        for (std::size_t next = first; next < std::min(typed.size(), first + longest); ++next) {
            if (!typed[next].isWord())
                break;
            words.append(typed[next].text);
            if (next < at)
                continue;
            const QSet<QString> kinds = answertermkinds::kindsOf(words.join(u' '));
            if (!kinds.isEmpty() && !kinds.intersects(asked))
                return true;
        }
    }
    return false;
}

/// Whether the token of a phrase names no label of the picture but the answer's own. A label may
/// name what a word of the question is ("shale gas"), and one that the question itself writes
/// names no second answer ("by the waves", where the question says that waves do it, beside a
/// wave-cut notch), but not beside a lettered answer.
bool namesNoOtherLabel(std::span<const AnswerToken> typed, std::size_t at,
                       std::span<const AnswerToken> accepted, const Vocabulary& vocabulary)
{
    const QString& word = typed[at].text;
    if (!vocabulary.labels.contains(word) || isOfAnotherKind(typed, at, vocabulary)
        || std::ranges::any_of(accepted,
                               [&](const AnswerToken& token) { return token.text == word; }))
        return true;
    const bool lettered = accepted.size() == 1 && accepted.front().isLetter();
    const bool last = at + 1 == typed.size();
    return !lettered
           && ((!last && vocabulary.questionWords.contains(typed[at + 1].text))
               || vocabulary.questionWords.contains(word));
}

/// After a verb in "-ing", what the question says it is done to is its object, with an article
/// perhaps: "irrigating the crops" where the water is put on to crops.
void markObject(std::vector<bool>& phrases, std::span<const AnswerToken> typed,
                std::span<const AnswerToken> accepted, const Vocabulary& vocabulary)
{
    static const QSet<QString> articles = answerwords::keys({"THE", "A", "AN", "THEIR", "ITS"});
    if (typed.empty() || !accepted.back().text.endsWith(u"ING"))
        return;
    const std::size_t noun = typed.size() - 1;
    const QString& object = typed[noun].text;
    if (!typed[noun].isWord() || !vocabulary.objects.contains(object)
        || vocabulary.labels.contains(object))
        return;
    phrases[noun] = true;
    if (noun > 0 && articles.contains(typed[noun - 1].text))
        phrases[noun - 1] = true;
}

/// Whether the token at the cursor may stand in a phrase that qualifies the answer: a plain word
/// that names no other label, or "and" between two terms of another kind ("by swash and
/// backwash").
bool staysPlain(std::span<const AnswerToken> typed, std::size_t at,
                std::span<const AnswerToken> accepted, const Vocabulary& vocabulary)
{
    const bool joinsOtherKinds = typed[at].is(Kind::Word, u"AND") && at > 0 && at + 1 < typed.size()
                                 && isOfAnotherKind(typed, at - 1, vocabulary)
                                 && isOfAnotherKind(typed, at + 1, vocabulary);
    return (isPlain(typed, at, vocabulary) || joinsOtherKinds)
           && namesNoOtherLabel(typed, at, accepted, vocabulary);
}

} // namespace

std::vector<bool> qualifyingPhrases(std::span<const AnswerToken> typed,
                                    std::span<const AnswerToken> accepted,
                                    const Vocabulary& vocabulary)
{
    static const QSet<QString> qualifying =
        answerwords::keys({"OF", "FOR", "INTO", "BY", "THAT", "LIKE"});
    // "By" says who or what does it, "that" what it does and "like" gives an example, where a
    // term of the subject would be a second answer: "abrasion by the pebbles" and "decomposers
    // like fungi", but not "abrasion by attrition" or "decomposers like producers".
    static const QSet<QString> doing = answerwords::keys({"BY", "THAT", "LIKE"});
    static const QSet<QString> placing =
        answerwords::keys({"IN", "WITH", "ON", "AT", "BEHIND", "BESIDE", "NEAR", "ALONG", "ACROSS",
                           "AROUND", "INSIDE", "WITHIN", "TOWARDS", "TOWARD"});
    static const QSet<QString> ways = answerwords::keys({"TOWARDS", "TOWARD"});
    // "Out of the soil", "away from the coast": a word of movement begins the phrase after it.
    static const QSet<QString> moving = answerwords::keys({"OUT", "AWAY", "DOWN", "UP", "OFF"});
    // The words of the question and the answer, which name no second answer after "by".
    std::optional<QSet<QString>> ownWords;
    const auto namesATermAfter = [&](std::size_t at) {
        if (!ownWords) {
            ownWords = vocabulary.questionWords;
            for (const AnswerToken& token : accepted)
                ownWords->insert(token.text);
        }
        return answertermkinds::namesATermOfTheKind(typed.subspan(at + 1), *ownWords,
                                                    answertermkinds::kindsAskedBy(vocabulary));
    };
    const bool lettered = accepted.size() == 1 && accepted.front().isLetter();
    // A phrase that places a value would name another measure: "968 m above the valley".
    const bool thing = !accepted.empty() && accepted.back().isWord() && !lettered;
    // Whether the tokens from each place to the end may stand in a phrase, in one that places the
    // answer, and after "than", which names what the answer is compared with, another choice
    // perhaps.
    std::vector<bool> phrases(typed.size() + 1, false);
    bool words = true;
    bool places = true;
    bool comparedWords = true;
    for (std::size_t at = typed.size(); at-- > 0;) {
        const AnswerToken& token = typed[at];
        const bool last = at + 1 == typed.size();
        if (token.isWord() && !last && qualifying.contains(token.text))
            phrases[at] = words && !(doing.contains(token.text) && namesATermAfter(at));
        else if (token.isWord() && !last && placing.contains(token.text))
            // Where the question asks whence, a place that the answer goes towards is the other
            // way.
            phrases[at] =
                words && places && thing && !(ways.contains(token.text) && vocabulary.asksFrom);
        else if (token.is(Kind::Word, u"THAN") && !last)
            phrases[at] = comparedWords;
        else if (token.isWord() && !last && moving.contains(token.text)
                 && (qualifying.contains(typed[at + 1].text)
                     || placing.contains(typed[at + 1].text)))
            phrases[at] = phrases[at + 1];
        const bool plain = staysPlain(typed, at, accepted, vocabulary);
        comparedWords = comparedWords && plain;
        words = words && plain && !vocabulary.choices.contains(token.text);
        places = places && !answerdirections::isCompassWord(token.text);
    }
    if (thing)
        markObject(phrases, typed, accepted, vocabulary);
    return phrases;
}

} // namespace orv::answerqualifiers

#include "marking/answercontradicts.h"

#include "marking/answerwords.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace orv::answercontradicts {
namespace {

/// Words that stand on one side of a pair, or of a set whose members exclude each other, and the
/// side that each is on.
struct Side
{
    int pair;
    int side;
};

/// The pairs of words that say opposite things: comparing and ranking words, directions of
/// movement and place, and the words that name one of a set of ranks or roles.
const QHash<QString, QList<Side>>& sidesOfWords()
{
    static const std::vector<std::vector<QStringList>> pairs{
        {{"most"}, {"least", "fewest"}},
        {{"more"}, {"less", "fewer"}},
        {{"highest"}, {"lowest"}},
        {{"higher"}, {"lower"}},
        {{"high"}, {"low"}},
        {{"largest", "biggest", "greatest"}, {"smallest", "least"}},
        {{"larger", "bigger", "greater"}, {"smaller"}},
        {{"large", "big"}, {"small"}},
        {{"rich", "richer", "richest", "wealthy", "wealthier", "wealthiest"},
         {"poor", "poorer", "poorest"}},
        {{"first", "earliest"}, {"last", "latest"}},
        {{"up",    "upwards",  "uphill",    "rise",       "rises",     "rising",   "rose",
          "risen", "increase", "increases", "increasing", "growth",    "grows",    "growing",
          "grew",  "swells",   "swelling",  "expands",    "expanding", "ascending"},
         {"down",     "downwards", "downhill",   "fall",     "falls",    "falling",    "fell",
          "fallen",   "sink",      "sinks",      "sinking",  "sank",     "descending", "descends",
          "decrease", "decreases", "decreasing", "decline",  "declines", "declining",  "shrink",
          "shrinks",  "shrinking", "shrank",     "contracts"}},
        {{"near", "nearer", "nearest", "close", "closer", "closest"},
         {"far", "farther", "farthest", "furthest"}},
        {{"fast", "faster", "fastest", "quick", "quicker", "quickest", "speeding", "accelerating"},
         {"slow", "slower", "slowest", "slowing"}},
        {{"inside", "inner"}, {"outside", "outer"}},
        {{"above"}, {"below", "under", "beneath", "underneath"}},
        {{"in", "inwards"}, {"out", "outwards"}},
        {{"wet", "wetter", "wettest", "rainy"}, {"dry", "drier", "driest"}},
        {{"steep", "steeper", "steepest"}, {"gentle", "gentler", "gentlest"}},
        {{"thick", "thicker", "sticky", "stickier", "viscous"}, {"thin", "thinner", "runny"}},
        {{"dark", "darker", "darkest"}, {"light", "lighter", "lightest", "pale", "paler"}},
        {{"heavy", "heavier"}, {"light", "lighter"}},
        {{"dense", "denser", "densest"}, {}},
        {{"hot", "hotter", "hottest", "warm", "warmer", "warmest"},
         {"cold", "colder", "coldest", "cool", "cooler"}},
        {{"begin", "begins", "began", "begun", "start", "starts", "started"},
         {"end", "ends", "ended", "finish", "finished"}},
        {{"before", "earlier"}, {"after", "later"}},
        {{"apart", "diverge", "diverging"}, {"together", "collide", "colliding", "converge"}},
        {{"cloudless", "clear", "sunny"}, {"cloudy", "overcast"}},
        {{"calm"}, {"windy", "stormy"}},
        {{"strong", "stronger", "strongest"}, {"weak", "weaker", "weakest"}},
        {{"positive"}, {"negative"}},
        {{"young", "younger", "youthful"}, {"old", "older", "ageing", "aging", "elderly"}},
        {{"wide", "wider", "widest", "broad"}, {"narrow", "narrower", "narrowest"}},
        {{"deep", "deeper", "deepest"}, {"shallow", "shallower", "shallowest"}},
        {{"long", "longer", "longest"}, {"short", "shorter", "shortest"}},
        {{"soft", "softer"}, {"hard", "harder", "solid", "firm"}},
        {{"surplus"}, {"deficit"}},
        {{"take", "takes", "taking", "took", "taken", "absorb", "absorbs", "absorbing"},
         {"give", "gives", "giving", "gave", "release", "releases", "releasing", "emit", "emits",
          "emitting"}},
        {{"town", "towns", "city", "cities", "urban"}, {"countryside", "rural"}},
        {{"primary"}, {"secondary"}, {"tertiary"}, {"quaternary"}},
        {{"producer", "producers"}, {"consumer", "consumers"}, {"decomposer", "decomposers"}},
    };
    static const QHash<QString, QList<Side>> sides = [] {
        QHash<QString, QList<Side>> all;
        for (int pair = 0; pair < static_cast<int>(pairs.size()); ++pair) {
            for (int side = 0; side < static_cast<int>(pairs[pair].size()); ++side) {
                for (const QString& word : pairs[pair][side])
                    all[answerwords::key(word.toUpper())].append({pair, side});
            }
        }
        return all;
    }();
    return sides;
}

/// Words that say nothing of what the support is about.
bool isEmpty(const QString& word)
{
    static const QSet<QString> empty = [] {
        QSet<QString> keys;
        for (const char* listed :
             {"A",      "AN",     "THE",   "IT",    "ITS",     "IS",    "ARE",  "WAS",    "WERE",
              "BE",     "BEEN",   "THEY",  "THEM",  "THEIR",   "THIS",  "THAT", "THESE",  "THOSE",
              "OF",     "TO",     "AT",    "ON",    "BY",      "FOR",   "WITH", "FROM",   "AND",
              "OR",     "SO",     "AS",    "THAN",  "BECAUSE", "SINCE", "DOES", "DO",     "DID",
              "HAS",    "HAVE",   "HAD",   "WHICH", "WHAT",    "WHERE", "WHEN", "WHO",    "HOW",
              "THERE",  "HERE",   "VERY",  "MUCH",  "ALSO",    "ONLY",  "EACH", "OTHER",  "ONE",
              "INTO",   "ITSELF", "WHILE", "WOULD", "CAN",     "WILL",  "MAY",  "LIKELY", "USUALLY",
              "MAINLY", "MOSTLY", "STILL", "JUST",  "ALL",     "BOTH"})
            keys.insert(answerwords::key(QString::fromLatin1(listed)));
        return keys;
    }();
    return empty.contains(word);
}

/// A word that the support or the question says something with: a word of more than one letter
/// that is no article, pronoun, joining word or the like.
bool isContent(const AnswerToken& token)
{
    return token.isWord() && !token.isLetter() && !isEmpty(token.text);
}

/// The words of the tokens that say something, in their order.
QStringList contentOf(const AnswerTokens& tokens)
{
    QStringList words;
    for (const AnswerToken& token : tokens) {
        if (isContent(token))
            words.append(token.text);
    }
    return words;
}

/// A word of a pair on its side, where it stands in the words that say something.
struct Placed
{
    Side side;
    qsizetype at;
};

/// The words of pairs among the words. "In" stands for a direction only at the end of what is
/// said or before "towards" ("winds rush in towards the centre"), and "less" or "fewer" before a
/// word of a pair of two sides turn it round ("less dense").
QList<Placed> placedIn(const QStringList& words)
{
    static const QString in = answerwords::key(QStringLiteral("IN"));
    static const QSet<QString> turning{answerwords::key(QStringLiteral("LESS")),
                                       answerwords::key(QStringLiteral("FEWER"))};
    static const QSet<QString> afterIn{answerwords::key(QStringLiteral("TOWARDS")),
                                       answerwords::key(QStringLiteral("TOWARD"))};
    QList<Placed> placed;
    for (qsizetype at = 0; at < words.size(); ++at) {
        const QString& word = words[at];
        if (word == in && at + 1 < words.size() && !afterIn.contains(words[at + 1]))
            continue;
        const bool turned = at > 0 && turning.contains(words[at - 1]);
        for (Side side : sidesOfWords().value(word)) {
            if (turned) {
                if (side.side > 1)
                    continue;
                side.side = 1 - side.side;
            }
            placed.append({side, at});
        }
    }
    return placed;
}

/// Whether every word of the support that says something, of those not blanked, is a word of a
/// pair, or turns one round: "lowest", "cloudy and wet", "less viscous".
bool saysOnlyPairs(const QStringList& support)
{
    return std::ranges::all_of(support, [](const QString& word) {
        return word.isEmpty() || sidesOfWords().contains(word)
               || word == answerwords::key(QStringLiteral("LESS"))
               || word == answerwords::key(QStringLiteral("FEWER"));
    });
}

/// Whether the support shares a word, other than its word of a pair, with the question's words
/// beside the question's own word of that pair.
bool sharesWhatItSpeaksOf(const QStringList& support, qsizetype supportAt,
                          const QStringList& question, qsizetype questionAt)
{
    constexpr qsizetype reach = 2;
    for (qsizetype at = std::max<qsizetype>(0, questionAt - reach);
         at <= std::min(question.size() - 1, questionAt + reach); ++at) {
        if (at == questionAt)
            continue;
        for (qsizetype own = 0; own < support.size(); ++own) {
            if (own != supportAt && support[own] == question[at])
                return true;
        }
    }
    return false;
}

/// Whether a word of the typed answer is not said but denied or made few: "few old people".
bool isDenied(const QStringList& words, qsizetype at)
{
    static const QSet<QString> denying{
        answerwords::key(QStringLiteral("FEW")), answerwords::key(QStringLiteral("NO")),
        answerwords::key(QStringLiteral("NOT")), answerwords::key(QStringLiteral("NEVER"))};
    return at > 0 && denying.contains(words[at - 1]);
}

/// Whether one of the placed words is on the side of the pair that `side` is on.
bool holds(const QList<Placed>& placed, Side side)
{
    return std::ranges::any_of(placed, [side](const Placed& one) {
        return one.side.pair == side.pair && one.side.side == side.side;
    });
}

/// Whether a word is on the other side of a pair from one of the placed words, of a pair of two
/// sides where `twoSided`: another member of a set of ranks or roles beside an answer compares
/// with it rather than saying its opposite.
bool opposes(const QList<Placed>& placed, Side side, bool twoSided)
{
    return std::ranges::any_of(placed, [side, twoSided](const Placed& one) {
        return one.side.pair == side.pair && one.side.side != side.side
               && (!twoSided || (one.side.side < 2 && side.side < 2));
    });
}

/// The typed words with the answers' own words blanked, which neither say the opposite nor share
/// what the question speaks of.
QStringList besidesTheAnswers(const QStringList& typed, const QList<QStringList>& answers)
{
    QSet<QString> answerWords;
    for (const QStringList& answer : answers)
        answerWords.unite(QSet<QString>(answer.begin(), answer.end()));
    QStringList besides;
    for (const QString& word : typed)
        besides.append(answerWords.contains(word) ? QString() : word);
    return besides;
}

/// Whether the typed answer holds against a word of a pair that the question or an answer says.
bool turnsRound(const QStringList& typed, const QStringList& question,
                const QList<QStringList>& answers)
{
    const QList<Placed> inTyped = placedIn(typed);
    if (inTyped.isEmpty())
        return false;
    const QStringList besides = besidesTheAnswers(typed, answers);
    const QList<Placed> inQuestion = placedIn(question);
    QList<Placed> inAnswers;
    for (const QStringList& answer : answers)
        inAnswers += placedIn(answer);
    const bool onlyPairs = saysOnlyPairs(besides);
    // A comparison with another thing speaks of that thing: "more than tertiary".
    const bool compares = typed.contains(answerwords::key(QStringLiteral("THAN")));
    for (const Placed& placed : inTyped) {
        // What the answers say themselves holds no contradiction, nor does what the question
        // says, as a choice of two, against the question.
        if (besides[placed.at].isEmpty() || holds(inAnswers, placed.side)
            || isDenied(typed, placed.at))
            continue;
        const bool againstTheQuestion =
            !holds(inQuestion, placed.side)
            && std::ranges::any_of(inQuestion, [&](const Placed& asked) {
                   return opposes({asked}, placed.side, false)
                          && (onlyPairs
                              || sharesWhatItSpeaksOf(besides, placed.at, question, asked.at));
               });
        // Beside an answer that names one side of a pair, the other side says the opposite of
        // it ("rising limb, discharge decreases").
        if (againstTheQuestion || (!compares && opposes(inAnswers, placed.side, true)))
            return true;
    }
    return false;
}

} // namespace

bool contradicts(const AnswerTokens& typed, const Against& against)
{
    const QStringList said = contentOf(typed);
    if (said.isEmpty())
        return false;
    QList<QStringList> answers;
    for (const AnswerTokens& answer : against.answers)
        answers.append(contentOf(answer));
    return turnsRound(said, contentOf(against.question), answers);
}

} // namespace orv::answercontradicts

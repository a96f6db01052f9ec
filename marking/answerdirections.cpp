/*
 * Reads compass directions out of typed answers and tells when one has been turned round.
 * isCompassWord is the shared vocabulary: journeys and trailing directions are recognised through
 * it, while turnsTheWay compares the beginnings of words instead. turnsPlacesRound takes its two
 * places from the wording of the question, so it finds nothing where the question is put in
 * another form. The functions keep no state between calls beyond constant tables.
 */
#include "marking/answerdirections.h"

#include "marking/answerwords.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace orv::answerdirections {
namespace {

bool isCompassPoint(const AnswerTokens& tokens)
{
    // The check for emptiness matters because all_of holds for no tokens; without it a journey
    // with a missing end would pass. Two words allow for "north east".
    return !tokens.isEmpty() && tokens.size() <= 2
           && std::ranges::all_of(tokens, [](const AnswerToken& token) {
                  return token.isWord() && isCompassWord(token.text);
              });
}

/// The words of the tokens without articles.
AnswerTokens withoutArticles(const AnswerTokens& tokens)
{
    AnswerTokens words;
    for (const AnswerToken& token : tokens) {
        if (!token.isWord() || !answerwords::isArticle(token.text))
            words.append(token);
    }
    return words;
}

/// Whether the place's words stand in the tokens, where `before` says what may come straight
/// before them and `after` what may come straight after.
template <typename Before, typename After>
bool placeStands(const AnswerTokens& typed, const AnswerTokens& place, const Before& before,
                 const After& after)
{
    // `before` receives the index where the place begins and `after` the index just past it, which
    // may equal the size of the tokens, so a test must check its index before reading. An empty
    // place never stands.
    for (qsizetype at = 0; !place.isEmpty() && at + place.size() <= typed.size(); ++at) {
        const bool stands = std::equal(place.begin(), place.end(), typed.begin() + at,
                                       [](const AnswerToken& one, const AnswerToken& other) {
                                           return one.is(other.kind, other.text);
                                       });
        if (stands && before(at) && after(at + place.size()))
            return true;
    }
    return false;
}

} // namespace

bool turnsPlacesRound(const AnswerTokens& typed, const QString& question)
{
    // Captures the place asked about and then the place measured from, up to the question mark. In
    // "In which direction does the river lie from the town?" these are "the river" and "the town";
    // the optional "lie" stays out of the first.
    static const QRegularExpression between(
        R"(\bdirection\s+(?:is|are|does|do|lies)\s+(.+?)\s+(?:lie\s+)?from\s+(.+?)\s*\?)",
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch places = between.match(question);
    if (!places.hasMatch())
        return false;
    // Articles go from the places and the answer alike, so that "of the river" puts "of" straight
    // before "river", where the tests below look.
    const AnswerTokens there = withoutArticles(readWords(places.captured(1)));
    const AnswerTokens from = withoutArticles(readWords(places.captured(2)));
    const AnswerTokens words = withoutArticles(typed);
    static const QSet<QString> lying = answerwords::keys({"IS", "LIES", "LIE", "WAS"});
    static const QSet<QString> measuring = answerwords::keys({"OF", "FROM"});
    const auto any = [](qsizetype) { return true; };
    // The place that the direction is measured from, said to lie in it.
    const bool fromLies = placeStands(words, from, any, [&](qsizetype end) {
        return end < words.size() && lying.contains(words[end].text);
    });
    // The direction measured from the place that lies in it.
    const bool measuredFromThere = placeStands(
        words, there,
        [&](qsizetype at) { return at > 0 && measuring.contains(words[at - 1].text); }, any);
    // For the river as seen from the town, "the town is north" meets the first test and "north of
    // the river" the second. "North of the town" meets neither, as nothing follows "town" and
    // "river" is not named.
    return fromLies || measuredFromThere;
}

// Single letters count as well, so a caller for which "E" may be something other than east has to
// rule letters out itself, as directionAtTheEnd does.
bool isCompassWord(const QString& key)
{
    static const QSet<QString> words = answerwords::keys(
        {"NORTH",      "SOUTH",      "EAST",      "WEST",      "N",         "S",
         "E",          "W",          "NE",        "NW",        "SE",        "SW",
         "NNE",        "ENE",        "ESE",       "SSE",       "SSW",       "WSW",
         "WNW",        "NNW",        "NORTHEAST", "NORTHWEST", "SOUTHEAST", "SOUTHWEST",
         "NORTHERN",   "SOUTHERN",   "EASTERN",   "WESTERN",   "NORTHERLY", "SOUTHERLY",
         "EASTERLY",   "WESTERLY",   "NORTHWARD", "SOUTHWARD", "EASTWARD",  "WESTWARD",
         "NORTHWARDS", "SOUTHWARDS", "EASTWARDS", "WESTWARDS"});
    return words.contains(key);
}

// Compares beginnings, so endings make no difference: "northern" is turned by "southwards", and
// "northeast" by "southeast". "Northeast" and "northwest" begin alike and do not turn each other.
bool turnsTheWay(const QString& key, const QSet<QString>& words)
{
    static const QList<std::pair<QString, QString>> opposites{
        {"NORTH", "SOUTH"}, {"SOUTH", "NORTH"}, {"EAST", "WEST"}, {"WEST", "EAST"}};
    return std::ranges::any_of(opposites, [&](const auto& pair) {
        return key.startsWith(pair.first) && std::ranges::any_of(words, [&](const QString& word) {
                   return word.startsWith(pair.second);
               });
    });
}

// The index returned is that of the space before the direction, so the text up to it is what the
// direction was added to. Nothing is returned for an answer that is a direction and no more.
std::optional<qsizetype> directionAtTheEnd(QStringView typed)
{
    constexpr int longest = 2;
    std::optional<qsizetype> start;
    qsizetype at = typed.trimmed().size();
    // Each round moves one space to the left and reads the whole tail again. In "hills north east"
    // the first round reads "east" and sets 11, the second reads "north east" and sets 5; a tail
    // with another word in it ends the search and keeps the last good start.
    for (int read = 0; read < longest; ++read) {
        at = typed.first(at).lastIndexOf(u' ');
        if (at <= 0)
            break;
        const AnswerTokens direction = readAnswer(typed.sliced(at + 1));
        if (direction.isEmpty() || !std::ranges::all_of(direction, [](const AnswerToken& token) {
                return token.isWord() && !token.isLetter() && isCompassWord(token.text);
            }))
            break;
        start = at;
    }
    // "In the north" says where it lies, which the answer's own reading weighs.
    static const QSet<QString> placing =
        answerwords::keys({"THE", "A", "IN", "AT", "ON", "OF", "TO", "TOWARDS", "FROM", "INTO"});
    const QStringView before = start ? typed.first(*start).trimmed() : QStringView();
    // With a single word before the direction there is no space to find, and -1 + 1 takes that
    // word from its beginning.
    const QStringView last = before.sliced(before.lastIndexOf(u' ') + 1);
    if (!start || placing.contains(answerwords::key(last.toString().toUpper())))
        return std::nullopt;
    return start;
}

// Splits at the first "to" and needs a compass point on both sides: "from north to south east"
// gives "north" or "south east" as `from` asks, while "to the south" has no origin and gives
// nothing.
std::optional<AnswerTokens> endOfJourney(const AnswerTokens& typed, bool from)
{
    // Used as an index as well as a flag: 1 skips a leading "from", 0 starts at the first word.
    const qsizetype start = !typed.isEmpty() && typed.first().is(AnswerToken::Kind::Word, u"FROM");
    const auto to = std::ranges::find_if(
        typed, [](const AnswerToken& token) { return token.is(AnswerToken::Kind::Word, u"TO"); });
    if (to == typed.end())
        return std::nullopt;
    const qsizetype at = to - typed.begin();
    const AnswerTokens origin = typed.sliced(start, std::max<qsizetype>(0, at - start));
    const AnswerTokens destination = typed.sliced(at + 1);
    if (!isCompassPoint(origin) || !isCompassPoint(destination))
        return std::nullopt;
    return from ? origin : destination;
}

} // namespace orv::answerdirections

#include "marking/answerdirections.h"

#include "marking/answerwords.h"

#include <QSet>

#include <algorithm>

namespace orv::answerdirections {
namespace {

bool isCompassPoint(const AnswerTokens& tokens)
{
    return !tokens.isEmpty() && tokens.size() <= 2
           && std::ranges::all_of(tokens, [](const AnswerToken& token) {
                  return token.isWord() && isCompassWord(token.text);
              });
}

} // namespace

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

std::optional<AnswerTokens> endOfJourney(const AnswerTokens& typed, bool from)
{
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

#pragma once

#include "marking/answertokens.h"

#include <QSet>
#include <QString>

#include <optional>

/// Compass directions as students write them in a fuller answer.
namespace orv::answerdirections {

/// Whether the word is a compass point or its adjective: "north", "NE", "northern", "westerly".
[[nodiscard]] bool isCompassWord(const QString& key);

/// Whether a compass word points the other way from one of the words, as "north" does beside
/// "southern".
[[nodiscard]] bool turnsTheWay(const QString& key, const QSet<QString>& words);

/// Where the compass direction that ends a typed answer begins, a word or two after a space or a
/// comma ("longshore drift eastwards", "the wind, south west"), or nothing where it ends with none.
/// A lone letter is read as a label rather than as a point.
[[nodiscard]] std::optional<qsizetype> directionAtTheEnd(QStringView typed);

/// The direction that "north to south" names, written as a journey from one compass point to
/// another: where it comes from ("north") when `from`, and where it goes ("south") otherwise.
/// Nothing when the answer is no such journey.
[[nodiscard]] std::optional<AnswerTokens> endOfJourney(const AnswerTokens& typed, bool from);

/// For a question that asks in which direction one place is from another ("In which compass
/// direction is Black Knott from Grey Pike?"), whether the typed answer turns the places round:
/// it says the direction of the first from the second, or the second place is what lies in it
/// ("Grey Pike is south-east", "south-east of Black Knott").
[[nodiscard]] bool turnsPlacesRound(const AnswerTokens& typed, const QString& question);

} // namespace orv::answerdirections

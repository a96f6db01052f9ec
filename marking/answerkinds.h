#pragma once

#include "marking/answertokens.h"

#include <QString>

/// The nouns that say what sort of thing an answer is, as "ridge" for an arete, "lake" for a tarn
/// or "stations" for a source of power, and the words that say its shape or where it is, as
/// "recurved" or "summit": an examiner reads them as saying no more than the answer does, unless
/// they name a sort of thing that the question does not ask about ("Raven Town" for a lake).
namespace orv::answerkinds {

/// The sorts of thing that a word's key names, each a bit: water, a settlement, upland, a
/// source of power or what covers the land. Nothing for a word that names no such sort.
[[nodiscard]] unsigned sortsOf(const QString& word);

/// The sorts of thing that the words name, in any of their forms: "flooded" names water as
/// "flood" does.
[[nodiscard]] unsigned sortsNamed(const AnswerTokens& tokens);

/// The sorts that are places: water, a settlement or upland.
[[nodiscard]] unsigned placesOf(unsigned sorts);

/// Whether a word's key names any thing of its sort, as "lake" names a tarn and a loch, "station"
/// the works of any source of power, and "woodland" any wood.
[[nodiscard]] bool isGeneral(const QString& word);

/// Whether a word's key names what a process or a source is used in, as "schemes" after
/// "irrigation" or "stations" after "coal-fired" do, and so says no more than the answer.
[[nodiscard]] bool namesItsUse(const QString& word);

/// Whether a word's key says the shape of a thing or where on it or in it it is, as "recurved"
/// and "summit" do, and so names no other sort of it, as "temperate" does beside a rainforest.
[[nodiscard]] bool isShapeOrPlace(const QString& word);

} // namespace orv::answerkinds

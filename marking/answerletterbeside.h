#pragma once

#include "marking/answerextras.h"
#include "marking/answertokens.h"

#include <QStringView>

/// A letter written beside an answer of words, as the place of the picture where it is: "canopy
/// - B", "suburbs, zone C", "hot spot at E". Where the question names the letters that it asks
/// about, a letter that it does not name puts the answer at another label of the picture, which
/// an examiner reads as naming another thing.
namespace orv::answerletterbeside {

/// Whether the support is only a letter that the question names none of, where it names at
/// least one, with at most a word that places it ("at") and a noun that the question uses for
/// its labels ("zone", "arrow", "landform") before it: "D", "zone D", "at A", "plate at A".
[[nodiscard]] bool placesItAtAnotherLetter(const AnswerTokens& support, QStringView question,
                                           const answerextras::Vocabulary& vocabulary);

} // namespace orv::answerletterbeside

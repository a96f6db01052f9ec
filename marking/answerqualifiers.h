#pragma once

#include "marking/answerextras.h"

#include <span>
#include <vector>

/// The words before an answer and the phrases after it that say more of the same thing: "chalk
/// aquifer", "a stone quarry", "cattle ranching for beef", "a salt marsh behind the spit".
namespace orv::answerqualifiers {

/// The words of a question that say what something is of or for, or what is done to it: "stone"
/// in "a source of stone", "crops" in "put on to crops". Before an answer they say what it is
/// of or for, where the question's other words name other things ("focus" in "directly above the
/// focus", "gases" in "The gases at C absorb heat").
[[nodiscard]] QSet<QString> objectsIn(const QString& question);

/// Whether the word just before a run that says an accepted answer qualifies it, as "sharp" in
/// "sharp spines", "chalk" in "chalk aquifer" or "stone" in "stone quarry": a word that makes no
/// claim of a value, a negation, a direction, a place or another answer, and is no word of the
/// question but one that says what something is of or for (`objectsIn`) or a possessive ("the
/// Earth's orbit"). The run is the typed tokens from `at + 1` to `end`.
[[nodiscard]] bool qualifiesAnswer(std::span<const AnswerToken> typed, std::size_t at,
                                   std::size_t end, const answerextras::Vocabulary& vocabulary);

/// Whether the two words just before a run that says an accepted answer are a word and then a
/// past participle that say how it was formed or shaped, as "wave-cut" in "a wave-cut stump" or
/// "flat-topped": each a word that may qualify it as `qualifiesAnswer` says, though it may be a
/// word of another label ("wave-cut platform"), and together with the answer no other answer. The
/// run is the typed tokens from `at + 2` to `end`.
[[nodiscard]] bool qualifiesAsCompound(std::span<const AnswerToken> typed, std::size_t at,
                                       std::size_t end, const answerextras::Vocabulary& vocabulary);

/// The typed tokens after words that say what land was cleared or used for, "clearing land for"
/// in "clearing land for cattle ranches" or "trees cut down for" in "trees cut down for
/// ranching", which name the cause as its purpose; nothing where they start with no such words.
[[nodiscard]] AnswerTokens afterPurpose(const AnswerTokens& typed);

/// For each place of the typed tokens, and the place after them, whether the tokens from there to
/// the end are a phrase that qualifies the answer before them: "of the earthquake", "for beef",
/// "into the soil", "like fungi", "in a U-shaped valley", "behind the spit", or "than females"
/// after "more males". No value, letter, negation or label of the picture stands in it, nor another
/// choice of the question, except as what the answer is compared with; a label may name what a word
/// of the question is ("for shale gas"), but not beside a lettered answer. A phrase that places the
/// answer names no compass point. After a verb in "-ing", what the question says it is done to
/// may follow as its object: "irrigating the crops".
[[nodiscard]] std::vector<bool> qualifyingPhrases(std::span<const AnswerToken> typed,
                                                  std::span<const AnswerToken> accepted,
                                                  const answerextras::Vocabulary& vocabulary);

} // namespace orv::answerqualifiers

#pragma once

#include "marking/answerextras.h"
#include "marking/answertokens.h"

#include <QStringView>

/// What the words after a lettered answer say of the letter. The question says what its letter
/// is, and the record's other questions what theirs are: words that say what another letter is
/// name that letter, whatever the letter before them. "C leaf fall" names the arrow of the leaves
/// that fall, where the question asks for the arrow of the nutrients that plants take up.
namespace orv::answerletters {

/// Whether the word or two after a lettered answer name another letter's thing than the
/// question's:
/// - words of another question of the record that asks for another letter, in any form of their
///   stem or two of them run together ("leaf fall" of "dead leaves falling", "uptake" of "taking
///   up"), that the question does not write in any form;
/// - only words that a sentence before the one that asks gives the other thing that it contrasts
///   with the one asked about ("built over" in "One basin is built over and the other is
///   forested. Which river drains the forested basin?");
/// - a term of the subject, or a word that names a thing of the kind that terms ending in it are,
///   of the kind that the question asks for, which the question does not write ("desert" beside
///   "Which biome is tundra?");
/// - one word that ends in a noun of the question and begins with more, which names another sort
///   of it ("taproot" beside "roots that soak up a shower").
[[nodiscard]] bool namesAnotherLetter(const AnswerTokens& support, QStringView question,
                                      const answerextras::Vocabulary& vocabulary);

} // namespace orv::answerletters

#pragma once

#include "marking/answertokens.h"

#include <span>

/// The slips of the pen that an examiner forgives in a word: "Subduktion", "Equater", "Sheild".
namespace orv::answerslips {

/// Whether a typed word is the accepted one with a slip (see slipreach), as written or as its
/// key. A slip never lands on a real word of another meaning: neither a word that the questions
/// use anywhere ("Altitude" is no slip for "Latitude") nor one of the word lists that is near an
/// answer word ("Stamp" for "Stump"), though a form of the word itself is ("Terraces" for
/// "Terraced"). A word of three letters may lose a vowel beside another ("ey" for "eye"), but
/// not to a word of the lists ("se" is no slip for "sea").
[[nodiscard]] bool isSlipOf(const AnswerToken& typed, const AnswerToken& accepted);

/// Whether typed words are the accepted ones written together or apart with one slip in them:
/// "hotpsot" for "hot spot". Words written apart are each read as a word, unless they still sound
/// as the answer or one of three letters or fewer is no word of the lists: "youth full" is
/// "youthful" and "ox-bo lake" an "oxbow lake", but "meta city" is no "megacity". A letter has no
/// slips, for it names something on the picture: "earthquake" is not "earthquake A".
[[nodiscard]] bool isJoinedSlipOf(std::span<const AnswerToken> typed,
                                  std::span<const AnswerToken> accepted);

/// Whether typed words are the accepted ones, two or more, with a word of three letters or fewer
/// in them written with a doubled letter once or a letter twice, and the others as they are:
/// "speeding upp", "slip of slope". The short word may so become a small word that joins the
/// others ("of" for "off"), which says nothing of its own inside a term, but no other real word.
[[nodiscard]] bool isShortWordSlipOf(std::span<const AnswerToken> typed,
                                     std::span<const AnswerToken> accepted);

/// Whether a typed word is a real word that the word lists hold near the accepted one, and so one
/// of another meaning: "photosynthesise" beside "photosynthesis".
[[nodiscard]] bool isNearWordOf(const AnswerToken& typed, const AnswerToken& accepted);

/// Reads the words of the questions and the near words of the answers, once.
void prepare();

/// The tokens with a slip in a word that is read as a number or a unit mended: "16 millon",
/// "15 yeers".
[[nodiscard]] AnswerTokens mended(AnswerTokens tokens);

} // namespace orv::answerslips

#pragma once

#include "marking/answertokens.h"

/// The slips of the pen that an examiner forgives in a word: "Subduktion", "Equater", "Sheild".
namespace orv::answerslips {

/// Whether a typed word is the accepted one with a slip: a letter left out, added, changed or two
/// swapped, once in a word of five to eight letters and twice in a longer one, as written or as
/// its key. A word must begin with the right letter, and a word that the questions use anywhere
/// is taken as itself, since it names something else: "Altitude" is no slip for "Latitude", nor
/// "Store" for "Storm".
[[nodiscard]] bool isSlipOf(const AnswerToken& typed, const AnswerToken& accepted);

} // namespace orv::answerslips

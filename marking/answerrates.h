#pragma once

#include "marking/answertokens.h"

/// Rates written as what they count: "deaths per 1000 people per year" is the death rate.
namespace orv::answerrates {

/// The tokens with each rate written as its definition named as the rate: a word, "per" and a
/// power of ten, perhaps of people and in a year, as "births per 1000 people per year" is "birth
/// rate" and "deaths per thousand" "death rate". A count in no power of ten stays as written, as
/// "deaths per year" or "deaths per 7 people" are no such rate.
[[nodiscard]] AnswerTokens withRatesNamed(const AnswerTokens& tokens);

} // namespace orv::answerrates

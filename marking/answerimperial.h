#pragma once

#include "marking/answertokens.h"

/// Miles and miles per hour beside an answer in kilometres, as an examiner reads a value that a
/// student has converted: "about 87 mph" for "140 km/h".
namespace orv::answerimperial {

/// The typed tokens, read with units, with each value in miles or miles per hour that is a value
/// of the answer in kilometres or kilometres per hour, converted and rounded as the student wrote
/// it, put as the answer writes it: "87 mph" and "87.0 mph" are 140 km/h, "86.99 mph" is too, but
/// "86 mph", "90 mph" and "140 mph" are not.
[[nodiscard]] AnswerTokens withMetricValues(const AnswerTokens& typed, const AnswerTokens& answer);

} // namespace orv::answerimperial

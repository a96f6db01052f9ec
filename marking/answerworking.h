#pragma once

#include "marking/answertokens.h"

/// Working beside a value that shows how it was found: "15 (70 - 55)", "8 hours (hour 4 to hour
/// 12)", "4 months, Jun-Sep". Its numbers are no second answer, since they arrive at the answer.
namespace orv::answerworking {

/// Whether the numbers of the text, joined by signs or by "to", arrive at one of the answer's
/// numbers, as rounded there: a sum or a difference worked out, the span of a range, counting its
/// ends or not, or the share of a change ("10% (2000 to 200)"). Words between the numbers ("coal
/// 5 + gas 40") name what they are. Months count as numbers where no digits are written. The
/// numbers may leave unsaid the thousands that the question asks in: "50 to 30, so 20,000".
[[nodiscard]] bool arrivesAt(QStringView working, const AnswerTokens& answer, int zerosUnsaid = 0);

/// Whether a change from one value to another beside the answer is not the change that the
/// question names: "10 to 15" is no trebling, where "5 to 15" is.
[[nodiscard]] bool belies(QStringView working, QStringView question);

} // namespace orv::answerworking

#pragma once

#include "marking/answertokens.h"

#include <QSet>

/// The plain other names of a feature that students write for the term, as an examiner takes
/// them: "falls" for a waterfall, "the middle" for the centre, "slopes" for the sides of a valley.
namespace orv::answernames {

/// The typed tokens with each word that is a plain other name of a word of an accepted answer or
/// of the question put as that word: "falls" is "waterfall" where an answer is "Waterfall", and
/// "middle" is "centre" where an answer is "Centre". A word that an answer or the question uses
/// itself stays.
[[nodiscard]] AnswerTokens withOtherNames(const AnswerTokens& typed,
                                          const QList<AnswerTokens>& answers,
                                          const QSet<QString>& questionWords);

} // namespace orv::answernames

#pragma once

#include "marking/answertokens.h"

#include <QList>

/// Support that holds against the answer it stands beside: an examiner gives no mark where what is
/// added says the opposite of what the question asks about ("X, most developed" where the least
/// developed is asked, "swash, down the beach" where the water runs up it) or of the answer itself.
namespace orv::answercontradicts {

/// What a typed answer is weighed against: the question and the accepted answers.
struct Against
{
    AnswerTokens question;
    QList<AnswerTokens> answers;
};

/// Whether what the typed answer says besides an accepted answer's words holds the opposite of a
/// comparing, ranking or direction word of the question, about what the question speaks of there,
/// or of a word of the answer itself. A word says the opposite where it stands on the other side
/// of a pair ("least" and "most", "up" and "down", "rising" and "sinking", "primary" and
/// "tertiary"), or is turned round by "less" or "fewer" ("less dense" beside "denser"), and is not
/// denied ("few old people"). Against the question, it must share a word with the question's words
/// beside that word ("most developed" beside "least developed"), or the rest say nothing but such
/// words ("lowest", "cloudy and wet"); a word that the question offers as a choice holds nothing
/// against it. Against the answer, a word of a pair of two sides says its opposite ("rising limb,
/// discharge decreases"), unless the answer is compared with another thing ("more than tertiary").
[[nodiscard]] bool contradicts(const AnswerTokens& typed, const Against& against);

} // namespace orv::answercontradicts

#pragma once

#include "marking/answertokens.h"

#include <QList>
#include <QSet>

/// A second thing named after an answer, as a list of answers would give it: "shield, cinder
/// cone", "sticklebacks water fleas", "subduction, sea floor spreading". An examiner reads a name
/// of the subject's things beside a named answer as a second answer, where a word of the answer,
/// of the question, or a term known to be of another kind than the answer ("spit longshore
/// drift") says something of the answer itself.
namespace orv::answersecondthings {

/// What a second thing is weighed against: the accepted answers, the words of the question and
/// the answers, and the kinds of thing that the question asks for and the answers are.
struct Answered
{
    const QList<AnswerTokens>& accepted;
    const QSet<QString>& own;
    const QSet<QString>& kinds;
};

/// Whether the support, after a word that joins at most ("then", "also"), is only the name of a
/// second thing, with no word of the answer or the question in any of its forms: a term of one
/// to three words that the bank knows to be of the kind that the question asks for or the answer
/// is ("death rate birth rate"), or a word that asks for nothing and does not only qualify before
/// the noun that ends an accepted answer of more than one word, which names another thing of its
/// sort ("cinder cone" beside "shield cone", but not "outer bank" beside "cut bank").
[[nodiscard]] bool namesASecondThing(const AnswerTokens& support, const Answered& answered);

} // namespace orv::answersecondthings

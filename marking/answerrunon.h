#pragma once

#include "marking/answerextras.h"

#include <QList>

/// Support that runs straight on after an answer with only a space between them, as the answer
/// box leaves what a student would have put in brackets: "oak tree makes its own food", "Y
/// composite", "day 6 260 km/h". An examiner reads the answer and its support, unless the words
/// after the space go on with the answer's own words or its value, or offer a second answer.
namespace orv::answerrunon {

/// Whether what comes after a space may be support for what comes before it, to be weighed as it
/// would be after a bracket, rather than part of the answer or a second answer joined to it. It is
/// no support where the words before the space hold a word that begins a phrase or compares, which
/// the answer's own reading weighs, or where it:
/// - follows a comma, which lists, begins with a word that joins ("and fox"), a preposition or
///   "is" ("with a truncated spur", "is not leaf fall"), or denies anything ("rock not like
///   chalk");
/// - goes on with a value that ends the answer: a unit, a multiplier, a comparison, the thing that
///   the question counts, or one word ("30 km", "20 million", "50 more women", "23 people"), since
///   support after a bare number begins with another number or says in words what it counts ("3
///   Millgate Eastfield Docks");
/// - stands where the next word of an accepted answer should, as it is or with a slip, where the
///   words before the space only begin that answer ("oak tee", "ribbon lane");
/// - makes another term of the subject with the answer's last word ("eye wall"), or is a noun of a
///   sort or of a part alone, or the works of a sort ("trench ridge", "U-shaped valley floor",
///   "coal gas power stations"), or a lone value that the question does not write ("Raven Tarn
///   678");
/// - names only what the question names itself, as a term or as the thing that an earlier
///   sentence speaks of ("waterfall hanging valley", "greenhouse effect gases"), or a term of the
///   subject of a kind that the question asks for or its answers are ("swash backwash"), where a
///   term of another kind may say how the answer came about ("spit longshore drift").
/// A lettered answer may be named by any words after it ("Y composite"), or placed by a phrase that
/// says where it is ("P on the outer bend").
[[nodiscard]] bool maySupport(QStringView before, QStringView after, QStringView question,
                              const QList<AnswerTokens>& accepted,
                              const answerextras::Vocabulary& vocabulary);

/// Whether the support begins with a word that says where a thing is, and then says more: "on
/// the outer bend", "under the canopy".
[[nodiscard]] bool saysWhere(const AnswerTokens& support);

/// Whether a word or two run on after an answer are to be read as they would be after a comma,
/// as a second answer unless they say what sort of thing the answer is or what it is like: they
/// are no term that the bank knows to be of another kind than the answer ("spit longshore drift"
/// says how the spit came about, "photosynthesis respiration" offers two processes).
[[nodiscard]] bool readsAsAList(QStringView after, const QList<AnswerTokens>& accepted,
                                const answerextras::Vocabulary& vocabulary);

} // namespace orv::answerrunon

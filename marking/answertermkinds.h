#pragma once

#include "marking/answerextras.h"
#include "marking/answertokens.h"

#include <QSet>
#include <QString>

#include <span>

/// The kinds of thing that the terms of the subject are, as the bank's questions ask for them:
/// "longshore drift" answers a question that asks for a process, "spit" one that asks for a
/// landform. Beside an answer, a term of the kind that the question asks for is a second answer,
/// where a term of another kind may say how the answer came about: "abrasion (attrition)" offers
/// two processes, "spit (longshore drift)" a landform and the process that made it.
namespace orv::answertermkinds {

/// The nouns of the kinds of thing that a question may ask for, which name the kind of its
/// answer: "landform", "process", "layer".
[[nodiscard]] const QSet<QString>& kindNouns();

/// The kinds of thing that a question asks for, of `kindNouns`, after "which", "what" or "name":
/// "PROCESS" in "Name this process of erosion".
[[nodiscard]] QSet<QString> kindsAskedBy(const answerextras::Vocabulary& vocabulary);

/// The kinds of thing that a term of the subject, as its words' keys joined by spaces, is known
/// to be: those that the bank's questions ask for where it is an accepted answer or an option
/// offered, and a process where its matching activity defines it as something done or happening
/// ("Stones knocking together"). Nothing where the bank does not say.
[[nodiscard]] QSet<QString> kindsOf(const QString& term);

/// The kinds of the terms of two words or more that end in a word, as its key, which alone names
/// a thing of their kind: "desert" a biome, as "hot desert" is.
[[nodiscard]] QSet<QString> kindsOfTermsEndingIn(const QString& word);

/// Whether the bank names a thing by the term, as its words' keys joined by spaces: a term of the
/// subject, or an option that a choice question offers ("BLUE TIT").
[[nodiscard]] bool isNamedByTheBank(const QString& term);

/// Whether a term, as its words' keys, is known to be of one of the kinds `asked`.
[[nodiscard]] bool isOfTheKind(const QString& term, const QSet<QString>& asked);

/// Whether one to three words of the tokens in a row, none of them one of `own`, are a term of
/// the subject that may be of one of the kinds `asked`: one that the bank gives no kind, or one of
/// them. After "by" such a term is a second answer ("abrasion by attrition"), where a term known to
/// be of another kind says what does it ("longshore drift by swash and backwash"). Where nothing
/// is asked, any term may be.
[[nodiscard]] bool namesATermOfTheKind(std::span<const AnswerToken> tokens,
                                       const QSet<QString>& own, const QSet<QString>& asked);

/// Whether a word's key joins, doubts or points to a term beside an answer, and says nothing of
/// its own: "also", "or", "maybe", "the".
[[nodiscard]] bool isJoiningOrDoubting(const QString& word);

/// Whether the tokens say no more than terms of the kinds `asked`, none of them only words of
/// `own`, with words that join, doubt or point to them and symbols: "attrition", "also
/// attrition", "or solution?". They name one at least.
[[nodiscard]] bool namesOnlyOtherTerms(std::span<const AnswerToken> tokens,
                                       const QSet<QString>& own, const QSet<QString>& asked);

} // namespace orv::answertermkinds

#pragma once

#include "bank/picturefacts.h"
#include "marking/answertokens.h"

#include <QSet>

/// The second answers that may hide in the support beside an answer: another choice of the
/// question, another of the record's answers, or another label of the picture of the kind that
/// the answer is ("March (300 mm) and April", "Coal (65%) then gas").
namespace orv::answerrivals {

/// The labels of the picture of the kind that an accepted answer is: where an accepted answer is
/// one of the picture's labels, the other labels of the parts that it is in, as the other months
/// of a climate graph beside "March". Nothing where no accepted answer is a label.
[[nodiscard]] QSet<QString> labelsOfTheKind(const QList<PictureFact>& facts,
                                            const QList<AnswerTokens>& accepted);

/// Whether the support offers one of the rivals, words that are no word of the accepted answers,
/// as a second answer: after a word or sign that joins one, "and", "then", "or", "also" or "/", or
/// as all that the support says. A label of the picture written short stands for the word that it
/// begins ("Apr" for "April"), and so does a word that begins a choice ("down" for "downhill").
[[nodiscard]] bool offersAnother(const AnswerTokens& support, const QSet<QString>& rivals,
                                 const QSet<QString>& own);

/// Whether a value beside the answer carries a sign that the question's change says otherwise:
/// "+2" beside a natural decrease, "-5" beside a rise.
[[nodiscard]] bool signBelies(QStringView support, const AnswerTokens& question);

} // namespace orv::answerrivals

#pragma once

#include "marking/answerextras.h"

#include <QStringList>

#include <optional>

/// An answer with a reason or a value beside it, as "Stage 3, birth rate falls fast" or
/// "D (the shrub layer)": an examiner marks the answer and reads the rest as its support, unless
/// the rest offers a second answer of the same kind.
namespace orv::answerreasons {

/// Where a typed answer's support begins, after a bracket, a dash, a comma or a word such as
/// "because": the end of the answer and the start of its support. Working before an equals sign
/// has no end of the answer before it (-1), and its support starts at the sign.
struct Split
{
    qsizetype answerEnd;
    qsizetype supportStart;
    /// A comma, a slash or a semicolon lists, where a bracket, a dash or "because" explains.
    bool lists = false;
};
[[nodiscard]] std::optional<Split> splitAt(QStringView typed);

/// Whether the support offers no second answer of the kind that the accepted answers are: no
/// other choice that the question offers, no hedge, no value in the unit of a value that is the
/// answer, and none of the record's other answers (`labels`) beside a lettered answer or alone.
/// After a comma, a word or two alone are a second answer ("Epicentre, focus"), but beside a
/// lettered answer they name it ("D, the shrub layer").
[[nodiscard]] bool isOnlySupport(const AnswerTokens& support, const QList<AnswerTokens>& accepted,
                                 const answerextras::Vocabulary& vocabulary,
                                 const AnswerTokens& labels, bool lists);

/// Whether the working before a result is sums alone, with no hedge.
[[nodiscard]] bool isWorking(const AnswerTokens& working);

} // namespace orv::answerreasons

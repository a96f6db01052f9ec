#pragma once

#include <QStringList>
#include <QStringView>

/// Whether a typed answer takes back the answer that it gives, as a student does who writes
/// what they think it is not.
namespace orv::answerdenials {

/// Whether a part of the typed answer denies or doubts its answer and says nothing else: "aquifer
/// is wrong", "not the canopy", "it cannot be C", "Y, I doubt it", "coal? not really", "stump,
/// maybe not". The parts are those between marks, and a part denies where it holds a denial and
/// no word but the accepted answers' own and words that make no claim, such as "it", "is" or
/// "sure". A denial of something else gives a reason instead ("Palm Bay, not in the ash zone",
/// "sinking, so no clouds", "intensity 7 not 5"), and a denial that the question itself writes,
/// as in "Which way of travelling did not change?", or that an accepted answer holds is none.
[[nodiscard]] bool deniesItsAnswer(QStringView typed, const QStringList& accepted,
                                   const QString& question);

} // namespace orv::answerdenials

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

/// Whether the typed answer denies what the question says of the thing it asks about
/// ("Photosynthesis, not storing carbon" beside "By which process do the trees take carbon dioxide
/// out of the air?"): a "not" or a denying verb stands before a word of the question that makes a
/// claim, straight or with up to two words of a claim between; "not in the ash zone" says where
/// the thing is not, which the question may ask. The question's own choices ("Y, not X" beside "X
/// or Y?") and the accepted answers' words are denied freely, and a question that denies or speaks
/// of a lack itself ("few", "little", "without") is agreed with as often as it is denied, so holds
/// nothing.
[[nodiscard]] bool deniesTheQuestion(QStringView typed, const QStringList& accepted,
                                     const QString& question);

} // namespace orv::answerdenials

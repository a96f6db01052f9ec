#pragma once

#include "activities/round.h"

class QRandomGenerator;

/// The rules of the kinds that are answered with one tap.
namespace orv {

/// A record that says neither "TRUE" nor "FALSE" makes both answers wrong.
[[nodiscard]] bool isRightVerdict(bool answer, const QString& trueorfalse);

/// Letter case and white space make no difference.
[[nodiscard]] bool isRightOption(const QString& option, const QString& correctanswer);

void ShuffleArray(QStringList& options, QRandomGenerator& random);

/// What is offered for the statement at the head of a round: up to five answers from the padding,
/// then the round's own up to six in all, each once and in character-code order.
[[nodiscard]] QStringList allmatching2answers(const Round& round, const AvailableSet& padding);

} // namespace orv

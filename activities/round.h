#pragma once

#include "bank/questionbank.h"
#include "common/progressdocument.h"

namespace orv {

/// The records that are still to be asked, in order.
using Round = QList<const BankRecord*>;

/// The records at the lowest score present, in bank order and once for each entry that they have.
/// Never attempted counts as 0, and a score that is no number is in no round.
[[nodiscard]] Round lowestScored(const AvailableSet& questionstofocuson,
                                 const QList<ProgressEntry>& progress);

} // namespace orv

/*
 * Chooses what to ask next by keeping the records whose scores share the lowest whole number.
 */
#include "activities/round.h"

#include <cmath>
#include <limits>

namespace orv {
namespace {

/// Scores are compared by their whole part, and none is lower than 0.
double levelOf(double score)
{
    return score == neverAttempted || score < 0 ? 0 : std::floor(score);
}

} // namespace

Round lowestScored(const AvailableSet& questionstofocuson, const QList<ProgressEntry>& progress)
{
    Round round;
    double lowest = std::numeric_limits<double>::infinity();
    for (const BankRecord* record : questionstofocuson) {
        for (const ProgressEntry& entry : progress) {
            if (entry.key != record->key)
                continue;
            const double level = levelOf(entry.score);
            // A lower level discards what was gathered so far. Scores of 3, 2.7 and 2.1 have
            // levels 3, 2 and 2, so the last two records remain.
            if (level < lowest) {
                lowest = level;
                round.clear();
            }
            if (level == lowest)
                round.append(record);
        }
    }
    return round;
}

} // namespace orv

/*
 * Works out what a chooser tile shows: a score summed over the records available now, a colour for
 * its share of the maximum, and whether there are any records. tileScore weighs each progress
 * entry by the records behind it and passes the totals to colourOf, while topicPicture is a
 * separate lookup.
 */
#include "activities/tilescore.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

constexpr double greenAbove = 0.75;
constexpr double amberAbove = 0.5;

TileColour colourOf(double sum, double max)
{
    // No records make max 0, and the ratio of 0 then gives Red. Both bounds are exclusive: 3 of 4
    // is 0.75, so Amber, and 2 of 4 is Red.
    const double ratio = max > 0 ? sum / max : 0;
    if (ratio > greenAbove)
        return TileColour::Green;
    return ratio > amberAbove ? TileColour::Amber : TileColour::Red;
}

} // namespace

TileScore tileScore(ActivityKind kind, const QString& topic, const AvailableSet& records,
                    const ProgressDocument& progress)
{
    const QString& label = traits(kind).chooserLabel;
    if (!progress.topics().contains(topic))
        return {TileColour::Plain, label, !records.empty()};

    double sum = 0;
    for (const ProgressEntry& entry : progress.entries(kind, topic)) {
        if (entry.score == neverAttempted || !std::isfinite(entry.wholeScore))
            continue;
        // An entry whose key matches no record adds nothing, and one whose key occurs twice adds
        // its score twice, as records.size() counts both in max.
        const auto copies = std::ranges::count(records, entry.key, &BankRecord::key);
        sum += entry.wholeScore * static_cast<double>(copies);
    }
    const double max = static_cast<double>(records.size()) * traits(kind).weight;
    return {colourOf(sum, max),
            QString("%1 - %2 / %3").arg(label, numberText(sum), numberText(max)), !records.empty()};
}

int topicPicture(const QString& topic)
{
    static const QHash<QString, int> frames{
        {"Economic Change / Development", 2},
        {"Ecosystems", 3},
        {"Natural Hazards", 4},
        {"Resources - Food", 5},
        {"Resources - Energy", 6},
        {"Resources - Water", 7},
        {"UK Physical Landscapes - River", 8},
        {"UK Physical Landscapes - Coasts", 8},
        {"UK Physical Landscapes - Glaciation", 8},
        {"Urban", 9},
        {"Natural Hazards - Weather Hazards", 10},
        {"Climate Change", 10},
    };
    return frames.value(topic, 1);
}

} // namespace orv

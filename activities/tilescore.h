#pragma once

#include "bank/questionbank.h"
#include "common/progressdocument.h"

namespace orv {

/// The numbers are a tile's frames.
enum class TileColour { Plain = 1, Red, Amber, Green };

/// What the chooser says about one kind in one topic.
struct TileScore
{
    TileColour colour = TileColour::Plain;
    QString keytitle;
    bool hasRecords = false;
};

/// Only what is scored on the topic's available records counts.
[[nodiscard]] TileScore tileScore(ActivityKind kind, const QString& topic,
                                  const AvailableSet& records, const ProgressDocument& progress);

/// The frame of the chooser's picture.
[[nodiscard]] int topicPicture(const QString& topic);

} // namespace orv

#pragma once

#include <QPointF>

#include <vector>

/// Where sort-it cards may lie and what that means, in the units of the question area.
namespace orv::sortzones {

inline constexpr double cardHeight = 63.2;

/// 1 or 2, or 0 for a card that is in neither group, as on the pile.
[[nodiscard]] int groupAt(double y);

/// Whether a card that has been marked still follows the pointer up and down.
[[nodiscard]] bool movesAfterMarking(double y);

/// Where a dropped card comes to rest: within reach, and away from the edges of the zones.
[[nodiscard]] QPointF restingPlace(QPointF dropped);

struct Spread
{
    std::vector<double> ys;
    double thickness = 0; ///< how much of each card's height is drawn
};

/// Moves the cards of a group apart until none covers another, keeping them in their order and in
/// the box drawn for their zone, which lies within the zone. The ys ascend, and the card at the
/// anchor moves only if the others lack room or it lies outside the box.
[[nodiscard]] Spread spreadOut(int group, std::vector<double> ys, std::size_t anchor);

} // namespace orv::sortzones

#include "activities/sortzones.h"

#include <algorithm>

namespace orv::sortzones {
namespace {

struct Range
{
    double low;
    double high;

    [[nodiscard]] bool surrounds(double value) const { return value > low && value < high; }
    [[nodiscard]] double clamp(double value) const { return std::clamp(value, low, high); }
};

constexpr double pileEnd = 189;
constexpr double groupBorder = 406;
constexpr double nudge = 30;
/// A card that lay on the pile any lower would cover the first group's title, which
/// ui/activities/SortIt.qml draws at 230, and look as if it were in that group. It joins it.
constexpr double pileLowest = 230 - cardHeight;

constexpr Range reachableX{-8, 44};
constexpr Range reachableY{50, 620};

/// Where a card's face lies wholly within the box that is drawn for its group, below its title.
/// The upper box starts below the lowest face on the pile, since a card rests on the pile at 180
/// or above; ui/activities/SortIt.qml draws the boxes.
constexpr Range room[] = {{249, 382}, {457, 620}};
constexpr double widestPitch = 42;
constexpr double gap = 2;

} // namespace

int groupAt(double y)
{
    if (Range{pileEnd, groupBorder}.surrounds(y))
        return 1;
    return y > groupBorder ? 2 : 0;
}

bool movesAfterMarking(double y)
{
    return (y > 200 && y <= 350) || y >= 440;
}

QPointF restingPlace(QPointF dropped)
{
    double y = reachableY.clamp(dropped.y());
    if (Range{pileLowest, 220}.surrounds(y) || Range{400, 440}.surrounds(y))
        y += nudge;
    else if (Range{350, 400}.surrounds(y))
        y -= nudge;
    return {reachableX.clamp(dropped.x()), y};
}

Spread spreadOut(int group, std::vector<double> ys, std::size_t anchor)
{
    const Range zone = room[group - 1];
    if (ys.empty())
        return {{}, widestPitch - gap};

    // A card alone in its group has the whole zone to lie in, and still lies where it is drawn.
    const auto gaps = static_cast<double>(ys.size() - 1);
    const double pitch =
        gaps > 0 ? std::min(widestPitch, (zone.high - zone.low) / gaps) : widestPitch;
    const double highest = zone.low + pitch * static_cast<double>(anchor);
    const double slack = std::max(0.0, zone.high - zone.low - pitch * gaps);

    ys[anchor] = Range{highest, highest + slack}.clamp(ys[anchor]);
    for (std::size_t card = anchor; card > 0; --card) {
        const double first = zone.low + pitch * static_cast<double>(card - 1);
        ys[card - 1] = std::max(first, std::min(ys[card - 1], ys[card] - pitch));
    }
    for (std::size_t card = anchor + 1; card < ys.size(); ++card) {
        const double last = zone.high - pitch * static_cast<double>(ys.size() - 1 - card);
        ys[card] = std::min(last, std::max(ys[card], ys[card - 1] + pitch));
    }
    return {std::move(ys), pitch - gap};
}

} // namespace orv::sortzones

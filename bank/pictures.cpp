/*
 * Translates between picture labels and frame numbers by their position in one table.
 */
#include "bank/pictures.h"

#include <algorithm>
#include <array>

namespace orv {
namespace {

// Frames 47 to 49 and 57 all have an empty label. A search would stop at 47, so pictureFrame()
// answers an empty label with this number before it searches.
constexpr int emptyLabelFrame = 57;

// clang-format off
constexpr std::array<QStringView, pictureCount> labels{
    /*  1 */ u"ECO1", u"ECO2", u"ECO3", u"ECO4", u"ECO5",
    /*  6 */ u"Ecosystems1", u"Ecosystems3", u"Ecosystems5", u"Ecosystems6", u"Ecosystems7",
    /* 11 */ u"Ecosystems8", u"Ecosystems9", u"Ecosystems10",
    /* 14 */ u"HAZ1", u"HAZ2", u"HAZ3", u"HAZ4", u"HAZ5", u"HAZ6", u"HAZ7", u"HAZ8", u"HAZ9",
    /* 23 */ u"RES1", u"RES2", u"RES3", u"RES4", u"RES5", u"RES6", u"RES7", u"RES8", u"RES9",
    /* 32 */ u"UKPL2", u"UKPL4",
    /* 34 */ u"URB2", u"URB3", u"URB4", u"URB5", u"URB6", u"URB7",
    /* 40 */ u"WEATH1", u"WEATH2", u"WEATH3", u"WEATH4", u"WEATH5", u"WEATH6", u"WEATH7",
    /* 47 */ u"", u"", u"",
    /* 50 */ u"Ecosystems2", u"UKPL1", u"UKPL3", u"WEATH8", u"WEATH9", u"WEATH10",
    /* 56 */ u"Ecosystems4", u"", u"UKPL5",
};
// clang-format on

} // namespace

std::optional<int> pictureFrame(const QString& label)
{
    if (label.isEmpty())
        return emptyLabelFrame;
    const auto* found = std::ranges::find(labels, QStringView(label));
    if (found == labels.end())
        return std::nullopt;
    // Frames count from 1: "ECO1" at index 0 gives 1, and "UKPL5" at index 57 gives 58.
    return static_cast<int>(found - labels.begin()) + 1;
}

QString pictureFile(int frame)
{
    // A frame out of range ends up with the same "none.svg" as one without a label, while frame 50
    // gives "Ecosystems2.svg".
    const bool known = frame >= 1 && frame <= pictureCount;
    const QStringView label = known ? labels[static_cast<std::size_t>(frame - 1)] : QStringView();
    return (label.isEmpty() ? QStringLiteral("none") : label.toString()) + ".svg";
}

} // namespace orv

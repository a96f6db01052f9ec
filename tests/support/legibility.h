#pragma once

#include <QString>
#include <QStringList>

class QQuickItem;

namespace orv::test {

/// In stage units, however the text's parents are scaled.
inline constexpr double smallestLegible = 12;

/// What is wrong with the text that the label shows now: that it spills out of the label or off
/// the stage, or has shrunk too small to read. Empty if nothing is.
[[nodiscard]] QString misfit(QQuickItem& label);

/// Shows each text in the label in turn, and lists those that do not fit it.
[[nodiscard]] QStringList misfits(QQuickItem& label, const QStringList& texts);

} // namespace orv::test

#pragma once

#include "platform/listrow.h"

namespace orv {

class LooseValue;

enum class ScoreboardView { Engagement, Achievement };

// Both put the highest score first, and keep the reply's order among equals.

[[nodiscard]] QList<ListRow> studentScoreboardRows(const LooseValue& board);
[[nodiscard]] QList<ListRow> staffScoreboardRows(const LooseValue& board, ScoreboardView view,
                                                 const QString& userid);

} // namespace orv

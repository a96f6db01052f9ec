#pragma once

#include "common/gaprequests.h"
#include "platform/listrow.h"

namespace orv {

/// What a student can do next about one question. An empty text means none.
struct FeedForwardTexts
{
    QString ff1;
    QString ff1answer;
    QString ff1b;
    QString ff1banswer;
    QString ff1c; ///< a web address

    [[nodiscard]] bool isEmpty() const { return ff1.isEmpty() && ff1b.isEmpty() && ff1c.isEmpty(); }
};

/// One row of a gap sheet.
struct GapQuestion
{
    QString skill;
    QString questionno;
    QString datatotal; ///< the maximum mark
    QString datavalue; ///< what its box holds
    FeedForwardTexts feedforward;
};

/// The rows of a list of sheets, templates or students, each with its "id" among its values.
[[nodiscard]] QList<ListRow> namedRows(const QString& json);
[[nodiscard]] double idOf(const ListRow& row);

/// Nothing if the reply is no JSON object.
[[nodiscard]] std::optional<QList<GapQuestion>> readSheet(const QString& json);

/// The row's frame: 6 from three quarters of the maximum, 7 from half, 4 below, and 2 above it.
[[nodiscard]] int colourcode(const QString& datavalue, const QString& datatotal);

[[nodiscard]] GapOutcomes outcomesOf(const QList<GapQuestion>& questions);
/// Whether the box may hold this mark: none above the row's maximum, when that is a number.
[[nodiscard]] bool withinMaximum(const QString& datavalue, const QString& datatotal);
/// The first of the saved rows whose mark is more than its question is worth, which only a mark
/// kept from before the boxes were limited, or from before its template was changed, can be.
[[nodiscard]] std::optional<qsizetype> impossibleMark(const QList<GapQuestion>& questions);

} // namespace orv

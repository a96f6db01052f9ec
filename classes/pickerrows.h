#pragma once

#include "platform/listrow.h"

namespace orv {

class LooseValue;
class QuestionBank;

/// The class that stands for a whole year group, and the topic that stands for every topic.
inline const QString everything = QStringLiteral("ALL");

[[nodiscard]] QList<ListRow> yearGroupRows();

/// The plain class list: the usage report, "ALL" and the classes, or nothing without a class.
[[nodiscard]] QList<ListRow> groupliststage1(const LooseValue& datagrouplist);
/// The class list whose rows have on-screen, PDF and CSV buttons.
[[nodiscard]] QList<ListRow> groupliststage2(const LooseValue& datagrouplist, bool withLeagueTable);

/// The summary, then every topic in use, with the kinds that it has records of.
[[nodiscard]] QList<ListRow> analysisRows(const QuestionBank& bank);

} // namespace orv

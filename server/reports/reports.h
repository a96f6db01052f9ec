#pragma once

#include "server/call.h"
#include "server/reports/report.h"

namespace orv::server {
struct Task;
} // namespace orv::server

/// The reports behind the app's pages. Each reads the page's query from the call, and throws a
/// `Refusal` for one that names nothing that the caller may see.
namespace orv::server::reports {

// classanalysis.cpp
[[nodiscard]] Report classAnalysis(Sql& sql, const Call& call);

// classlists.cpp
/// The password list or the scoreboard, as the field `topic` says.
[[nodiscard]] Report classList(Sql& sql, const Call& call);
[[nodiscard]] Report leagueTable(Sql& sql, const Call& call);

// usage.cpp
[[nodiscard]] Report classUsage(Sql& sql, const Call& call);
[[nodiscard]] Report gapUsage(Sql& sql, const Call& call);

// homeworkresults.cpp
[[nodiscard]] Report lastTaskResults(Sql& sql, const Call& call);
[[nodiscard]] Report allTaskResults(Sql& sql, const Call& call);
[[nodiscard]] Report ownTaskResults(Sql& sql, const Call& call);
/// How the pages name a task: its topic and the day that it was set.
[[nodiscard]] QString taskHeading(const Task& task);

// gapresults.cpp
[[nodiscard]] Report classGapResults(Sql& sql, const Call& call);
[[nodiscard]] Report ownGapResults(Sql& sql, const Call& call);
[[nodiscard]] Report gapTemplate(Sql& sql, const Call& call);

/// "Year 10", or "Year 10, class 10A".
[[nodiscard]] QString nameOf(const Group& group, QDate today);

template <typename Count>
[[nodiscard]] Figure figure(Count count, const char* label)
{
    return {QString::number(count), label};
}

} // namespace orv::server::reports

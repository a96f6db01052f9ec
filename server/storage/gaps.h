#pragma once

#include "common/gapformat.h"
#include "server/storage/sql.h"

#include <QList>

namespace orv::server {

struct GapQuestion
{
    QString questionno;
    QString skill;
    int mark = 0; ///< the most that can be scored
    // Feed-forward: two questions with their answers, and a web address. Each may be empty.
    QString ff1;
    QString ff1answer;
    QString ff2;
    QString ff2answer;
    QString link;

    bool operator==(const GapQuestion&) const = default;
};

struct GapTemplate
{
    Id id = 0;
    Id school = 0; ///< 0 for one that all schools share and none may change
    QString name;
    int yeargroup = 0;
    int board = 0;
    std::vector<GapQuestion> questions;
};

struct GapResult
{
    QList<int> marks; ///< one for each question of the template
    QDateTime savedAt;
};

namespace gaps {

Id add(Sql& sql, const GapTemplate& sheet);
/// Students' marks stay, each with the question in its place.
void replace(Sql& sql, const GapTemplate& sheet);
void remove(Sql& sql, Id sheet);

/// The school's own and the shared ones, by name, without their questions.
[[nodiscard]] std::vector<GapTemplate> list(Sql& sql, Id school);
/// Refuses a template that is neither the school's nor shared.
[[nodiscard]] GapTemplate usable(Sql& sql, Id school, Id sheet);
/// Refuses a template that is not the school's.
[[nodiscard]] GapTemplate owned(Sql& sql, Id school, Id sheet);

[[nodiscard]] std::optional<GapResult> result(Sql& sql, Id student, const GapTemplate& sheet);
void saveResult(Sql& sql, Id student, Id sheet, const GapResult& result);

} // namespace gaps
} // namespace orv::server

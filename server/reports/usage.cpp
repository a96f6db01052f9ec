/*
 * Builds two reports on how a year group uses the app: one from sign-ins and points, the other
 * from saved gap sheets. Each walks the year's students once, adding a row for each and raising
 * the counts, and then builds a summary table from those counts. The summary is made last but
 * shown first. Queries run inside the loops, one set for each student, and in the gap report one
 * for each pair of student and sheet.
 */
#include "server/reports/reports.h"

#include "server/storage/gaps.h"
#include "server/storage/progress.h"

#include <map>

namespace orv::server::reports {
namespace {

int questionsTried(Sql& sql, Id student)
{
    const PerKind<RecordMarks> marks = progress::marks(sql, student);
    int count = 0;
    for (const ActivityKind kind : activityKinds)
        count += marks[kind].count();
    return count;
}

Cell headcount(int some, qsizetype all)
{
    // With 12 of 30 students this passes the text "12" and the numbers 12 and 30.0.
    return barCell(QString::number(some), some, static_cast<double>(all));
}

} // namespace

Report classUsage(Sql& sql, const Call& call)
{
    struct Use
    {
        int students = 0;
        int active = 0;
        int neverSignedIn = 0;
    };
    const Group year = call.year();
    std::map<QString, Use> byClass;
    Use everyone;

    Table students{"Students",
                   {{"Student", Column::Label},
                    {"Class", Column::Label},
                    {"Last sign-in", Column::Label},
                    {"Sign-ins", Column::Number},
                    {"Questions tried", Column::Number}}};
    for (const Account& student : accounts::students(sql, year)) {
        // Each student is counted twice, for the year and for the class. The map makes a zeroed
        // entry when a class first turns up, so no class is listed without students.
        for (Use* use : {&everyone, &byClass[student.classname]}) {
            ++use->students;
            // Points left over from an earlier week come back as 0 here, so they make nobody
            // active.
            use->active += student.currentPoints(call.today()) > 0 ? 1 : 0;
            use->neverSignedIn += student.signInCount == 0 ? 1 : 0;
        }
        students.rows.push_back({student.username, student.classname,
                                 dateCell(student.lastSignIn, "Never"), student.signInCount,
                                 questionsTried(sql, student.id)});
    }

    Table classes{"Classes",
                  {{"Class", Column::Label},
                   {"Students", Column::Number},
                   {"Never signed in", Column::Number},
                   {"Active this week", Column::Bar}}};
    // The map is sorted by its keys, so the classes come out in order of name.
    for (const auto& [name, use] : byClass)
        classes.rows.push_back(
            {name, use.students, use.neverSignedIn, headcount(use.active, use.students)});

    return {.title = "Usage data",
            .subject = nameOf(year, call.today()),
            .figures = {figure(everyone.students, "students"),
                        figure(everyone.active, "active this week"),
                        figure(everyone.neverSignedIn, "never signed in")},
            .tables = {classes, students},
            .note = "A student is active who has answered a question since Monday."};
}

Report gapUsage(Sql& sql, const Call& call)
{
    const Group year = call.year();
    std::vector<GapTemplate> sheets = gaps::list(sql, year.school);
    // The sheets are fetched by school, so those of other year groups must go before the loop, or
    // they would be counted for these students and listed below.
    std::erase_if(sheets,
                  [&](const GapTemplate& sheet) { return sheet.yeargroup != call.yeargroup(); });

    Table students{"Students",
                   {{"Student", Column::Label},
                    {"Class", Column::Label},
                    {"Last saved", Column::Label},
                    {"Sheets filled in", Column::Number}}};
    std::map<Id, int> filledIn;
    int users = 0;
    for (const Account& student : accounts::students(sql, year)) {
        int count = 0;
        // Starts null, which sorts before any valid time, so the first result found replaces it.
        // It stays null for a student with no results.
        QDateTime lastSaved;
        for (const GapTemplate& sheet : sheets) {
            if (const std::optional<GapResult> result = gaps::result(sql, student.id, sheet)) {
                ++count;
                ++filledIn[sheet.id];
                lastSaved = std::max(lastSaved, result->savedAt);
            }
        }
        // Counts students, not sheets: one with three sheets adds 1 here, but 1 to each of three
        // entries in `filledIn`.
        users += count > 0 ? 1 : 0;
        students.rows.push_back(
            {student.username, student.classname, dateCell(lastSaved, "Never"), count});
    }

    Table used{
        "Sheets",
        {{"Sheet", Column::Prose}, {"Board", Column::Label}, {"Students with marks", Column::Bar}},
        "This year group has no gap sheets."};
    // A sheet that nobody has filled in has no entry yet, and `[]` then gives 0.
    for (const GapTemplate& sheet : sheets)
        used.rows.push_back({sheet.name, examBoardName(sheet.board),
                             headcount(filledIn[sheet.id], students.rows.size())});

    return {.title = "Gap analysis usage",
            .subject = nameOf(year, call.today()),
            .figures = {figure(students.rows.size(), "students"), figure(users, "have marks"),
                        figure(sheets.size(), "sheets")},
            .tables = {used, students}};
}

} // namespace orv::server::reports

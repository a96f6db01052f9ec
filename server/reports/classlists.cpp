/*
 * Lists the students of a class or year: their passwords, a scoreboard, or the weekly league
 * table. The ranked tables sort first, then collect the value that decides each row's place in a
 * list beside the rows, and last let addPlaces number them. That list must have one entry per row,
 * in the same order and highest first.
 */
#include "server/reports/reports.h"

#include "server/calendar.h"
#include "server/names.h"
#include "server/storage/progress.h"

namespace orv::server::reports {
namespace {

/// Puts each row's place before it. Rows that are level share a place.
void addPlaces(Table& table, const QList<double>& pointsByRow)
{
    // The new column and the new first cell of each row go in together, so this must run once,
    // after the last row is added.
    table.columns.prepend({"Place", Column::Number});
    int place = 0;
    for (int row = 0; row < table.rows.size(); ++row) {
        // A row that is level keeps the place above it, and the next lower one skips ahead: points
        // of 9, 7, 7 and 4 give places 1, 2, 2 and 4.
        if (row == 0 || pointsByRow[row] < pointsByRow[row - 1])
            place = row + 1;
        table.rows[row].prepend(place);
    }
}

// Takes a copy, so the caller's list keeps its order, which leagueTable relies on. Students with
// equal points stay in the order they came in.
std::vector<Account> bestThisWeekFirst(std::vector<Account> students, QDate today)
{
    std::ranges::stable_sort(students, std::greater(),
                             [&](const Account& each) { return each.currentPoints(today); });
    return students;
}

Report passwords(Sql& sql, const Call& call)
{
    const Group group = call.group();
    Table table{.columns = {{"User id", Column::Label},
                            {"Class", Column::Label},
                            {"Admission no.", Column::Label},
                            {"Password", Column::Secret}}};
    // What the account stores is put through the vault's `open` first, so the finished report
    // holds the passwords in readable form.
    for (const Account& student : accounts::students(sql, group))
        table.rows.push_back({student.username, student.classname, student.adminNumber,
                              call.services.vault.open(student.password)});
    return {
        .title = "Passwords",
        .subject = nameOf(group, call.today()),
        .tables = {table},
        .note =
            "Keep this list private. Capital and small letters count as the same in a student's password."};
}

// Current points alone decide the order and the place. All points and achievement are just shown
// beside them.
Report scoreboard(Sql& sql, const Call& call)
{
    const Group group = call.group();
    Table table{.columns = {{"Student", Column::Label},
                            {"Class", Column::Label},
                            {"Current points", Column::Number},
                            {"All points", Column::Number},
                            {"Achievement", Column::Number}}};
    QList<double> points;
    for (const Account& student : bestThisWeekFirst(accounts::students(sql, group), call.today())) {
        const int current = student.currentPoints(call.today());
        points << current;
        table.rows.push_back({student.username, student.classname, current, student.totalPoints,
                              progress::achievement(sql, student.id)});
    }
    addPlaces(table, points);
    return {
        .title = "Scoreboard",
        .subject = nameOf(group, call.today()),
        .tables = {table},
        .note =
            "Each answer earns one point, and current points are this week's. Achievement is the sum of a "
            "student's present marks."};
}

// Ranks classes by average, so that size gives no advantage: 30 points from 10 students (3.0) beat
// 40 points from 20 (2.0).
Table classLeague(const std::vector<Account>& students, QDate today)
{
    struct Team
    {
        QString name;
        int size = 0;
        double points = 0;
        // The size is at least 1 by the time this is called, because the loop that creates a team
        // counts its first student at once.
        [[nodiscard]] double average() const { return points / size; }
    };
    QList<Team> teams;
    for (const Account& student : students) {
        // Looks at the last team only, so students of one class must follow one another. In a list
        // sorted by points, a class would be split over several rows.
        if (teams.isEmpty() || teams.last().name != student.classname)
            teams.push_back({student.classname});
        ++teams.last().size;
        teams.last().points += student.currentPoints(today);
    }
    std::ranges::stable_sort(teams, std::greater(), &Team::average);

    Table table{"Classes",
                {{"Class", Column::Label},
                 {"Students", Column::Number},
                 {"Points per student", Column::Bar}}};
    QList<double> averages;
    // The first average is the highest and so fills the whole bar, with the others drawn against
    // it. Places go by the exact averages, not the rounded text: 2.33 and 2.29 both read 2.3 but
    // get different places.
    for (const Team& team : std::as_const(teams)) {
        averages << team.average();
        table.rows.push_back(
            {team.name, team.size,
             barCell(QString::number(team.average(), 'f', 1), team.average(), averages.first())});
    }
    addPlaces(table, averages);
    return table;
}

} // namespace

QString nameOf(const Group& group, QDate today)
{
    const QString year = QString("Year %1").arg(yearGroupOf(group.leavingYear, today));
    return group.classname == allClasses ? year : year + ", class " + group.classname;
}

Report classList(Sql& sql, const Call& call)
{
    const QString topic = call.fields.text("topic");
    // The choice below treats whatever is not "Passwords" as the scoreboard, so a new list needs a
    // change in both lines.
    require(topic == "Passwords" || topic == "Scoreboard", "There is no such list.");
    return topic == "Passwords" ? passwords(sql, call) : scoreboard(sql, call);
}

Report leagueTable(Sql& sql, const Call& call)
{
    const Group year = call.year();
    const QDate today = call.today();
    // Kept in the order it was read, for classLeague. The students' own table goes through a
    // sorted copy.
    const std::vector<Account> students = accounts::students(sql, year);

    Table table{"Students",
                {{"Student", Column::Label}, {"Class", Column::Label}, {"Points", Column::Bar}},
                "Nobody has earned a point yet this week."};
    QList<double> points;
    qint64 total = 0;
    for (const Account& student : bestThisWeekFirst(students, today)) {
        if (const int own = student.currentPoints(today); own > 0) {
            // Added before the row is built, since the row reads `points.first()`. The first is
            // the week's highest, so with 12 at the top a student with 6 gets half a bar.
            points << own;
            total += own;
            table.rows.push_back({student.username, student.classname,
                                  barCell(QString::number(own), own, points.first())});
        }
    }
    addPlaces(table, points);
    // Students without points have no row but still count in the "of" part of the students taking
    // part.
    return {.title = "Weekly league table",
            .subject = nameOf(year, today) + " · week from "
                       + longDate(QDate::fromJulianDay(weekOf(today))),
            .figures = {figure(total, "points this week"),
                        {outOf(points.size(), std::ssize(students)), "students taking part"}},
            .tables = {classLeague(students, today), table},
            .note = "Each answer earns one point. The table starts again every Monday."};
}

} // namespace orv::server::reports

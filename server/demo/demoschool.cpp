/*
 * Builds a complete school with made-up teachers, classes, homework and results, in a single
 * database write. The teachers are stored first, then a DemoBuilder adds the templates and after
 * them the classes, whose histories draw on both the templates and the homework. The builder
 * gathers each student's plain password as it goes, and these are written to the logins file along
 * with those of the staff before the write ends. A school that is already there is left untouched.
 */
#include "server/demo/demoschool.h"

#include "bank/questionbank.h"
#include "server/access/passwords.h"
#include "server/calendar.h"
#include "server/demo/history.h"
#include "server/services.h"
#include "server/storage/privatefile.h"
#include "server/storage/schools.h"
#include "server/templatefile.h"

namespace orv::server {
namespace {

constexpr char schoolCode[] = "HILL01";
constexpr int years7To13 = 3;
constexpr int classSize = 12;
constexpr int aqa = 2;
constexpr int otherBoard = 5;

// A class to fill with students. Only one with homework is set the two tasks and given marks for
// them.
struct DemoClass
{
    int yeargroup;
    const char* name;
    bool hasHomework = false;
};

/// The first student of the first class is the one that people try the app with.
constexpr DemoClass demoClasses[]{{10, "10A", true}, {10, "10B"}, {10, "10C"}, {11, "11A", true},
                                  {11, "11B"},       {9, "9A"},   {8, "8A"},   {7, "7A"}};

// The initials number 15 and the surnames 29, which share no factor, so names repeat only after
// 435 students, far more than the 96 made here. Student 0 is AJONES, and student 29, the next
// JONES, is NJONES. Changing either list can bring duplicates.
QString usernameOf(int student)
{
    static const QStringList surnames =
        QString(
            "JONES PATEL OKAFOR WILSON NOWAK AHMED CLARKE CHEN MURPHY EVANS SINGH BAKER MENSAH HUGHES "
            "ROSSI KHAN FRASER ADEYEMI TURNER SILVA WRIGHT BEGUM DAVIES LEWIS NGUYEN WALSH HARRIS ALI COOPER")
            .split(u' ');
    constexpr QStringView initials = u"AMJESLRTHKOCDBN";
    return initials[student % initials.size()] + surnames[student % surnames.size()];
}

QStringList topicsStudiedIn(int yeargroup)
{
    const QStringList inTeachingOrder{
        "Ecosystems",     "UK Physical Landscapes - River",  "Natural Hazards",
        "Climate Change", "UK Physical Landscapes - Coasts", "Resources - Water",
        "Urban"};
    // Year 7 has studied the first two topics, Year 10 the first five and Year 11 six of the
    // seven.
    return inTeachingOrder.mid(0, yeargroup - 5);
}

/// The topic's first question of each of the kinds.
Task taskOn(const QString& topic, std::span<const ActivityKind> kinds, const Account& setter,
            const QDateTime& setAt)
{
    Task task{.setBy = setter.username, .setter = setter.id, .setAt = setAt};
    // A kind with no question on the topic is passed over, so the task may hold fewer items than
    // there are kinds. Items keep the order of `kinds`.
    for (const ActivityKind kind : kinds) {
        const std::span<const BankRecord> table = bankTable(kind);
        if (const auto record = std::ranges::find(table, topic, &BankRecord::topic);
            record != table.end())
            task.items.push_back({kind, record->activitynum.toInt()});
    }
    return task;
}

// Holds what the classes have in common while they are made. It keeps references to `sql` and the
// vault, so it must not outlive the write that it is used in. The setter must already have its id
// and school, since both are copied when the builder is made.
class DemoBuilder
{
public:
    DemoBuilder(Sql& sql, const Vault& vault, const Account& setter, const QDateTime& now)
        : m_sql(sql)
        , m_vault(vault)
        , m_school(setter.school)
        , m_now(now)
        , m_earlierTask(
              taskOn("Natural Hazards", std::span(activityKinds).first(4), setter, now.addDays(-9)))
        , m_currentTask(taskOn("Ecosystems", activityKinds, setter, now.addDays(-2)))
    {}

    /// Each exam paper is there for Years 10 and 11, and the skills check for every year.
    void addTemplates()
    {
        for (const QFileInfo& file : QDir(":/demo").entryInfoList()) {
            GapTemplate sheet = readTemplateFile(readFile(file.filePath()));
            sheet.school = file.baseName() == "shared" ? 0 : m_school;
            // Every year group gets a stored sheet of its own, with its own id: two for most
            // boards, and five, Years 7 to 11, for `otherBoard`.
            for (sheet.yeargroup = sheet.board == otherBoard ? 7 : 10; sheet.yeargroup <= 11;
                 ++sheet.yeargroup) {
                sheet.id = gaps::add(m_sql, sheet);
                // The copy is taken after the id is set, because marks are saved against that id.
                // Shared sheets are left out, so no results are invented for them.
                if (sheet.school != 0 && (sheet.board == aqa || sheet.board == otherBoard))
                    m_sheetsSat.push_back(sheet);
            }
        }
    }

    // Stores the whole class before setting homework, which needs the students' ids, and sets the
    // homework before any history marks it. All twelve are set the tasks, though only the first
    // eleven get a history.
    void addClass(const DemoClass& group)
    {
        std::vector<Account> students;
        std::vector<Id> ids;
        while (students.size() < classSize) {
            students.push_back(addStudent(group));
            ids.push_back(students.back().id);
        }
        if (group.hasHomework) {
            tasks::set(m_sql, m_earlierTask, ids);
            tasks::set(m_sql, m_currentTask, ids);
        }
        // The last of each class has yet to sign in.
        students.pop_back();
        for (const Account& student : students)
            inventHistory(student, group);
    }

    [[nodiscard]] LooseValue logins() const { return LooseValue::array(m_logins); }

private:
    Account addStudent(const DemoClass& group)
    {
        // The number of logins so far serves as the student's number across all classes, so
        // usernames and admin numbers run on from class to class: the second class starts at 12,
        // with admin number 4112.
        const int index = static_cast<int>(m_logins.size());
        const QString password = newPassword(studentPasswordLength);
        Account student{.school = m_school,
                        .username = usernameOf(index),
                        .password = storedPassword(m_vault, false, password),
                        .email = usernameOf(index).toLower() + "@hillside.example",
                        .leavingYear = leavingYearOf(group.yeargroup, m_now.date()),
                        .classname = group.name,
                        .adminNumber = QString::number(4100 + index)};
        // The id is needed by the caller for homework and history, and exists only once the
        // account is added.
        student.id = accounts::add(m_sql, student);
        // Keeps the plain password, which the account holds only in stored form. It also moves the
        // student number on, so it must happen once for each student.
        m_logins.push_back(LooseValue::object({{"userid", student.username},
                                               {"password", password},
                                               {"yeargroup", group.yeargroup},
                                               {"classname", group.name}}));
        return student;
    }

    void inventHistory(const Account& student, const DemoClass& group)
    {
        // The admin number is the seed, which gives each student a different run of chances.
        InventedHistory history(m_sql, student, student.adminNumber.toUInt(), m_now);
        history.revise(topicsStudiedIn(group.yeargroup));
        if (group.hasHomework) {
            history.doHomework(m_earlierTask);
            // The very first student gets no marks for the current task, so that it is still to be
            // done by whoever tries the app.
            if (student.username != usernameOf(0))
                history.doHomework(m_currentTask);
        }
        // Only sheets for the student's own year count, so the years without any get no entered
        // marks.
        for (const GapTemplate& sheet : m_sheetsSat) {
            if (sheet.yeargroup == group.yeargroup)
                history.enterMarks(sheet);
        }
    }

    Sql& m_sql;
    const Vault& m_vault;
    Id m_school;
    QDateTime m_now;
    Task m_earlierTask;
    Task m_currentTask;
    std::vector<GapTemplate> m_sheetsSat;
    std::vector<LooseValue> m_logins;
};

} // namespace

bool makeDemoSchool(Services& services, const QDateTime& now)
{
    // Asked before any password is generated, so running the command again changes neither the
    // school nor the logins file.
    if (services.database.read([](Sql& sql) { return schools::withCode(sql, schoolCode); }))
        return false;

    const QString authentication = newPassword(staffPasswordLength);
    const School school{0, schoolCode, "Hillside Academy", years7To13,
                        hashPassword(authentication)};
    std::vector<Account> teachers;
    std::vector<LooseValue> staffLogins;
    for (const QString name : {"MSMITH", "PKAUR"}) {
        const QString password = newPassword(staffPasswordLength);
        // The two zeros are the id and the school, unknown until the write below fills them in.
        teachers.push_back({0, 0, name, true, storedPassword(services.vault, true, password),
                            name.toLower() + "@hillside.example"});
        staffLogins.push_back(LooseValue::object({{"userid", name}, {"password", password}}));
    }

    services.database.write([&](Sql& sql) {
        const Id id = schools::add(sql, school);
        for (Account& teacher : teachers) {
            teacher.school = id;
            teacher.id = accounts::add(sql, teacher);
        }
        // The homework is Mr Smith's.
        DemoBuilder builder(sql, services.vault, teachers.front(), now);
        // Must come before the classes: addClass enters marks for the sheets gathered here, and
        // would find none.
        builder.addTemplates();
        for (const DemoClass& group : demoClasses)
            builder.addClass(group);

        // Written before the commit, so that there is never a school whose passwords nobody has.
        const LooseValue logins = LooseValue::object({{"school", schoolCode},
                                                      {"authentication", authentication},
                                                      {"staff", LooseValue::array(staffLogins)},
                                                      {"students", builder.logins()}});
        writePrivateFile(services.folder.file(demoLoginsFile), logins.toJson().toUtf8() + '\n');
    });
    return true;
}

} // namespace orv::server

/*
 * Reports how well a group answered the bank's questions that are switched on for the caller's
 * school. One pass over the students adds each mark to three tallies at once: the question's, the
 * student's own and everyone's. The question tables are built after that pass, because they read
 * the finished tallies. A single kind of activity gets all its questions in one table, while the
 * summary gets them grouped by topic and by activity, with the hardest picked out.
 */
#include "server/reports/reports.h"

#include "bank/questionbank.h"
#include "server/storage/progress.h"
#include "server/storage/schools.h"

#include <map>

namespace orv::server::reports {
namespace {

/// The number that stands for every kind.
constexpr int summary = 8;
constexpr QStringView allTopics = u"ALL";
constexpr qsizetype hardestInSummary = 10;

// The record is pointed to, not copied, so the bank's table must outlive the question. The tally
// starts empty and is filled by classAnalysis.
struct Question
{
    ActivityKind kind;
    int number;
    const BankRecord* record;
    Tally tally;
};

/// The switched-on records of the kind and the topic that the call asks for.
QList<Question> questionsAsked(Sql& sql, const Call& call, int activity, const QString& topic)
{
    const RecordSets switchedOn = schools::switchedOn(sql, call.caller.school);
    QList<Question> questions;
    for (const ActivityKind kind : activityKinds) {
        // With 8 no kind is skipped. With 3, say, the kind numbered 3 is the one that gets
        // through.
        if (activity != summary && activity != number(kind))
            continue;
        for (const BankRecord& record : bankTable(kind)) {
            // Text that is not a number becomes 0, and such a record is kept only if 0 is among
            // the switched-on numbers.
            const int id = record.activitynum.toInt();
            if ((topic == allTopics || topic == record.topic) && switchedOn[kind].contains(id))
                questions.push_back({kind, id, &record, {}});
        }
    }
    return questions;
}

// The three columns match the cells of scoreRow in order, so change the two together.
Table scoreTable(const QString& heading, const QString& what)
{
    return {heading,
            {{what, Column::Prose}, {"Answers", Column::Number}, {"Score", Column::Bar}},
            "No questions are switched on here."};
}

QList<Cell> scoreRow(const QString& label, const Tally& tally)
{
    return {label.trimmed(), tally.answers, scoreCell(tally, Scale::Activities, "Not tried")};
}

// Gives one row for each key, in the order of the keys. Marks are added up, not percentages, so
// more marks weigh more: 1 of 2 and 6 of 6 make 7 of 8, which is 88%, not the 75% that averaging
// the two would give.
template <typename KeyOf, typename LabelOf>
Table grouped(Table table, const QList<Question>& questions, KeyOf keyOf, LabelOf labelOf)
{
    std::map<std::invoke_result_t<KeyOf, Question>, Tally> sums;
    // A new key starts from an empty tally, so a topic that nobody has tried still gets its row,
    // saying "Not tried".
    for (const Question& question : questions)
        sums[keyOf(question)] += question.tally;
    for (const auto& [key, sum] : sums)
        table.rows << scoreRow(labelOf(key), sum);
    return table;
}

// Sorts its own copy of the questions, so the caller's list keeps its order.
Table hardestFirst(Table table, QList<Question> questions, qsizetype most)
{
    std::ranges::stable_sort(questions, {}, [](const Question& question) {
        // Unanswered questions go last, since false sorts before true. Then the lowest share comes
        // first, and between equal shares the one with more answers: 25% from 9 answers stands
        // above 25% from 2.
        return std::tuple(question.tally.answers == 0, question.tally.share(),
                          -question.tally.answers);
    });
    // A list shorter than `most` is shown whole.
    for (const Question& question : questions.mid(0, most))
        table.rows << scoreRow(question.record->key, question.tally);
    return table;
}

} // namespace

Report classAnalysis(Sql& sql, const Call& call)
{
    const Group group = call.group();
    const int activity = call.fields.number("activity", 1, summary);
    const QString topic = call.fields.text("chosenbook");
    require(topic == allTopics || booklist().contains(topic), "There is no such topic.");
    QList<Question> questions = questionsAsked(sql, call, activity, topic);

    Table students{"Students",
                   {{"Student", Column::Label},
                    {"Class", Column::Label},
                    {"Answers", Column::Number},
                    {"Score", Column::Bar}}};
    Tally everyone;
    int started = 0;
    for (const Account& student : accounts::students(sql, group)) {
        const PerKind<RecordMarks> marks = progress::marks(sql, student.id);
        Tally own;
        // The reference matters: the marks must land in the list itself, which the tables are made
        // from later.
        for (Question& question : questions) {
            // A question without a mark adds nothing, so leaving it out does not lower a score.
            if (const std::optional<int> mark = marks[question.kind].of(question.number)) {
                for (Tally* tally : {&question.tally, &own, &everyone})
                    tally->add(*mark, traits(question.kind).weight);
            }
        }
        // One answer to a question in this report is enough. Answers to other topics, or to
        // questions switched off, do not count as a start.
        started += own.answers > 0 ? 1 : 0;
        students.rows.push_back({student.username, student.classname, own.answers,
                                 scoreCell(own, Scale::Activities, "Not started")});
    }

    Report report{
        .title = topic == allTopics ? "Summary of all topics" : topic,
        .subject = nameOf(group, call.today()),
        .figures = {{everyone.percent(), "average score"},
                    {outOf(started, students.rows.size()), "students started"},
                    figure(questions.size(), "questions")},
        .note = "A score is the share of the marks earned on the questions answered, counting each "
                "student's latest try."};
    if (const std::optional<ActivityKind> kind = kindNumbered(activity)) {
        report.subject += " · " + traits(*kind).textOptionsLabel;
        report.tables = {hardestFirst(scoreTable("Questions, hardest first", "Question"), questions,
                                      questions.size())};
    } else {
        report.tables = {
            grouped(
                scoreTable("Topics", "Topic"), questions,
                [](const Question& question) { return question.record->topic; }, std::identity()),
            grouped(
                scoreTable("Activities", "Activity"), questions,
                [](const Question& question) { return question.kind; },
                [](ActivityKind each) { return traits(each).textOptionsLabel; }),
            hardestFirst(scoreTable("Hardest questions", "Question"), questions, hardestInSummary)};
    }
    report.tables << students;
    return report;
}

} // namespace orv::server::reports

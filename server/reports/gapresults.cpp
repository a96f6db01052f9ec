/*
 * Reports marks on gap analysis sheets: a whole group's, or the caller's own with steps to
 * improve, and also lays out a template for editing. A result's marks stand in the order of the
 * sheet's questions, so position alone ties a mark to its question, and the loops must keep the
 * two in step. A mark above the maximum is shown as it was saved, while the tallies count it as
 * the maximum.
 */
#include "server/reports/reports.h"

#include "server/templatefile.h"

namespace orv::server::reports {
namespace {

constexpr char aboveMaximumNote[] =
    "A mark above its question's maximum, kept from before the template was changed, counts as "
    "the maximum: 9→6 is 9 counted as 6.";

Cell markCell(int mark, const GapQuestion& question)
{
    // Only a mark saved before its template's maximum was lowered can be above it. Each report
    // says what it counts, so that a row adds up to its total.
    if (mark > question.mark)
        return {QString("%1→%2").arg(mark).arg(question.mark), Tone::Impossible};
    // A tally of one answer gives the share, so a question worth 0 marks counts as fully right
    // instead of dividing by zero. Of 8 marks, 6 is right, 4 or 5 is nearly, and 3 is wrong.
    return {mark, toneOf(Tally{mark, question.mark, 1}.share(), Scale::GapMarks)};
}

Tally tallyOf(const GapResult& result, const GapTemplate& sheet)
{
    Tally tally;
    // The count of answers doubles as the index, as `add` raises it by one each time. The result
    // must hold a mark for each question on the sheet.
    for (const GapQuestion& question : sheet.questions)
        tally.add(result.marks[tally.answers], question.mark);
    return tally;
}

// Adds up to three rows, all under the question's number, and none if the question has no steps
// filled in.
void addNextSteps(Table& table, const GapQuestion& question)
{
    for (const QString& step : {question.ff1, question.ff2, question.link}) {
        if (!step.isEmpty())
            table.rows.push_back({question.questionno, step});
    }
}

/// A table whose lines are the file's own, so it has no heading row.
Table tableOf(const CsvRows& rows)
{
    // The first row sets the number of columns, so there must be at least one row, and it must not
    // be empty.
    Table table{.columns = QList<Column>(rows.first().size(), {{}, Column::Prose})};
    table.columns.first().style = Column::Label;
    for (const QStringList& row : rows)
        table.rows.push_back({row.begin(), row.end()});
    return table;
}

} // namespace

Report classGapResults(Sql& sql, const Call& call)
{
    const Group group = call.group();
    const GapTemplate sheet = gaps::usable(sql, group.school, call.fields.id("gapanalysisnumber"));

    Table marks{"Marks",
                {{"Student", Column::Label},
                 {"Class", Column::Label},
                 {"Total", Column::Number},
                 {"Score", Column::Mark}}};
    // One tally per question, in the sheet's order, filled while the students' rows are made.
    QList<Tally> byQuestion(std::ssize(sheet.questions));
    Tally everyone;
    for (const Account& student : accounts::students(sql, group)) {
        const std::optional<GapResult> result = gaps::result(sql, student.id, sheet);
        // A student without marks has an empty tally, which leaves the average as it is.
        const Tally own = result ? tallyOf(*result, sheet) : Tally();
        everyone += own;
        QList<Cell> row{
            student.username, student.classname, result ? Cell(own.scored) : blankCell(),
            result ? Cell(own.percent(), toneOf(own.share(), Scale::GapMarks)) : blankCell()};
        // Runs for students without marks too, giving them dashes, so that each row has a cell for
        // each question column.
        for (qsizetype i = 0; const GapQuestion& question : sheet.questions) {
            row << (result ? markCell(result->marks[i], question) : blankCell());
            if (result)
                byQuestion[i].add(result->marks[i], question.mark);
            ++i;
        }
        marks.rows << row;
    }

    Table questions{"Questions",
                    {{"No.", Column::Label},
                     {"Skill", Column::Prose},
                     {"Max", Column::Number},
                     {"Score", Column::Bar}}};
    int available = 0;
    for (const GapQuestion& question : sheet.questions) {
        available += question.mark;
        // These columns come after the four fixed ones, in the order in which the cells were added
        // to the rows above.
        marks.columns.push_back({question.questionno, Column::Mark});
        // One row is added per question, so the number of rows so far is the index of the present
        // question.
        const Cell score =
            scoreCell(byQuestion[questions.rows.size()], Scale::GapMarks, "No marks yet");
        questions.rows.push_back({question.questionno, question.skill, question.mark, score});
    }

    // A student with marks adds one answer to each question, so the first question's count is the
    // number of students who have marks. This needs a sheet with at least one question.
    return {.title = sheet.name,
            .subject = nameOf(group, call.today()) + " · " + examBoardName(sheet.board),
            .figures = {{everyone.percent(), "average score"},
                        {outOf(byQuestion.first().answers, marks.rows.size()), "have marks"},
                        figure(available, "marks available")},
            .tables = {marks, questions},
            .note = QString("Averages are over the students who have marks. ") + aboveMaximumNote};
}

Report ownGapResults(Sql& sql, const Call& call)
{
    const Account student = accounts::student(sql, call.caller.school, call.caller.account);
    const GapTemplate sheet =
        gaps::usable(sql, student.school, call.fields.id("gapanalysisnumber"));
    const std::optional<GapResult> result = gaps::result(sql, student.id, sheet);

    Report report{.title = sheet.name,
                  .subject = student.username + " · " + examBoardName(sheet.board)};
    Table marks{"Your marks",
                {{"No.", Column::Label},
                 {"Skill", Column::Prose},
                 {"Mark", Column::Mark},
                 {"Max", Column::Number}},
                "You have not entered your marks for this sheet yet."};
    // Without marks there are no figures and no note, just the empty table with its message.
    if (!result) {
        report.tables = {marks};
        return report;
    }

    Table nextSteps{"Close the gaps", {{"No.", Column::Label}, {"Try this", Column::Prose}}};
    int gapCount = 0;
    for (const GapQuestion& question : sheet.questions) {
        const Cell mark = markCell(result->marks[marks.rows.size()], question);
        marks.rows.push_back({question.questionno, question.skill, mark, question.mark});
        // The note about marks above the maximum appears only on a report that shows one.
        if (mark.tone == Tone::Impossible)
            report.note = aboveMaximumNote;
        // A gap is a mark below three quarters of the maximum: 5 of 8 is one, 6 of 8 is not. A
        // mark above the maximum has its own tone and is no gap.
        if (mark.tone == Tone::Nearly || mark.tone == Tone::Wrong) {
            ++gapCount;
            addNextSteps(nextSteps, question);
        }
    }
    // Capped like the class report: 9 on a question worth 6 and 2 on one worth 4 make 8 of 10.
    const Tally tally = tallyOf(*result, sheet);
    report.figures = {{outOf(tally.scored, tally.available), "marks"},
                      {tally.percent(), "score"},
                      figure(gapCount, "to work on")};
    report.tables = {marks};
    // There can be questions to work on and still no such table, when none of them has a step
    // filled in.
    if (!nextSteps.rows.isEmpty())
        report.tables << nextSteps;
    return report;
}

Report gapTemplate(Sql& sql, const Call& call)
{
    const GapTemplate sheet = gaps::owned(sql, call.caller.school, call.fields.id("gapid"));
    Table head = tableOf(templateHeadRows(sheet));
    Cell& name = head.rows[templateline::name][1];
    // The exchange puts the sheet's name where a reader sees it and hands the former text to
    // `csvText`, so a file still gets the cell just as templateHeadRows wrote it.
    name.csvText = std::exchange(name.text, sheet.name);
    return {
        .title = sheet.name,
        .subject = "Gap analysis template",
        .tables = {head, tableOf(templateQuestionRows(sheet))},
        .note =
            "Edit the file in a spreadsheet, save it as CSV, and choose it with this template's replace "
            "button."};
}

} // namespace orv::server::reports

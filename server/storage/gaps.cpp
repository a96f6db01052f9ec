/*
 * Stores sheets of questions as a heading row in `templates` with numbered rows in
 * `template_questions`, and a student's marks for a sheet as one text in `gap_results`. A sheet
 * belongs to one school or, where its school is null, to all. `replace` and `remove` act on a bare
 * id without asking whose sheet it is, which is what `owned` settles. No function here opens a
 * transaction, so a change of several statements is whole only inside the caller's, such as that
 * of `Database::write`.
 */
#include "server/storage/gaps.h"

#include "server/failure.h"

#include <QStringList>

namespace orv::server::gaps {
namespace {

GapTemplate readHeading(Row& row)
{
    return {row.id(), row.id(), row.text(), row.number(), row.number(), {}};
}

// Braces evaluate from left to right, so these calls must keep to the column order of the SELECT
// in `usable` as well as to the field order of `GapQuestion`.
GapQuestion readQuestion(Row& row)
{
    return {row.text(), row.text(), row.number(), row.text(),
            row.text(), row.text(), row.text(),   row.text()};
}

void addQuestions(Sql& sql, Id sheet, const std::vector<GapQuestion>& questions)
{
    // The place in the list is stored because `usable` sorts by it. `questionno` is text, and
    // would put 10 before 2.
    int position = 0;
    for (const GapQuestion& question : questions) {
        sql.run("INSERT INTO template_questions VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {sheet, position++, question.questionno, question.skill, question.mark,
                 question.ff1, question.ff1answer, question.ff2, question.ff2answer,
                 question.link});
    }
}

} // namespace

Id add(Sql& sql, const GapTemplate& sheet)
{
    const Id id = sql.insert(
        "INSERT INTO templates (school, name, yeargroup, board) VALUES (nullif(?, 0), ?, ?, ?)",
        {sheet.school, sheet.name, sheet.yeargroup, sheet.board});
    addQuestions(sql, id, sheet.questions);
    return id;
}

void replace(Sql& sql, const GapTemplate& sheet)
{
    sql.run("UPDATE templates SET name = ?, yeargroup = ?, board = ? WHERE id = ?",
            {sheet.name, sheet.yeargroup, sheet.board, sheet.id});
    sql.run("DELETE FROM template_questions WHERE template = ?", {sheet.id});
    addQuestions(sql, sheet.id, sheet.questions);
}

void remove(Sql& sql, Id sheet)
{
    sql.run("DELETE FROM templates WHERE id = ?", {sheet});
}

std::vector<GapTemplate> list(Sql& sql, Id school)
{
    return sql.all("SELECT id, school, name, yeargroup, board FROM templates"
                   " WHERE school = ? OR school IS NULL ORDER BY name COLLATE NOCASE, id",
                   {school}, readHeading);
}

GapTemplate usable(Sql& sql, Id school, Id sheet)
{
    GapTemplate loaded = found(sql.one("SELECT id, school, name, yeargroup, board FROM templates"
                                       " WHERE id = ? AND (school = ? OR school IS NULL)",
                                       {sheet, school}, readHeading),
                               "The school has no such template.");
    loaded.questions =
        sql.all("SELECT questionno, skill, mark, ff1, ff1answer, ff2, ff2answer, link"
                " FROM template_questions WHERE template = ? ORDER BY position",
                {sheet}, readQuestion);
    return loaded;
}

GapTemplate owned(Sql& sql, Id school, Id sheet)
{
    GapTemplate loaded = usable(sql, school, sheet);
    // `usable` lets shared sheets through too, so a sheet that fails here is a shared one.
    require(loaded.school == school, "A shared template cannot be edited.");
    return loaded;
}

std::optional<GapResult> result(Sql& sql, Id student, const GapTemplate& sheet)
{
    return sql.one("SELECT marks, saved_at FROM gap_results WHERE account = ? AND template = ?",
                   {student, sheet.id}, [&](Row& row) {
                       QList<int> marks;
                       for (const QString& mark : row.text().split(u' '))
                           marks.append(mark.toInt());
                       // Marks belong to questions by place alone, so they are fitted to the sheet
                       // as it is now: "3 0 2" gives 3, 0, 2, 0 for four questions and 3, 0 for
                       // two. The sheet must therefore carry its questions, as one from `usable`
                       // does; with one from `list` no mark would be left.
                       marks.resize(std::ssize(sheet.questions));
                       return GapResult{marks, row.time()};
                   });
}

void saveResult(Sql& sql, Id student, Id sheet, const GapResult& result)
{
    QStringList marks;
    for (const int mark : result.marks)
        marks.append(QString::number(mark));
    sql.run("REPLACE INTO gap_results VALUES (?, ?, ?, ?)",
            {student, sheet, marks.join(u' '), result.savedAt});
}

} // namespace orv::server::gaps

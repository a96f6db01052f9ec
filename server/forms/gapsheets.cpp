/*
 * Lists gap sheets, shows one with a student's saved marks, stores new marks, and deletes or
 * replaces a school's own templates. The two lists share templateList() and differ in their filter
 * and in how they name a row. Student and staff requests meet in sheetOf() and saveSheetOf(), the
 * former passing the caller's own account and the latter an id from the request. Marks carry no
 * question number: they are matched to questions by position alone, so the order of a sheet's
 * questions must stay the same between saving and showing.
 */
#include "server/forms/forms.h"

#include "server/templatefile.h"

namespace orv::server::forms {
namespace {

// `wanted` picks the sheets to keep, and `nameOf` may be a function or a pointer to a member,
// since it is called through std::invoke().
template <typename Wanted, typename Name>
QString templateList(const Call& call, Wanted wanted, Name nameOf)
{
    std::vector<GapTemplate> sheets =
        call.read([&](Sql& sql) { return gaps::list(sql, call.caller.school); });
    std::erase_if(sheets, std::not_fn(wanted));
    return jsonList(sheets, [&](const GapTemplate& sheet) -> Members {
        return {{"name", std::invoke(nameOf, sheet)}, {"id", QString::number(sheet.id)}};
    });
}

// The reply's keys differ from the members here: `ff2` goes out as `ff1b`, its answer as
// `ff1banswer`, and `link` as `ff1c`.
LooseValue rowOf(const GapQuestion& question)
{
    return LooseValue::object({{"skill", question.skill},
                               {"questionno", question.questionno},
                               {"mark", QString::number(question.mark)},
                               {"ff1", question.ff1},
                               {"ff1answer", question.ff1answer},
                               {"ff1b", question.ff2},
                               {"ff1banswer", question.ff2answer},
                               {"ff1c", question.link}});
}

QString sheetOf(const Call& call, Id student)
{
    return call.read([&](Sql& sql) {
        const GapTemplate sheet =
            gaps::usable(sql, call.caller.school, call.fields.id("gapnumber"));
        // The id may come from the request, so it is looked up within the caller's school before
        // any marks are read for it.
        const Id owner = accounts::student(sql, call.caller.school, student).id;
        // A student with nothing saved for this sheet gets an empty `myresults`, not a row of
        // zeros.
        const QList<int> saved = gaps::result(sql, owner, sheet).value_or(GapResult()).marks;

        std::vector<LooseValue> rows;
        std::ranges::transform(sheet.questions, std::back_inserter(rows), rowOf);
        std::vector<LooseValue> marks;
        for (const int mark : saved)
            marks.emplace_back(QString::number(mark));
        return LooseValue::object({{"gapanalysis", LooseValue::array(rows)},
                                   {"myresults", LooseValue::array(marks)}})
            .toJson();
    });
}

/// No mark is above its question's maximum, which would count as the maximum and so disagree with
/// itself in every report.
QString saveSheetOf(const Call& call, Id student)
{
    // A refusal thrown in here undoes the write, so a sheet is saved with all its marks or not at
    // all.
    call.write([&](Sql& sql) {
        const GapTemplate sheet = gaps::usable(sql, call.caller.school, call.fields.id("gapid"));
        GapResult result{.savedAt = call.now};
        // Fields are numbered from 1 by position: the third question is read from `gapoutcome3`,
        // whatever its `questionno` says.
        for (int row = 1; const GapQuestion& question : sheet.questions) {
            const QByteArray field = "gapoutcome" + QByteArray::number(row++);
            result.marks << call.fields.number(field, 0, highestGapMark);
            // The range above is the same for all questions; this is the question's own limit. A 5
            // for a question out of 4 is refused with both numbers in the message, and the refusal
            // names the field so that the app can point at the box.
            if (result.marks.back() > question.mark)
                throw Refusal(QString("Question %1 is out of %2, not %3.")
                                  .arg(question.questionno)
                                  .arg(question.mark)
                                  .arg(result.marks.back()),
                              QString::fromLatin1(field));
        }
        gaps::saveResult(sql, accounts::student(sql, call.caller.school, student).id, sheet.id,
                         result);
    });
    return done;
}

} // namespace

QString gapSheetList(Call& call)
{
    const int yeargroup = call.yeargroup("analysisyeargroup");
    const int board = call.fields.number("analysisexamboard", 1, examBoardCount);
    const bool ownOnly = call.fields.number("filterschool", 0, 1) == 1;
    return templateList(
        call,
        [&](const GapTemplate& sheet) {
            // With `filterschool` at 0, sheets of the right year and board stay in whichever
            // school they belong to.
            return sheet.yeargroup == yeargroup && sheet.board == board
                   && (!ownOnly || sheet.school == call.caller.school);
        },
        &GapTemplate::name);
}

QString ownGapSheet(Call& call)
{
    return sheetOf(call, call.caller.account);
}

QString studentGapSheet(Call& call)
{
    return sheetOf(call, call.fields.id("idvalue"));
}

QString saveOwnGapSheet(Call& call)
{
    return saveSheetOf(call, call.caller.account);
}

QString saveStudentGapSheet(Call& call)
{
    return saveSheetOf(call, call.fields.id("chosenid"));
}

QString gapTemplateList(Call& call)
{
    // This list mixes boards and years, and a row is deleted at one tap, so each says which it is.
    return templateList(
        call, [&](const GapTemplate& sheet) { return sheet.school == call.caller.school; },
        [](const GapTemplate& sheet) {
            // One arg() call fills all three places in a single pass, so a sheet name that itself
            // contains "%2" is left as typed.
            return QString("%1 (%2, Year %3)")
                .arg(sheet.name, examBoardName(sheet.board), QString::number(sheet.yeargroup));
        });
}

QString deleteGapTemplate(Call& call)
{
    call.write([&](Sql& sql) {
        gaps::remove(sql, gaps::owned(sql, call.caller.school, call.fields.id("gapid")).id);
    });
    return done;
}

QString replaceGapTemplate(Call& call)
{
    QStringList lines;
    // The lines are gathered in the order of `questionFields`, which is the order that
    // readQuestionLines() receives them in.
    for (const char* key : templateline::questionFields)
        lines << call.fields.raw(key);
    GapTemplate sheet{.name = readTemplateName(call.fields.text("gapname")),
                      .yeargroup = call.yeargroup("gapyeargroup"),
                      .board = call.fields.number("gapexamboard", 1, examBoardCount),
                      .questions = readQuestionLines(lines)};
    call.write([&](Sql& sql) {
        // The sheet is parsed before the write begins, and its id is filled in here from the one
        // found among the school's own.
        sheet.id = gaps::owned(sql, call.caller.school, call.fields.id("gapid")).id;
        gaps::replace(sql, sheet);
    });
    return done;
}

} // namespace orv::server::forms

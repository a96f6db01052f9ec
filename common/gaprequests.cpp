/*
 * Builds the posts that list, fetch and save gap sheets and that list, delete and replace their
 * templates. For a single sheet, the optional student decides between two paths: without one the
 * post is about the user's own sheet, with one about that student's. Ids and marks are held as
 * doubles and pass through numberText() on their way into a field. The numbered outcomes and the
 * template lines are appended in loops after the fixed fields.
 */
#include "common/gaprequests.h"

#include "common/loosevalue.h"
#include "common/paths.h"
#include "common/sessionstate.h"

namespace orv::request {

FormRequest gapSheetList(const SessionState& session, const QString& yeargroup, int examboard,
                         bool filterschool)
{
    return {path::gapSheetList,
            {{"analysisyeargroup", yeargroup},
             {"schoolid", session.schoolid},
             {"analysisexamboard", QString::number(examboard)},
             {"filterschool", filterschool ? "1" : "0"},
             {"userid", session.userid}}};
}

// The sheet's id is called gapnumber here but gapid in saveGapSheet(), and the student's id is
// idvalue here but chosenid there.
FormRequest gapSheet(const SessionState& session, double gapid,
                     const std::optional<GapStudent>& student)
{
    const FormField schoolid{"schoolid", session.schoolid};
    const FormField userid{"userid", session.userid};
    const FormField gapnumber{"gapnumber", numberText(gapid)};
    if (!student)
        return {path::ownGapSheet, {schoolid, gapnumber, userid}};
    return {path::studentGapSheet,
            {schoolid, userid, {"idvalue", numberText(student->chosenstudent)}, gapnumber}};
}

FormRequest saveGapSheet(const SessionState& session, double gapid,
                         const std::optional<GapStudent>& student, const GapOutcomes& gapoutcome)
{
    const FormField schoolid{"schoolid", session.schoolid};
    const FormField userid{"userid", session.userid};
    const FormField sheet{"gapid", numberText(gapid)};
    // Starts as a save of the user's own sheet. A given student replaces path and fields as a
    // whole, so the outcomes must be appended after that choice.
    FormRequest save{path::saveOwnGapSheet, {schoolid, sheet, userid}};
    if (student) {
        save = {path::saveStudentGapSheet,
                {schoolid,
                 userid,
                 sheet,
                 {"chosenid", numberText(student->chosenstudent)},
                 {"chosenname", student->chosenstudentname},
                 {"yeargroup", student->yeargroup},
                 {"classname", student->classname}}};
    }
    // Field names count from 1: gapoutcome[0] is sent as gapoutcome1 and the last, gapoutcome[63],
    // as gapoutcome64. All 64 go out, however few questions the sheet has.
    for (std::size_t k = 0; k < gapoutcome.size(); ++k)
        save.fields.append({"gapoutcome" + QString::number(k + 1), numberText(gapoutcome[k])});
    return save;
}

FormRequest gapTemplateList(const SessionState& session)
{
    return {path::gapTemplateList, {{"schoolid", session.schoolid}, {"userid", session.userid}}};
}

FormRequest deleteGapTemplate(const SessionState& session, double gapid)
{
    return {
        path::deleteGapTemplate,
        {{"schoolid", session.schoolid}, {"userid", session.userid}, {"gapid", numberText(gapid)}}};
}

FormRequest replaceGapTemplate(const SessionState& session, const GapTemplateFile& file)
{
    FormRequest replace{path::replaceGapTemplate,
                        {{"schoolid", session.schoolid},
                         {"userid", session.userid},
                         {"gapname", file.gapname},
                         {"gapyeargroup", file.gapyeargroup},
                         {"gapexamboard", QString::number(file.gapexamboard)},
                         {"gapid", numberText(file.gapid)}}};
    // Names and lines are paired by index, so lines[0] goes out as questionnumbers and lines[3] as
    // FF1. The array takes its size from questionFields, which keeps the index in range for both.
    for (std::size_t line = 0; line < file.lines.size(); ++line)
        replace.fields.append({templateline::questionFields[line], file.lines[line]});
    return replace;
}

} // namespace orv::request

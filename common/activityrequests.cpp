/*
 * Builds the post that saves one marked answer: the session's ids, the answer's kind and document,
 * then the mark and the session's security code.
 */
#include "common/activityrequests.h"

#include "common/paths.h"
#include "common/sessionstate.h"

namespace orv::request {

FormRequest saveActivity(const SessionState& session, const ActivityResult& result)
{
    FormFields fields{{"userid", session.userid},
                      {"schoolid", session.schoolid},
                      {"questiontosave", QString::number(number(result.kind))},
                      {"jsonfeed", result.jsonfeed}};
    // This asks only whether a value is held, so a held false is still sent, as "0".
    if (result.scoretosend)
        fields.append(FormField{"scoretosend", *result.scoretosend ? "1" : "0"});

    const FormFields mark{{"activitynum", result.activitynum},
                          {"scoring", QString::number(result.scoring)}};
    const FormFields token{{"token123", session.securitycode.text()}};
    // encodeForm() keeps this order: Sequencing ends in token123, activitynum, scoring, and the
    // other kinds in activitynum, scoring, token123.
    fields += result.kind == ActivityKind::Sequencing ? token + mark : mark + token;
    return {path::saveActivity, fields};
}

} // namespace orv::request

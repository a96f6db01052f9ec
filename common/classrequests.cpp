/*
 * Builds the posts about classes, students and staff jobs, each from the session's school and user
 * ids plus what the caller passes in. The functions keep no state and send nothing: they return a
 * path with its ordered fields, which encodeForm() can turn into a body. Values go in as given,
 * empty ones too. Field names are not uniform across the posts, so one name can stand for
 * different people.
 */
#include "common/classrequests.h"

#include "common/paths.h"
#include "common/sessionstate.h"

namespace orv::request {

FormRequest classList(const SessionState& session, const QString& yeargroup)
{
    return {path::classList,
            {{"schoolid", session.schoolid}, {"userid", session.userid}, {"yeargroup", yeargroup}}};
}

FormRequest studentRegister(const SessionState& session, const QString& yeargroup,
                            const QString& classname)
{
    return {path::studentRegister,
            {{"schoolid", session.schoolid},
             {"userid", session.userid},
             {"yeargroup", yeargroup},
             {"classname", classname}}};
}

// The school's id travels as schoolname here and in staffScoreboard(), while the other posts call
// it schoolid.
FormRequest studentScoreboard(const SessionState& session)
{
    return {path::studentScoreboard,
            {{"schoolname", session.schoolid}, {"userid", session.userid}}};
}

FormRequest staffScoreboard(const SessionState& session, const QString& yeargroup,
                            const QString& classname)
{
    return {path::staffScoreboard,
            {{"schoolname", session.schoolid},
             {"userid", session.userid},
             {"yeargroup", yeargroup},
             {"classname", classname}}};
}

// Two users are named: myuserid is the one signed in and userid is the student. In posts about no
// single student, such as classList(), userid is the signed-in user instead.
FormRequest createStudent(const SessionState& session, const StudentDetails& student)
{
    return {path::createStudent,
            {{"schoolid", session.schoolid},
             {"myuserid", session.userid},
             {"userid", student.userid},
             {"classname", student.classname},
             {"email", student.email},
             {"adminnumber", student.adminnumber},
             {"yeargroup", student.yeargroup}}};
}

// No parameter narrows the search: searchname is always the word EMPTY.
FormRequest searchStudents(const SessionState& session)
{
    return {path::searchStudents,
            {{"schoolid", session.schoolid}, {"userid", session.userid}, {"searchname", "EMPTY"}}};
}

// Beyond the fields of createStudent(), this sends the record id of the existing account as
// idvalue, and the password under the name passwordid.
FormRequest saveStudent(const SessionState& session, const StudentDetails& student,
                        const StudentEdit& edit)
{
    return {path::saveStudent,
            {{"schoolid", session.schoolid},
             {"myuserid", session.userid},
             {"school", edit.school},
             {"userid", student.userid},
             {"passwordid", edit.password},
             {"classname", student.classname},
             {"email", student.email},
             {"adminnumber", student.adminnumber},
             {"idvalue", edit.idvalue},
             {"yeargroup", student.yeargroup},
             {"currentscore", edit.currentscore},
             {"totalscore", edit.totalscore}}};
}

// The post carries no password. It names the student by both userid and record id, so the caller
// needs the idvalue of an existing account.
FormRequest resetPassword(const SessionState& session, const StudentDetails& student,
                          const QString& idvalue)
{
    return {path::resetPassword,
            {{"schoolid", session.schoolid},
             {"myuserid", session.userid},
             {"userid", student.userid},
             {"idvalue", idvalue},
             {"yeargroup", student.yeargroup}}};
}

FormRequest saveTextOptions(const SessionState& session, const QString& jsonfeed)
{
    return {path::saveTextOptions,
            {{"userid", session.userid}, {"schoolid", session.schoolid}, {"jsonfeed", jsonfeed}}};
}

// Both passwords go in unchanged, so the caller must have scrambled them already.
FormRequest adminJob(const SessionState& session, const QString& staffpass,
                     const QString& authenticpass, int adminfunction)
{
    return {path::adminJob,
            {{"schoolid", session.schoolid},
             {"userid", session.userid},
             {"staffpass", staffpass},
             {"authenticpass", authenticpass},
             {"adminfunction", QString::number(adminfunction)}}};
}

} // namespace orv::request

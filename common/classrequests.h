#pragma once

#include "common/form.h"

namespace orv {

struct SessionState;

/// What the staff's forms say about a student, as typed.
struct StudentDetails
{
    QString userid;
    QString classname;
    QString email;
    QString adminnumber;
    QString yeargroup;
};

/// What only the form of an existing student has.
struct StudentEdit
{
    QString idvalue; ///< the account's record id
    QString school;
    QString password;
    QString currentscore;
    QString totalscore;
};

} // namespace orv

/// The posts about a school's classes and students.
namespace orv::request {

[[nodiscard]] FormRequest classList(const SessionState& session, const QString& yeargroup);
[[nodiscard]] FormRequest studentRegister(const SessionState& session, const QString& yeargroup,
                                          const QString& classname);

[[nodiscard]] FormRequest studentScoreboard(const SessionState& session);
[[nodiscard]] FormRequest staffScoreboard(const SessionState& session, const QString& yeargroup,
                                          const QString& classname);

[[nodiscard]] FormRequest createStudent(const SessionState& session, const StudentDetails& student);
/// Asks for all of the school's students.
[[nodiscard]] FormRequest searchStudents(const SessionState& session);
[[nodiscard]] FormRequest saveStudent(const SessionState& session, const StudentDetails& student,
                                      const StudentEdit& edit);
[[nodiscard]] FormRequest resetPassword(const SessionState& session, const StudentDetails& student,
                                        const QString& idvalue);

[[nodiscard]] FormRequest saveTextOptions(const SessionState& session, const QString& jsonfeed);
/// Both passwords come scrambled.
[[nodiscard]] FormRequest adminJob(const SessionState& session, const QString& staffpass,
                                   const QString& authenticpass, int adminfunction);

} // namespace orv::request

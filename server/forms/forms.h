#pragma once

#include "common/loosevalue.h"
#include "server/call.h"
#include "server/storage/schools.h"

/// The handlers of the app's form posts, each named as its path is. A handler returns the value of
/// the reply's one field, or throws a `Refusal`.
namespace orv::server::forms {

// signin.cpp
[[nodiscard]] QString signIn(Call& call);
[[nodiscard]] QString centralAccountSignIn(Call& call);
[[nodiscard]] QString noAccountSignIn(Call& call);
/// The sign-in reply that says no.
[[nodiscard]] QString signInRefusal(const QString& status);

// account.cpp
[[nodiscard]] QString notice(Call& call);
[[nodiscard]] QString forgottenPassword(Call& call);
[[nodiscard]] QString saveProfile(Call& call);

// activitysave.cpp
[[nodiscard]] QString saveActivity(Call& call);

// classes.cpp
[[nodiscard]] QString classList(Call& call);
[[nodiscard]] QString studentRegister(Call& call);
[[nodiscard]] QString studentScoreboard(Call& call);
[[nodiscard]] QString staffScoreboard(Call& call);

// students.cpp
[[nodiscard]] QString createStudent(Call& call);
[[nodiscard]] QString searchStudents(Call& call);
[[nodiscard]] QString saveStudent(Call& call);
[[nodiscard]] QString resetPassword(Call& call);

// school.cpp
[[nodiscard]] QString saveTextOptions(Call& call);
[[nodiscard]] QString adminJob(Call& call);
/// The seven members that carry a school's available lists in a reply.
[[nodiscard]] std::vector<LooseValue::Member> availableLists(const RecordSets& switchedOn);

// homework.cpp
[[nodiscard]] QString setHomework(Call& call);
/// What clearHomework() would withdraw from the same students, for the teacher to confirm.
[[nodiscard]] QString lastSetHomework(Call& call);
[[nodiscard]] QString clearHomework(Call& call);
/// The signed-in student's task lists as they stand, as the sign-in reply gives them.
[[nodiscard]] QString currentHomework(Call& call);
/// The members `homework` and `homeworkall` of a reply.
[[nodiscard]] std::vector<LooseValue::Member> homeworkLists(Sql& sql, Id student);

// gapsheets.cpp
[[nodiscard]] QString gapSheetList(Call& call);
[[nodiscard]] QString ownGapSheet(Call& call);
[[nodiscard]] QString studentGapSheet(Call& call);
[[nodiscard]] QString saveOwnGapSheet(Call& call);
[[nodiscard]] QString saveStudentGapSheet(Call& call);
[[nodiscard]] QString gapTemplateList(Call& call);
[[nodiscard]] QString deleteGapTemplate(Call& call);
[[nodiscard]] QString replaceGapTemplate(Call& call);

// exportmail.cpp
[[nodiscard]] QString emailExport(Call& call);

inline constexpr char done[] = "true";
/// Stands for an empty list or text, since the app skips a member that is really empty.
inline constexpr char none[] = "2000";
inline constexpr char notRecognised[] = "Login details not recognised.";
inline constexpr char otherSettings[] =
    "This device's settings do not match the server. Please ask "
    "your school for the current settings file.";
inline constexpr char tooManyAttempts[] =
    "Too many wrong passwords. Please wait a few minutes and try again.";
inline constexpr char serverBusy[] =
    "The server has too many sign-ins to check just now. Please try again in a moment.";
inline constexpr char tooManySignIns[] =
    "Too many sign-ins from this device. Please wait a minute and try again.";

/// The JSON text of an array with one object for each of `items`.
template <typename Items, typename Describe>
[[nodiscard]] QString jsonList(const Items& items, Describe members)
{
    std::vector<LooseValue> objects;
    objects.reserve(std::size(items));
    for (const auto& item : items)
        objects.push_back(LooseValue::object(members(item)));
    return LooseValue::array(objects).toJson();
}

using Members = std::vector<LooseValue::Member>;

/// A value inside a JSON field that must be a text or a number. Any other type refuses the whole
/// request, rather than being read as empty.
[[nodiscard]] inline QString textOf(const LooseValue& value)
{
    require(value.isText() || value.isNumber(), "A value in a JSON field is of the wrong type.");
    return value.text();
}

/// The elements of a field that holds a JSON array.
[[nodiscard]] inline std::vector<LooseValue> jsonElements(const Call& call, const QByteArray& key)
{
    const LooseValue list = LooseValue::parse(call.fields.raw(key));
    require(list.isArray(), "A field that should hold a JSON array does not.");
    return list.elements();
}

} // namespace orv::server::forms

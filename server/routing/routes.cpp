/*
 * Holds the tables that tie each path to who may use it and to the function that answers it. The
 * router looks a path up here, has the gate check the entry's access, and only then calls the
 * handler. Form entries also say which field carries the reply and what text stands for a refusal.
 * Both tables are static, so the spans handed out stay valid after the functions return.
 */
#include "server/routing/routes.h"

#include "common/paths.h"
#include "server/forms/forms.h"
#include "server/render/pages.h"

namespace orv::server {

// An entry with four values keeps the default refusal, "false". A fifth value replaces it where
// the app expects something else, such as the JSON of `saveTextOptions` or a sentence to show the
// user.
std::span<const FormRoute> formRoutes()
{
    using enum Audience;
    // The choice of field matters beyond its name: the router adds reply details, and the field
    // and reason of a refusal, only where it is "success". A form that must explain its refusals
    // field by field therefore cannot use "var1".
    constexpr const char* var1 = "var1";
    // The caller's own id comes in `myuserid` on these paths, so the gate must read that field, or
    // it would take the student for the caller.
    constexpr const char* success = "success";
    // In the forms about a student, `userid` is that student's.
    constexpr Access staffAsMyUserid{Staff, "myuserid"};
    // Shared by the three sign-in paths, so whatever a handler throws there, the app is sent this
    // one text. It is static because the table below copies it only once, on the first call.
    static const QString noSignIn = forms::signInRefusal(forms::notRecognised);

    // clang-format off
    static const FormRoute routes[]{
        {path::notice,               {Anyone},   forms::notice,               var1, "No message"},
        {path::signIn,               {Anyone},   forms::signIn,               var1, noSignIn},
        {path::centralAccountSignIn, {Anyone},   forms::centralAccountSignIn, var1, noSignIn},
        {path::noAccountSignIn,      {Anyone},   forms::noAccountSignIn,      var1, noSignIn},
        {path::forgottenPassword,    {Anyone},   forms::forgottenPassword,    var1,
         "The email could not be sent. Please try again later."},
        {path::saveProfile,          {Students}, forms::saveProfile,          success},
        {path::emailExport,          {SignedIn}, forms::emailExport,          success},
        {path::saveActivity,         {SignedIn}, forms::saveActivity,         success},

        {path::studentScoreboard, {Students, "userid", "schoolname"}, forms::studentScoreboard, var1},
        {path::staffScoreboard,   {Staff, "userid", "schoolname"},    forms::staffScoreboard,   var1},
        {path::classList,         {Staff},         forms::classList,       var1},
        {path::studentRegister,   {Staff},         forms::studentRegister, var1},
        {path::searchStudents,    {Staff},         forms::searchStudents,  success},
        {path::createStudent,     staffAsMyUserid, forms::createStudent,   success},
        {path::saveStudent,       staffAsMyUserid, forms::saveStudent,     success},
        {path::resetPassword,     staffAsMyUserid, forms::resetPassword,   success},
        {path::saveTextOptions,   {Staff},         forms::saveTextOptions, var1, R"({"status":"false"})"},
        {path::adminJob,          {Staff},         forms::adminJob,        var1,
         "The job could not be run. Please log out, sign in and try again."},

        {path::setHomework,     {Staff}, forms::setHomework,     var1},
        {path::lastSetHomework, {Staff}, forms::lastSetHomework, var1},
        {path::clearHomework,   {Staff}, forms::clearHomework,   var1},
        {path::currentHomework, {Students}, forms::currentHomework, var1},

        {path::gapSheetList,        {SignedIn}, forms::gapSheetList,        var1},
        // The app would take "false" for JSON, and open a sheet without rows.
        {path::ownGapSheet,         {Students}, forms::ownGapSheet,         var1, "refused"},
        {path::studentGapSheet,     {Staff},    forms::studentGapSheet,     var1, "refused"},
        {path::saveOwnGapSheet,     {Students}, forms::saveOwnGapSheet,     success},
        {path::saveStudentGapSheet, {Staff},    forms::saveStudentGapSheet, success},
        {path::gapTemplateList,     {Staff},    forms::gapTemplateList,     var1},
        {path::deleteGapTemplate,   {Staff},    forms::deleteGapTemplate,   success},
        {path::replaceGapTemplate,  {Staff},    forms::replaceGapTemplate,  success},
    };
    // clang-format on
    return routes;
}

std::span<const PageRoute> pageRoutes()
{
    // This table can be built at compile time, as its entries hold no `QString`, unlike those of
    // the forms.
    static constexpr PageRoute routes[]{
        {page::privacy, {Audience::Anyone}, pages::privacy},
        {page::picture, {Audience::SignedIn}, pages::picture},
    };
    return routes;
}

} // namespace orv::server

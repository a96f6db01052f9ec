/*
 * Names the server's scripts in two groups, orv::path for form posts and orv::page for the web
 * view. Each constant is a path from the server's root, without a host, so whoever uses it has to
 * supply that. The texts have to match the server's own names letter for letter, uneven spelling
 * and numbering included. Being inline constexpr, they can be included in many sources and still
 * be one object each.
 */
#pragma once

/// Where the app server answers form posts.
namespace orv::path {

// Accounts
inline constexpr char signIn[] = "/ORV2/ORVENloginsecurecentral.php";
// The two variants below extend the name of the ordinary sign-in script, so the three differ only
// in their endings.
inline constexpr char centralAccountSignIn[] = "/ORV2/ORVENloginsecurecentralHaveAccount.php";
inline constexpr char noAccountSignIn[] = "/ORV2/ORVENloginsecurecentralNoAccount.php";
inline constexpr char notice[] = "/ORV2/ORVENSloginnoticemessage.php";
inline constexpr char forgottenPassword[] = "/ORV2/ORVENforgottenemailsecure.php";
inline constexpr char saveProfile[] = "/ORV2/ORVENeditprofilesecurecentral.php";
// This one lies at the root, not under /ORV2/ like the other form posts.
inline constexpr char emailExport[] = "/ORVENemailittome.php";

// Activities
inline constexpr char saveActivity[] = "/ORV2/ORVENsavesecure3.php";

// Classes
inline constexpr char classList[] = "/ORV2/ORVENgrouplistcentral.php";
inline constexpr char studentRegister[] = "/ORV2/ORVENstudentregistercentral.php";
inline constexpr char studentScoreboard[] = "/ORV2/ORVENscoreboardcentral.php";
inline constexpr char staffScoreboard[] = "/ORV2/ORVENstaffscoreboardcentral.php";
inline constexpr char createStudent[] = "/ORV2/ORVENcreatenewcentral.php";
inline constexpr char searchStudents[] = "/ORV2/ORVENeditsearchcentral.php";
inline constexpr char saveStudent[] = "/ORV2/ORVENeditsearchsavecentral.php";
inline constexpr char resetPassword[] = "/ORV2/ORVENcreatenewpasswordandsave.php";
inline constexpr char saveTextOptions[] = "/ORV2/ORVENSsavetextselection.php";
// The prefix here is ORV, not ORVEN; a search for the longer prefix misses it.
inline constexpr char adminJob[] = "/ORV2/ORVadmincontrol.php";

// Homework
inline constexpr char setHomework[] = "/ORV2/ORVENsethomework.php";
inline constexpr char clearHomework[] = "/ORV2/ORVENclearsethomework.php";
inline constexpr char lastSetHomework[] = "/ORV2/ORVENlastsethomework.php";
inline constexpr char currentHomework[] = "/ORV2/ORVENcurrenthomework.php";

// Gap analysis
inline constexpr char gapSheetList[] = "/ORV2/ORVENgapdetail3secure.php";
inline constexpr char ownGapSheet[] = "/ORV2/ORVENgrabgap2secure.php";
// Differs from ownGapSheet only by the final 2. Mixing them up still gives a well-formed path, so
// the compiler cannot catch it.
inline constexpr char studentGapSheet[] = "/ORV2/ORVENgrabgap2secure2.php";
inline constexpr char saveOwnGapSheet[] = "/ORV2/ORVENgapstudentsavesecure.php";
// The final 2 again marks the student variant, as it does for reading a sheet.
inline constexpr char saveStudentGapSheet[] = "/ORV2/ORVENgapstudentsavesecure2.php";
inline constexpr char gapTemplateList[] = "/ORV2/ORVENgapedit.php";
inline constexpr char deleteGapTemplate[] = "/ORV2/ORVENgapdeletetemplate.php";
// Shares the stem ORVENgapedit with gapTemplateList and with gapTemplateCsv in orv::page; only the
// ending tells them apart.
inline constexpr char replaceGapTemplate[] = "/ORV2/ORVENgapeditserver.php";

} // namespace orv::path

/// Where the app server shows pages for the web view.
namespace orv::page {

// Also at the root, and with a capital P only at the start. Case counts on many servers.
inline constexpr char privacy[] = "/Privacypolicy.php";
inline constexpr char picture[] = "/ORV2/ORVENserveimage.php";

// Classes
inline constexpr char passwords[] = "/ORV2/ORVENonscreenanalysiscentral.php";
inline constexpr char classAnalysis[] = "/ORV2/ORVENclassanalysisbcentral.php";
inline constexpr char classUsage[] = "/ORV2/ORVENclassanalysisusagedata.php";
// Another name with the shorter ORV prefix.
inline constexpr char leagueTable[] = "/ORV2/ORVleaguetable.php";
inline constexpr char classPdf[] = "/ORV2/ORVENexporttopdfcentral.php";
inline constexpr char classCsv[] = "/ORV2/ORVENexporttocsvcentral.php";

// Homework
inline constexpr char lastTaskResults[] = "/ORV2/ORVENhomeworkresults.php";
inline constexpr char allTaskResults[] = "/ORV2/ORVENhomeworkresultsall.php";
// Extends the name of allTaskResults, which itself extends that of lastTaskResults, so a cut-off
// name may still point to another page.
inline constexpr char ownTaskResults[] = "/ORV2/ORVENhomeworkresultsallindividual.php";

// Gap analysis
inline constexpr char ownGapPdf[] = "/ORV2/ORVENexportgapanalysispdf2.php";
inline constexpr char classGapPdf[] = "/ORV2/ORVENexportgapanalysispdfcentral.php";
inline constexpr char classGapCsv[] = "/ORV2/ORVENexportgapanalysiscsvcentral.php";
inline constexpr char classGapSheet[] = "/ORV2/ORVENgapanalysiswebviewcentral.php";
inline constexpr char gapUsage[] = "/ORV2/ORVENgapanalysisusagedata.php";
inline constexpr char gapTemplateCsv[] = "/ORV2/ORVENgapeditcsv.php";

} // namespace orv::page

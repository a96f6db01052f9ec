#include "tests/server/everypath.h"

#include "common/rollingtoken.h"

namespace orv::server {

QList<Case> everyPath(const TestServer& server, const User& caller)
{
    const QString ben = QString::number(server.ben.id);
    const QString sheet = QString::number(server.sheet.id);
    const QString password = server.services.scrambler.scramble(testPassword);
    const FormFields group{{"yeargroup", "10"},
                           {"chosenyeargroup", "10"},
                           {"classname", "10A"},
                           {"topic", "Passwords"}};
    const FormFields gap = withOutcomes(group
                                            + FormFields{{"gapanalysisnumber", sheet},
                                                         {"gapnumber", sheet},
                                                         {"gapid", sheet},
                                                         {"idvalue", ben},
                                                         {"chosenid", ben}},
                                        {1, 2});
    const FormFields student = group + FormFields{{"userid", "BEN"},          {"email", ""},
                                                  {"adminnumber", "1"},       {"idvalue", ben},
                                                  {"passwordid", "NEWPASS1"}, {"currentscore", "1"},
                                                  {"totalscore", "2"}};
    const FormFields task{{"homeworkarray", R"([{"activity":"Matching","id":"1"}])"},
                          {"studentarray", '[' + ben + ']'}};
    const FormFields replacement{{"gapid", sheet},          {"gapname", "N"},
                                 {"gapyeargroup", "10"},    {"gapexamboard", "1"},
                                 {"questionnumbers", ",1"}, {"questionobjectives", ",<script>"},
                                 {"questionmarks", ",2"},   {"FF1", ""},
                                 {"FF1answers", ""},        {"FF2", ""},
                                 {"FF2answers", ""},        {"weblinks", ""}};
    const QByteArray var1 = "var1=false";
    const QByteArray success = "success=false";

    return {
        {page::picture, Both, {{"image", "47"}}},
        {page::passwords, Staff, group},
        {page::classAnalysis, Staff, group + FormFields{{"activity", "8"}, {"chosenbook", "ALL"}}},
        {page::classUsage, Staff, group},
        {page::leagueTable, Staff, group},
        {page::classPdf, Staff, group},
        {page::classCsv, Staff, group},
        {page::lastTaskResults, Staff, group},
        {page::allTaskResults, Staff, group},
        {page::ownTaskResults, Student, {}},
        {page::gapUsage, Staff, group},
        {page::ownGapPdf, Student, gap, {}, true},
        {page::classGapPdf, Staff, gap, {}, true},
        {page::classGapCsv, Staff, gap, {}, true},
        {page::classGapSheet, Staff, gap, {}, true},
        {page::gapTemplateCsv, Staff, gap, {}, true},
        {path::emailExport, Both, {{"emailaddress", "a@b.example"}}, success, true},
        {path::saveProfile, Student, {{"emailaddress", ""}, {"newpassword", password}}, success},
        {path::saveActivity,
         Both,
         {{"questiontosave", "2"},
          {"jsonfeed", R"([{"topic":"T","data":[{"statement":"S","score":1}]}])"},
          {"activitynum", "1"},
          {"scoring", "1"},
          {"token123", RollingToken(caller.token, caller.seed).text()}},
         success},
        {path::classList, Staff, group, var1},
        {path::studentRegister, Staff, group, var1},
        {path::studentScoreboard, Student, {}, var1},
        {path::staffScoreboard, Staff, group, var1},
        {path::createStudent, Staff,
         group + FormFields{{"userid", "NEW"}, {"email", ""}, {"adminnumber", "1"}}, success},
        {path::searchStudents, Staff, {{"searchname", "EMPTY"}}, success},
        {path::saveStudent, Staff, student, success, true},
        {path::resetPassword, Staff, student, success, true},
        {path::saveTextOptions,
         Staff,
         {{"jsonfeed", R"([{"t":"1","a":"Matching"}])"}},
         "var1=%7B%22status%22%3A%22false%22%7D"},
        {path::adminJob,
         Staff,
         {{"staffpass", password}, {"authenticpass", password}, {"adminfunction", "2"}},
         "var1=The%20job%20could%20not"},
        {path::setHomework, Staff, task, var1, true},
        {path::lastSetHomework, Staff, task, var1, true},
        {path::clearHomework, Staff, task, var1, true},
        {path::currentHomework, Student, {}, var1},
        {path::gapSheetList,
         Both,
         {{"analysisyeargroup", "10"}, {"analysisexamboard", "2"}, {"filterschool", "0"}},
         var1},
        {path::ownGapSheet, Student, gap, "var1=refused", true},
        {path::studentGapSheet, Staff, gap, "var1=refused", true},
        {path::saveOwnGapSheet, Student, gap, success, true},
        {path::saveStudentGapSheet, Staff, gap, success, true},
        {path::gapTemplateList, Staff, {}, var1},
        {path::replaceGapTemplate, Staff, replacement, success, true},
        {path::deleteGapTemplate, Staff, gap, success, true},
    };
}

} // namespace orv::server

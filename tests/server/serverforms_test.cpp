/*
 * Puts a TestServer through its forms, JSON requests and pages, and checks the replies together
 * with what ends up stored. A test starts from a server of its own, whose ready-made users (a
 * teacher, the students ann, ben and cat, and a pair from another school) make the requests. The
 * three helpers send the teacher's common requests, and a search by the teacher has an effect too:
 * a later edit is compared with what that search showed. Within a test the steps build on one
 * another, so their order matters. Time passes only where a test moves server.now, and
 * server.dump() taken before and after a refusal shows that nothing was written.
 */
#include "tests/server/testserver.h"

#include "bank/bankrecord.h"
#include "server/calendar.h"
#include "server/storage/accounts.h"
#include "server/storage/markbook.h"

#include <QTest>

using namespace orv;
using namespace orv::server;

namespace {

// Gives back the new student's password when the form is accepted, which the caller needs for
// signing in, and "false" when it is refused. `year` may be a year group such as "3" or a leaving
// year such as "2027".
QString create(TestServer& server, const QString& name, const QString& year,
               const QString& classname = "X")
{
    return server.post(server.teacher, path::createStudent,
                       {{"userid", name},
                        {"classname", classname},
                        {"email", ""},
                        {"adminnumber", "7"},
                        {"yeargroup", year}});
}

// Sends the whole form, as a teacher's page would, so an edit carries more than its arguments: a
// blank email, year 10, and always 5 current and 50 total points. Those values are stored too,
// unless they equal what the teacher's last search showed. The default password is the one that
// the students start with, so leaving it out means no change of password.
QString edit(TestServer& server, const User& student, const QString& name, const QString& classname,
             const QString& password = testPassword)
{
    return server.post(server.teacher, path::saveStudent,
                       {{"idvalue", QString::number(student.id)},
                        {"userid", name},
                        {"passwordid", password},
                        {"classname", classname},
                        {"email", ""},
                        {"adminnumber", "7"},
                        {"yeargroup", "10"},
                        {"currentscore", "5"},
                        {"totalscore", "50"}});
}

// Searching for "EMPTY" lists all the students of that teacher's school, and their values come
// back in one string with a space between, such as "ANN BEN". The search also renews what the
// server takes this teacher to have seen, which decides how the next edit is read.
QString listed(TestServer& server, const User& teacher, const QString& member)
{
    return column(server.ask(teacher, path::searchStudents, {{"searchname", "EMPTY"}}), member);
}

} // namespace

// Qt Test runs the private slots in order, and one whose name ends in _data fills the table of
// rows for the slot that shares its name. No server is kept in a member, so a test can delete
// accounts or move the clock without touching the next one.
class ServerFormsTest : public QObject
{
    Q_OBJECT

private slots:
    // A leaving year is the summer in which Year 11 ends. For 2027 the school year that ends in
    // 2025 gives 11 - (2027 - 2025) = 9, and the one that ends in 2026 gives 10.
    void aNewStudentSignsInAndMovesUpInSeptember()
    {
        TestServer server;
        const QString password = create(server, "DAN", "2027");
        QCOMPARE(server.signIn("DAN", password)["year"].text(), "9");
        QCOMPARE(server.signIn("EVE", create(server, "EVE", "3"))["year"].text(), "3");
        // All four forms are sent while the list is built, before the first comparison. Their
        // faults are a name already taken, a year group above the range, the class name that
        // stands for a whole year, and a name with a quote and spaces in it.
        for (const QString& refused :
             {create(server, "DAN", "2027"), create(server, "FAY", "14"),
              create(server, "FAY", "2027", "ALL"), create(server, "F' OR 1", "2027")}) {
            QCOMPARE(refused, "false");
        }

        // The last day of the old school year and the first of the new one, so an error of one day
        // in the change of year shows up. The account itself is not written to in between; the
        // year is worked out at sign-in.
        server.now.setDate({2025, 8, 31});
        QCOMPARE(server.signIn("DAN", password)["year"].text(), "9");
        server.now.setDate({2025, 9, 1});
        QCOMPARE(server.signIn("DAN", password)["year"].text(), "10");
    }

    // Covers the three ways in which a password changes: the teacher's edit, the teacher's reset
    // and the student's own profile. The first two end the student's sign-ins, while the third
    // spares the one that sent the form.
    void aNewPasswordSignsOutEveryDeviceButTheOneThatChoseIt()
    {
        TestServer server;
        // The profile form carries its password scrambled, unlike the teacher's edit form, which
        // carries it as typed.
        const auto chooseForCat = [&](const char* password) {
            return server.post(server.cat, path::saveProfile,
                               {{"emailaddress", ""},
                                {"newpassword", server.services.scrambler.scramble(password)}});
        };
        // A second sign-in of the same student, standing for another device. Choosing the password
        // that is already stored is no change, so this one must still be let in afterwards.
        const User catElsewhere = server.again(server.cat);
        QCOMPARE(chooseForCat(testPassword), "true");
        QVERIFY(server.ask(catElsewhere, path::studentScoreboard).isArray());

        // Refused because BEN belongs to another student; the next is refused because the id is a
        // teacher's, and this form edits students only.
        QCOMPARE(edit(server, server.ann, "BEN", "10A"), "false");
        QCOMPARE(edit(server, server.teacher, "TEACHER", "10A"), "false");
        // Renames Ann and moves her to another class but sends her stored password, so her sign-in
        // survives and can be used on the next line. The 50 there is the total that edit sends.
        QCOMPARE(edit(server, server.ann, "ANNE", "10B"), "true");
        QCOMPARE(column(server.ask(server.ann, path::studentScoreboard), "totalscore"), "50 0");

        QCOMPARE(edit(server, server.ann, "ANNE", "10B", "OTHERTWO2"), "true");
        // The reply to a reset is the new password itself, which the teacher passes on; the search
        // below must show the same one.
        const QString fresh = server.post(server.teacher, path::resetPassword,
                                          {{"idvalue", QString::number(server.ben.id)}});
        QCOMPARE(chooseForCat("MINETHREE3"), "true");
        // One string checks all three passwords at once, in the order Ann, Ben, Cat. The requests
        // after it use sign-ins made before the changes.
        QCOMPARE(listed(server, server.teacher, "password"), "OTHERTWO2 " + fresh + " MINETHREE3");
        QCOMPARE(server.post(server.ann, path::studentScoreboard), "false");
        QCOMPARE(server.post(server.ben, path::studentScoreboard), "false");
        QVERIFY(server.ask(server.cat, path::studentScoreboard).isArray());
        QCOMPARE(server.post(catElsewhere, path::studentScoreboard), "false");
        // The profile form was sent with a blank address, yet the old one is still there: in that
        // form a blank keeps the address. In a teacher's edit a blank can clear it.
        QCOMPARE(server.signIn("CAT", "MINETHREE3")["email"].text(), "cat@school.example");
    }

    // The rules for passwords apply to a new choice. A password that is already stored and comes
    // back unchanged must not block an edit of something else, here the class.
    void anEditKeepsAPasswordStoredBeforeTheRules()
    {
        TestServer server;
        constexpr char older[] = "OLD+PASS";
        // Written straight to the database, since this has to get in without passing a form's
        // checks. The password is sealed first, because that is how accounts hold it.
        server.services.database.write([&](Sql& sql) {
            Account ben = accounts::student(sql, server.ben.school, server.ben.id);
            ben.password = server.services.vault.seal(older);
            accounts::update(sql, ben);
        });
        const QString reply = server.post(server.teacher, path::saveStudent,
                                          {{"idvalue", QString::number(server.ben.id)},
                                           {"userid", "BEN"},
                                           {"passwordid", older},
                                           {"classname", "10B"},
                                           {"email", ""},
                                           {"adminnumber", "7"},
                                           {"yeargroup", "10"},
                                           {"currentscore", ""},
                                           {"totalscore", ""}});
        QVERIFY2(isAcceptance(reply), qPrintable(reply));
        // Read back from storage and opened with the vault, so this shows that the sealed password
        // still yields the old text, and not merely that the reply was friendly.
        const Account ben = server.services.database.read(
            [&](Sql& sql) { return accounts::student(sql, server.ben.school, server.ben.id); });
        QCOMPARE(ben.classname, "10B");
        QCOMPARE(server.services.vault.open(ben.password), older);
    }

    // A row changes one value, `key`, in a form that is otherwise valid, and `field` is the name
    // that the refusal must give. To add a row, use a key that the form for its path has, or the
    // lookup in the test finds nothing to change.
    void aRefusalNamesTheFieldAtFault_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("field"); ///< empty where the value is accepted
        const auto row = [](const char* name, const char* path, const char* key, const char* value,
                            const char* field) {
            QTest::newRow(name) << QByteArray(path) << key << value << field;
        };
        row("new: two dots", path::createStudent, "email", "a..b@school.org", "email");
        row("new: Year 14", path::createStudent, "yeargroup", "14", "yeargroup");
        // By the same count as for a pupil who leaves in 2027, 11 + (2025 - 2022) = 14, so a
        // leaving year is held to the same range as a year group typed directly.
        row("new: leaving year of Year 14", path::createStudent, "yeargroup", "2022", "yeargroup");
        row("new: taken", path::createStudent, "userid", "BEN", "userid");
        row("new: the whole year", path::createStudent, "classname", "ALL", "classname");
        row("new: admission number", path::createStudent, "adminnumber", "7 7", "adminnumber");
        row("edit: two dots", path::saveStudent, "email", "k..han@school.org", "email");
        row("edit: Year 0", path::saveStudent, "yeargroup", "0", "yeargroup");
        row("edit: too many points", path::saveStudent, "totalscore", "1000000000", "totalscore");
        // Seven characters are too few, and the eight of LONGER12 further down are enough. The two
        // rows together fix the limit from both sides.
        row("edit: short password", path::saveStudent, "passwordid", "SHORT12", "passwordid");
        // A spreadsheet reads a cell that begins with =, +, - or @ as a formula, and passwords
        // listed for a teacher may well end up in one. The rows here and under the profile try
        // each of the four signs in first place.
        row("edit: formula", path::saveStudent, "passwordid", "=SUM(A1)", "passwordid");
        row("edit: formula sign", path::saveStudent, "passwordid", "+ABCDEFGH", "passwordid");
        row("edit: long password", path::saveStudent, "passwordid", "LONGER12", "");
        // Accepted only because it is the password that the account already has; the same holds
        // for the profile's row of this name.
        row("edit: the old short one", path::saveStudent, "passwordid", testPassword, "");
        row("profile: dot before @", path::saveProfile, "emailaddress", "a.jones.@hillside.sch.uk",
            "emailaddress");
        row("profile: short password", path::saveProfile, "newpassword", "1", "newpassword");
        row("profile: formula", path::saveProfile, "newpassword", "@ABCDEFGH", "newpassword");
        row("profile: minus first", path::saveProfile, "newpassword", "-ABCDEFGH", "newpassword");
        row("profile: plus first", path::saveProfile, "newpassword", "+ABCDEFGH", "newpassword");
        row("profile: a bracket", path::saveProfile, "newpassword", "ABCD(EFGH", "newpassword");
        row("profile: the old short one", path::saveProfile, "newpassword", testPassword, "");
        // Holds three of the signs refused at the start, but after the first character, where they
        // do no harm. A check that banned them everywhere would fail here.
        row("profile: symbols inside", path::saveProfile, "newpassword", "A=B-C@D1", "");
    }

    void aRefusalNamesTheFieldAtFault()
    {
        // This local variable shares its name with the namespace `path`. Expressions such as
        // path::saveProfile still work, because a name before :: is looked up among namespaces and
        // types only.
        QFETCH(QByteArray, path);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, field);
        TestServer server;
        const QString ben = QString::number(server.ben.id);
        // Complete forms that would be accepted as they stand, so the single value replaced below
        // is the only possible cause of a refusal.
        std::map<QByteArray, FormFields> forms{
            {path::createStudent,
             {{"userid", "DAN"},
              {"classname", "10A"},
              {"email", ""},
              {"adminnumber", "7"},
              {"yeargroup", "10"}}},
            {path::saveStudent,
             {{"idvalue", ben},
              {"userid", "BEN"},
              {"passwordid", testPassword},
              {"classname", "10A"},
              {"email", ""},
              {"adminnumber", "7"},
              {"yeargroup", "10"},
              {"currentscore", ""},
              {"totalscore", ""}}},
            {path::saveProfile, {{"emailaddress", ""}, {"newpassword", testPassword}}}};
        FormFields& fields = forms[path];
        // The result of find is used without a check, so the key must be in the form chosen by the
        // path.
        std::ranges::find(fields, key, &FormField::name)->value = value;
        // Scrambling comes after the replacement, so that the rows can hold passwords as a person
        // would type them.
        for (FormField& each : fields) {
            if (each.name == u"newpassword")
                each.value = server.services.scrambler.scramble(each.value);
        }

        const QByteArray before = server.dump();
        // Only the profile is a student's own form; the other two are the teacher's.
        const User& user = path == path::saveProfile ? server.ann : server.teacher;
        // Uses send and decodes the body, because the whole refusal is wanted here and not just
        // its first value.
        const FormFields reply = decodeForm(
            server.send(HttpRequest::Method::Post, path, TestServer::from(user, path, fields))
                .body);
        // value(0) yields an empty field if the reply has none, where an index would be out of
        // range.
        if (field.isEmpty()) {
            QVERIFY(isAcceptance(reply.value(0).value));
            return;
        }
        // QCOMPARE leaves the function when it fails, so the indexes below are reached only with
        // three fields present.
        QCOMPARE(reply.size(), 3);
        QCOMPARE(reply[0].value, "false");
        QCOMPARE(reply[1], FormField({"field", field}));
        QVERIFY(reply[2].name == u"reason" && !reply[2].value.isEmpty());
        // A refusal must leave no trace, not even of the fields that were valid.
        QCOMPARE(server.dump(), before);
    }

    // The teacher's form sends every value back, including those that the teacher never touched. A
    // value equal to what the teacher last saw is taken as untouched, and the student's newer one
    // stays; a value that differs is taken as an edit.
    void anEditKeepsWhatTheStudentChangedSinceTheSearch()
    {
        TestServer server;
        // Looks through a new sign-in of the teacher. A search with server.teacher would renew
        // what that sign-in has seen, and the edits that follow would then be read differently.
        const auto annNow = [&] {
            const LooseValue ann = server.ask(server.again(server.teacher), path::searchStudents,
                                              {{"searchname", "ANN"}});
            QStringList values;
            for (const char* member :
                 {"classname", "password", "email", "currentscore", "totalscore"})
                values << column(ann, member);
            return values.join(u' ');
        };
        // Signs Ann in again first, since a reset by the teacher ends her earlier sign-in, and
        // keeps the new one in server.ann for the requests that follow.
        const auto choose = [&](const char* password) {
            server.ann = server.again(server.ann);
            server.post(server.ann, path::saveProfile,
                        {{"emailaddress", "new@home.example"},
                         {"newpassword", server.services.scrambler.scramble(password)}});
        };
        // Sets the starting point that the search on the next line then shows to the teacher:
        // class 10A, the first password, no address, and 5 and 50 points.
        edit(server, server.ann, "ANN", "10A");
        listed(server, server.teacher, "name");
        choose("MINETHREE3");
        // One right answer adds a point to both scores, 5 to 6 and 50 to 51.
        server.save(server.ann, 1, 1);
        // The edit sends the old password, a blank address, 5 and 50, all as the search showed
        // them. Only 10B is new, so only the class changes.
        QCOMPARE(edit(server, server.ann, "ANN", "10B"), "true");
        QCOMPARE(annNow(), "10B MINETHREE3 new@home.example 6 51");
        // Her password was kept, so the edit must not have signed her out either.
        QVERIFY(server.ask(server.ann, path::studentScoreboard).isArray());

        // The teacher learns this password from the reply and not from a search, and it counts as
        // seen all the same. Ann then replaces it, so sending it back below must not undo her
        // choice.
        const QString fresh = server.post(server.teacher, path::resetPassword,
                                          {{"idvalue", QString::number(server.ann.id)}});
        choose("MINEFOUR4");
        QCOMPARE(edit(server, server.ann, "ANN", "10C", fresh), "true");
        QCOMPARE(annNow(), "10C MINEFOUR4 new@home.example 6 51");

        // After a new search, the same values are the teacher's own edits.
        listed(server, server.teacher, "name");
        QCOMPARE(edit(server, server.ann, "ANN", "10C", "SECRET12"), "true");
        // The search has now shown MINEFOUR4, her address, 6 and 51, so everything sent differs
        // and is stored. The two spaces in a row are the address, now blank.
        QCOMPARE(annNow(), "10C SECRET12  5 50");
    }

    // The jobs run from the mildest to the most thorough, as each needs the students that the next
    // one would remove: 2 sets the points to zero, 3 removes the class DELETED, and 4 removes all
    // the students.
    void adminJobsNeedBothPasswordsAndKeepToTheSchool()
    {
        TestServer server;
        // Gives the other school a point, which must still be there after all the jobs.
        server.save(server.otherStudent, 1, 1);
        edit(server, server.cat, "CAT", "DELETED");
        QCOMPARE(
            column(server.ask(server.teacher, path::classList, {{"yeargroup", "10"}}), "classname"),
            "10A");
        // Tried with the most destructive job; the three zeros listed below prove that no student
        // went.
        QVERIFY(server.adminJob(4, "WRONG").contains("not correct"));
        QCOMPARE(server.adminJob(2), "true");
        // Cat had 50 points from the edit above. She is counted here although her class is
        // DELETED: that hides the class from the class list, but not the student from a search.
        QCOMPARE(listed(server, server.teacher, "totalscore"), "0 0 0");
        QCOMPARE(server.adminJob(3), "true");
        QCOMPARE(listed(server, server.teacher, "name"), "ANN BEN");
        QCOMPARE(server.adminJob(4), "true");
        QCOMPARE(server.post(server.teacher, path::searchStudents, {{"searchname", "EMPTY"}}),
                 "[]");
        // Ann's sign-in ends with her account.
        QCOMPARE(server.post(server.ann, path::studentScoreboard), "false");
        QCOMPARE(listed(server, server.otherTeacher, "totalscore"), "1");
    }

    // Rows with a blank title are dropped, so of the three sent only the one for "Sort it" is
    // left, and "matching" is an empty list.
    void textOptionsReachTheNextSignIn()
    {
        TestServer server;
        const LooseValue reply = server.ask(
            server.teacher, path::saveTextOptions,
            {{"jsonfeed",
              R"([{"to":"Urban","t":"","a":""},{"t":"","a":"Matching"},{"t":"12","a":"Sort it"}])"}});
        QCOMPARE(reply["status"].text(), "true");
        // The teacher's reply and a student's next sign-in must carry the same lists.
        for (const LooseValue& lists : {reply, server.signIn("ANN")}) {
            QCOMPARE(lists["sortit"].text(), R"([{"title":"12"}])");
            QCOMPARE(lists["matching"].text(), "[]");
        }
    }

    // The faulty entry follows a valid one in most rows, so that a server which stored entries as
    // it read them would leave the first behind and be caught by the comparison of the dumps.
    void aValueOfTheWrongTypeRefusesTheWholeRequest_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("json");
        // Puts the given entry in place of %1, after a valid one.
        const auto options = [](const char* name, const char* rows) {
            QTest::newRow(name) << QByteArray(path::saveTextOptions) << "jsonfeed"
                                << QString(R"([{"t":"12","a":"Sort it"},%1])").arg(rows);
        };
        options("record a list", R"({"t":[1],"a":"Sort it"})");
        options("record an object", R"({"t":{},"a":"Sort it"})");
        options("record null", R"({"t":null,"a":"Sort it"})");
        options("record a truth", R"({"t":true,"a":"Sort it"})");
        options("kind a list", R"({"t":"13","a":["Sort it"]})");
        options("row a number", "7");
        QTest::newRow("homework id a list")
            << QByteArray(path::setHomework) << "homeworkarray"
            << R"([{"activity":"Matching","id":"9"},{"activity":"Matching","id":[9]}])";
        QTest::newRow("homework kind an object") << QByteArray(path::setHomework) << "homeworkarray"
                                                 << R"([{"activity":{"a":"Matching"},"id":"9"}])";
        // The student's device could open no such record.
        QTest::newRow("homework record not in the bank")
            << QByteArray(path::setHomework) << "homeworkarray"
            << R"([{"activity":"Matching","id":"9"},{"activity":"Matching","id":"99999"}])";
    }

    void aValueOfTheWrongTypeRefusesTheWholeRequest()
    {
        QFETCH(QByteArray, path);
        QFETCH(QString, key);
        QFETCH(QString, json);
        TestServer server;
        const QByteArray before = server.dump();
        const QString students = QString("[%1]").arg(server.ann.id);
        // Sends the fields of both kinds of request whichever path is under test, so one call
        // serves all the rows.
        const QString reply =
            server.post(server.teacher, path,
                        {{key, json}, {"studentarray", students}, {"homeworkarray", json}});
        // A refusal may be the bare word or an object with a status, depending on the path.
        QVERIFY2(reply == "false" || reply == R"({"status":"false"})", qPrintable(reply));
        QCOMPARE(server.dump(), before);
        // Here the homework is valid and the student's id is a list within the list, so the fault
        // lies in the students alone.
        QCOMPARE(server.post(server.teacher, path::setHomework,
                             {{"homeworkarray", R"([{"activity":"Matching","id":"9"}])"},
                              {"studentarray", QString(R"([[%1]])").arg(server.ann.id)}}),
                 "false");
        QCOMPARE(server.dump(), before);
    }

    void aSchoolsAddressIsStoredAndMailedToAsTyped()
    {
        TestServer server;
        // Shows the addresses of the whole school in the order of the students' names, so a wrong
        // address also shows whose it is.
        const auto searched = [&] {
            return column(
                server.ask(server.teacher, path::searchStudents, {{"searchname", "EMPTY"}}),
                "email");
        };
        QVERIFY(server.post(server.teacher, path::createStudent,
                            {{"userid", "DAN"},
                             {"classname", "10A"},
                             {"email", "first.last+homework@school.example"},
                             {"adminnumber", "7"},
                             {"yeargroup", "10"}})
                != "false");
        QCOMPARE(server.post(server.ann, path::saveProfile,
                             {{"emailaddress", "a-jones@st-marys.sch.uk"},
                              {"newpassword", server.services.scrambler.scramble(testPassword)}}),
                 "true");
        QCOMPARE(server.post(server.teacher, path::saveStudent,
                             {{"idvalue", QString::number(server.ben.id)},
                              {"userid", "BEN"},
                              {"passwordid", testPassword},
                              {"classname", "10A"},
                              {"email", "b.o'neill@st-marys.sch.uk"},
                              {"adminnumber", "7"},
                              {"yeargroup", "10"},
                              {"currentscore", ""},
                              {"totalscore", ""}}),
                 "true");
        QCOMPARE(searched(), "a-jones@st-marys.sch.uk b.o'neill@st-marys.sch.uk "
                             "cat@school.example first.last+homework@school.example");
        // A part of the domain may not begin with a hyphen. The sign-in that follows shows that
        // the refused address did not replace the good one.
        QCOMPARE(server.post(server.ann, path::saveProfile,
                             {{"emailaddress", "a@-b.example"},
                              {"newpassword", server.services.scrambler.scramble(testPassword)}}),
                 "false");
        QCOMPARE(server.signIn("ANN")["email"].text(), "a-jones@st-marys.sch.uk");
        // One that an earlier check let through still lets its owner in.
        server.services.database.write([&](Sql& sql) {
            sql.run("UPDATE accounts SET email = 'cat@b..example' WHERE username = 'CAT'");
        });
        QCOMPARE(server.signIn("CAT")["email"].text(), "cat@b..example");

        // Sent without a user, as by somebody who cannot sign in.
        QCOMPARE(server.post(path::forgottenPassword,
                             {{"schoolname", "HILL"}, {"emailaddress", "a-jones@st-marys.sch.uk"}}),
                 "true");
        const QByteArrayList mail = server.takeMail();
        QCOMPARE(mail.size(), 1);
        // The line breaks on both sides make this match the whole header line, so an address that
        // was cut short or altered would not pass.
        QVERIFY(mail[0].contains("\r\nTo: a-jones@st-marys.sch.uk\r\n"));
    }

    void forgottenPasswordsAreMailedWithinEachAddressAndSchoolsAllowance()
    {
        const std::array names{"ann", "ben", "cat", "teacher"};
        // The server takes the request to come from `peer`, and that setting stays until the next
        // call.
        const auto ask = [&](TestServer& server, const QByteArray& peer, const char* name) {
            server.peer = peer;
            return server.post(
                path::forgottenPassword,
                {{"schoolname", "HILL"}, {"emailaddress", QString("%1@school.example").arg(name)}});
        };
        {
            // Every answer is the same, mailed or not.
            TestServer server;
            for (const char* name : names)
                QCOMPARE(ask(server, "127.0.0.2", name), "true");
            // Four requests came from one network address and three were mailed. The teacher's
            // turn was the fourth, and asking from another address succeeds, so it was the
            // sender's allowance that had run out and not the account's.
            QCOMPARE(server.takeMail().size(), 3U);
            QCOMPARE(ask(server, "127.0.0.3", "teacher"), "true");
            QCOMPARE(server.takeMail().size(), 1U);
        }
        // From address after address, for account after account: a class's worth at once, and
        // then one each five minutes.
        TestServer server;
        constexpr int asked = 60;
        // Seconds between two requests, so 60 of them take 60 * 16 = 960 seconds.
        constexpr qint64 apart = 16;
        const int leavingYear = leavingYearOf(10, server.now.date());
        server.services.database.write([&](Sql& sql) {
            for (int i = 0; i < asked; ++i) {
                // With an account and a network address of its own for each request, only the
                // school's allowance can hold any of them back.
                accounts::add(sql, {.school = server.ann.school,
                                    .username = QString("S%1").arg(i),
                                    .password = server.services.vault.seal(testPassword),
                                    .email = QString("s%1@school.example").arg(i),
                                    .leavingYear = leavingYear,
                                    .classname = "10C",
                                    .adminNumber = "A1"});
            }
        });
        for (int i = 0; i < asked; ++i) {
            server.now = server.now.addSecs(apart);
            QCOMPARE(ask(server, "127.0.1." + QByteArray::number(i),
                         QString("s%1").arg(i).toLatin1().constData()),
                     "true");
        }
        const qint64 mailed = server.takeMail().size();
        // 960 / 300 is 3 in whole numbers, so between 30 and 34 messages may go out of the 60
        // asked for.
        QVERIFY2(mailed >= 30 && mailed <= 30 + asked * apart / 300 + 1,
                 qPrintable(QString::number(mailed)));
    }

    // Follows two tasks from being set to being withdrawn. What was answered before a task was
    // set, or after it was withdrawn, must not count towards it.
    void homeworkCountsAnswersGivenAfterItWasSet()
    {
        TestServer server;
        // Each item names the task that it belongs to, the first set being task 1.
        const auto itemsOf = [](int task, const QStringList& items) {
            QStringList named;
            for (const QString& item : items)
                named << QString(R"({%1,"task":"%2"})").arg(item).arg(task);
            return named.join(',');
        };
        // Holds the inside of an object without its braces, so the same text can be sent when
        // setting the task and, with a task number added, be expected in the lists.
        const QString first = R"("activity":"Matching","id":"9")";
        const QStringList second{R"("activity":"True or false","id":"1")",
                                 R"("activity":"True or false","id":"2")"};
        // One id is a number and the other a string; both ways of writing an id are accepted.
        const FormField both{"studentarray",
                             QString(R"([%1,"%2"])").arg(server.ann.id).arg(server.ben.id)};
        const FormField annAlone{"studentarray", QString::number(server.ann.id).prepend('[') + ']'};
        // Ben answers this question before the task is set, which is why the results below still
        // show him at 0 of 2.
        server.save(server.ben, 1, 1);
        for (const QStringList& items : {QStringList{first}, second})
            QCOMPARE(
                server.post(server.teacher, path::setHomework,
                            {{"homeworkarray", '[' + ('{' + items.join("},{") + '}') + ']'}, both}),
                "true");
        // "homework" has the latest task only, while "homeworkall" has them all, the oldest first.
        QCOMPARE(server.signIn("ANN")["homework"].text(), '[' + itemsOf(2, second) + ']');
        QCOMPARE(server.signIn("ANN")["homeworkall"].text(),
                 '[' + itemsOf(1, {first}) + ',' + itemsOf(2, second) + ']');
        // Cat was set nothing, and this is what a student without a task gets in place of a list.
        QCOMPARE(server.signIn("CAT")["homework"].text(), "2000");

        server.save(server.ann, 1, 1);
        server.save(server.ann, 2, 0);
        const FormFields year{{"chosenyeargroup", "10"}, {"classname", "ALL"}};
        // Ann answered both questions of the second task, one right and one wrong: 2 of 2, 50%,
        // then the marks 1 and 0. The page for all tasks counts tasks instead, and she has
        // finished one of her two.
        const QString last = server.read(server.teacher, page::lastTaskResults, year);
        QVERIFY2(last.contains("ANN 2 of 2 50% 1 0 BEN 0 of 2 Not done")
                     && last.contains("No task set Student Class CAT"),
                 qPrintable(last));
        QVERIFY(
            server.read(server.teacher, page::allTaskResults, year).contains("ANN 10A 1 of 2 50%"));
        QVERIFY(server.read(server.ann, page::ownTaskResults).contains("1 of 2 finished 50%"));

        // Before clearing, the teacher learns what would go, and from how many of the students.
        const QString today = QLocale::c().toString(server.now.toLocalTime().date(), u"d MMM yyyy");
        const LooseValue toGo = server.ask(server.teacher, path::lastSetHomework, {both});
        QCOMPARE(toGo.toJson(), QString(R"([{"name":"%1 · set %2","students":2}])")
                                    .arg(bankRecord(ActivityKind::TrueOrFalse, 1)->topic, today));
        QCOMPARE(server.post(server.teacher, path::lastSetHomework,
                             {{"studentarray", QString::number(server.cat.id).prepend('[') + ']'}}),
                 "[]");

        // Ben starts the task, but does not finish it.
        server.save(server.ben, 1, 1);

        // Clearing withdraws the task from both, and what was earned on it stays in the results.
        // Nor does a withdrawn task count what is answered later.
        QCOMPARE(server.post(server.teacher, path::clearHomework, {both}), "true");
        QCOMPARE(server.signIn("ANN")["homework"].text(), '[' + itemsOf(1, {first}) + ']');
        QCOMPARE(server.signIn("ANN")["homeworkall"].text(), '[' + itemsOf(1, {first}) + ']');
        // A student still signed in can ask for the lists as they now stand, and is told of the
        // withdrawal once, whether they had started the task or not.
        const QString secondName =
            bankRecord(ActivityKind::TrueOrFalse, 1)->topic + " · set " + today;
        // The time of the withdrawal can be taken from server.now because this test never moves
        // the clock.
        const auto withdrawn = [&](const QString& name) {
            return LooseValue::array({LooseValue::object(
                {{"name", name}, {"at", server.now.toUTC().toString(Qt::ISODate)}})});
        };
        const auto lists = [&](const QString& latest, const QString& all, const LooseValue& told) {
            return LooseValue::object(
                       {{"homework", latest}, {"homeworkall", all}, {"withdrawn", told}})
                .toJson();
        };
        const QString firstOnly = '[' + itemsOf(1, {first}) + ']';
        // The first request reports the withdrawal and the second, straight after it, has an empty
        // list. Ann had finished the task and Ben had only begun it.
        for (const User* student : {&server.ann, &server.ben}) {
            QCOMPARE(server.post(*student, path::currentHomework),
                     lists(firstOnly, firstOnly, withdrawn(secondName)));
            QCOMPARE(server.post(*student, path::currentHomework),
                     lists(firstOnly, firstOnly, LooseValue::array({})));
        }
        // Comes after the withdrawal, so the second answer must stay wrong in the results below.
        server.save(server.ann, 2, 1);
        // The teacher's pages keep every student that it was set for, marked as withdrawn, and
        // each task says its own counts.
        const QString cleared = server.read(server.teacher, page::lastTaskResults, year);
        // The average is over the answers given: Ann's 1 and 0 and Ben's 1 make 2 right of 3,
        // which is 67%. Averaging the two students' 50% and 100% would give 75%.
        QVERIFY2(cleared.contains(secondName + " · withdrawn · 1 of 2 finished · 67% average")
                     && cleared.contains("ANN 2 of 2 · withdrawn 50% 1 0")
                     && cleared.contains("BEN 1 of 2 · withdrawn 100% 1 –")
                     && cleared.contains("1 of 2 finished their last task"),
                 qPrintable(cleared));
        // Ben's count falls from two tasks to one, as he had not finished the withdrawn one. Ann
        // had, so hers stays at 1 of 2.
        const QString every = server.read(server.teacher, page::allTaskResults, year);
        QVERIFY2(every.contains(secondName + " by TEACHER · withdrawn 1 of 2 67%")
                     && every.contains("ANN 10A 1 of 2 50%")
                     && every.contains("BEN 10A 0 of 1 Not done"),
                 qPrintable(every));
        // A student's own summary leaves out a task withdrawn before they finished it, which they
        // could never finish, and keeps one that they had finished.
        const QString own = server.read(server.ann, page::ownTaskResults);
        QVERIFY2(own.contains("1 of 2 finished 50%") && own.contains(" · withdrawn")
                     && own.count("· withdrawn") == 1,
                 qPrintable(own));
        // The withdrawn task is gone from Ben's count but is still shown on his page.
        const QString bens = server.read(server.ben, page::ownTaskResults);
        QVERIFY2(bens.contains("0 of 1 finished –") && bens.contains(" · withdrawn"),
                 qPrintable(bens));

        // The next clear takes the task before it, which stays on the record too.
        QCOMPARE(server.post(server.teacher, path::clearHomework, {annAlone}), "true");
        // Ann has nothing left to clear by now, and the request still succeeds and takes the task
        // from Ben.
        QCOMPARE(server.post(server.teacher, path::clearHomework, {both}), "true");
        QCOMPARE(server.signIn("ANN")["homework"].text(), "2000");
        const QString firstName = bankRecord(ActivityKind::Matching, 9)->topic + " · set " + today;
        // Only the first task is named, as Ann was told of the other one earlier.
        QCOMPARE(server.post(server.ann, path::currentHomework),
                 lists("2000", "2000", withdrawn(firstName)));
        const QString after = server.read(server.teacher, page::allTaskResults, year);
        // With both tasks withdrawn and neither finished, nothing is left for Ben to be counted
        // on.
        QVERIFY2(after.contains(firstName + " by TEACHER · withdrawn 0 of 2 Not done")
                     && after.contains("BEN 10A 0 of 0 Withdrawn"),
                 qPrintable(after));
    }

    void aTaskNamesItsSetterByTheirAccount()
    {
        TestServer server;
        QCOMPARE(server.post(server.teacher, path::setHomework,
                             {{"homeworkarray", R"([{"activity":"Matching","id":"9"}])"},
                              {"studentarray", QString("[%1]").arg(server.ann.id)}}),
                 "true");
        const FormFields year{{"chosenyeargroup", "10"}, {"classname", "ALL"}};
        // Cuts the setter out of the page's text: what stands after the first " by " and before "
        // 0 of 1". From "by TEACHER 0 of 1" it gives "TEACHER".
        const auto setter = [&](const User& reader) {
            const QString list = server.read(reader, page::allTaskResults, year);
            return list.section(" by ", 1).section(" 0 of 1", 0, 0);
        };
        QCOMPARE(setter(server.teacher), "TEACHER");

        // A newcomer given the leaver's user id did not set the leaver's tasks.
        server.services.database.write([&](Sql& sql) {
            accounts::removeStaff(sql, server.teacher.school, server.teacher.name);
        });
        // Has the same school and user id as the account just removed, so a task that stored only
        // its setter's name would be credited to the wrong person.
        const User newcomer = server.addUser(server.teacher.school, server.teacher.name);
        QCOMPARE(setter(newcomer), "TEACHER (removed)");
    }

    void gapSheetsAreListedFilledInAndDeleted()
    {
        TestServer server;
        // A sheet that does not belong to the teacher's school, listed for the same year and exam
        // board as the school's own one, "Mock".
        const GapTemplate shared{0, 0, "Shared", 10, 2, server.sheet.questions};
        const Id sharedId =
            server.services.database.write([&](Sql& sql) { return gaps::add(sql, shared); });
        const auto names = [&](const char* board, const char* filter) {
            return column(server.ask(server.ann, path::gapSheetList,
                                     {{"analysisyeargroup", "10"},
                                      {"analysisexamboard", board},
                                      {"filterschool", filter}}),
                          "name");
        };
        // Three lists joined by slashes: without the filter both sheets, with it the school's own,
        // and for another exam board none, hence the slash at the end.
        QCOMPARE(names("2", "0") + '/' + names("2", "1") + '/' + names("1", "0"),
                 "Mock Shared/Mock/");

        const QString id = QString::number(server.sheet.id);
        // No mark is above its question's maximum, nor below 0; the last save stays.
        for (const auto& [marks, saved] :
             std::initializer_list<std::pair<QList<int>, QString>>{{{4, 6}, "true"},
                                                                   {{1, -1}, "false"},
                                                                   {{1000, 2}, "false"},
                                                                   {{5, 0}, "false"},
                                                                   {{3, 6}, "true"}})
            QCOMPARE(server.post(server.ann, path::saveOwnGapSheet,
                                 withOutcomes({{"gapid", id}}, marks)),
                     saved);
        // Sent again with send to see the full refusal. The field's number starts from 1, so
        // gapoutcome2 is questions[1], and its 123 is above that question's maximum of 6.
        const FormFields refused =
            decodeForm(server
                           .send(HttpRequest::Method::Post, path::saveOwnGapSheet,
                                 TestServer::from(server.ann, path::saveOwnGapSheet,
                                                  withOutcomes({{"gapid", id}}, {2, 123})))
                           .body);
        QCOMPARE(refused, FormFields({{"success", "false"},
                                      {"field", "gapoutcome2"},
                                      {"reason", "Question " + server.sheet.questions[1].questionno
                                                     + " is out of 6, not 123."}}));
        const LooseValue sheet =
            server.ask(server.teacher, path::studentGapSheet,
                       {{"gapnumber", id}, {"idvalue", QString::number(server.ann.id)}});
        // The marks of the last accepted save, 3 and 6; the refused ones in between and after it
        // changed nothing.
        QCOMPARE(sheet["myresults"].toJson(), R"(["3","6"])");
        QCOMPARE(column(sheet["gapanalysis"], "ff1answer"), "Because. ");
        QCOMPARE(
            server.ask(server.ben, path::ownGapSheet, {{"gapnumber", id}})["myresults"].toJson(),
            "[]");

        // A teacher may delete the school's own sheet but not the shared one, which Ann's list
        // must still have at the end.
        QCOMPARE(server.post(server.teacher, path::deleteGapTemplate,
                             {{"gapid", QString::number(sharedId)}}),
                 "false");
        QCOMPARE(server.post(server.teacher, path::deleteGapTemplate, {{"gapid", id}}), "true");
        QCOMPARE(names("2", "0"), "Shared");
    }
};

// Runs the tests without a graphical interface. The class with Q_OBJECT is defined in this source
// file, so the code that moc generates for it has to be included here, after the class.
QTEST_GUILESS_MAIN(ServerFormsTest)
#include "serverforms_test.moc"

/*
 * Runs the server's request handling inside the test process. The constructor fills the database
 * directly with schools, signed-in users and a gap sheet, so a test can start at the request that
 * interests it. The request helpers build form fields and end in `send`, which hands the request
 * to `respond` with the test's own clock and then decodes what comes back. State passes between
 * calls in two places: `cookie`, which `send` takes from one reply and puts in the next request,
 * and a user's `seed`, which `save` moves on.
 */
#include "tests/server/testserver.h"

#include "bank/bankrecord.h"
#include "common/rollingtoken.h"
#include "server/access/secrets.h"
#include "server/calendar.h"
#include "server/routing/router.h"
#include "server/routing/routes.h"
#include "server/storage/markbook.h"
#include "server/storage/privatefile.h"
#include "server/storage/schools.h"

#include <QLoggingCategory>
#include <QRegularExpression>

#include <thread>

namespace orv::server {
namespace {

// The hash is made on first use and kept for the whole process, so both schools and the staff
// accounts of every TestServer store the same one.
const QByteArray& hashedTestPassword()
{
    static const QByteArray hash = hashPassword(testPassword);
    return hash;
}

} // namespace

// Schools are added before users and the sheet, because those hold a school's id.
TestServer::TestServer()
{
    // Silences the info messages of this category for the whole process; its warnings still come
    // through.
    QLoggingCategory::setFilterRules("orv.server.info=false");
    // Only the test of refusals' timing waits for it.
    services.refusedSignInTime = {};
    // The school goes in with id 0, and the id that the write returns is the one used from then
    // on.
    const auto addSchool = [&](const QString& code) {
        const School school{0, code, code + " School", 3, hashedTestPassword()};
        return services.database.write([&](Sql& sql) { return schools::add(sql, school); });
    };
    const Id hill = addSchool("HILL");
    const Id vale = addSchool("VALE");
    teacher = addUser(hill, "TEACHER");
    ann = addUser(hill, "ANN", "10A");
    ben = addUser(hill, "BEN", "10A");
    cat = addUser(hill, "CAT", "10B");
    otherTeacher = addUser(vale, "HEAD");
    otherStudent = addUser(vale, "ZED", "10A");

    sheet = {0,  hill, "Mock",
             10, 2,    {{"1a", "Read a map", 4, "Why?", "Because."}, {"1b", "Explain a spit", 6}}};
    // The member takes over the stored id, so that tests can name the sheet in requests.
    sheet.id = services.database.write([&](Sql& sql) { return gaps::add(sql, sheet); });
}

User TestServer::addUser(Id school, const QString& name, const QString& classname)
{
    const bool staff = classname.isEmpty();
    const Account account{0,
                          school,
                          name,
                          staff,
                          staff ? hashedTestPassword() : services.vault.seal(testPassword),
                          name.toLower() + "@school.example",
                          leavingYearOf(10, now.date()),
                          classname,
                          "A1"};
    return again({services.database.write([&](Sql& sql) { return accounts::add(sql, account); }),
                  school, name});
}

// The user comes in by value: the caller's copy keeps its own token and seed, and the returned one
// carries those of the new sign-in.
User TestServer::again(User user)
{
    const SignInSecrets secrets =
        services.database.write([&](Sql& sql) { return signins::start(sql, user.id, now); });
    user.token = secrets.token;
    user.seed = secrets.seed;
    return user;
}

FormFields TestServer::from(const User& user, const QByteArray& path, const FormFields& fields)
{
    // Names before `::` are looked up among namespaces and types alone, so `path::` does not mean
    // the parameter `path`.
    const bool aboutAStudent =
        path == path::createStudent || path == path::saveStudent || path == path::resetPassword;
    const bool scoreboard = path == path::studentScoreboard || path == path::staffScoreboard;
    // On the scoreboard paths only the key changes: "schoolname" still carries the school's
    // numeric id. `fields` are appended, so one with the same name follows the first and does not
    // replace it.
    return FormFields{{aboutAStudent ? "myuserid" : "userid", user.token},
                      {scoreboard ? "schoolname" : "schoolid", QString::number(user.school)}}
           + fields;
}

HttpResponse TestServer::send(HttpRequest::Method method, const QByteArray& path,
                              const FormFields& fields, const QByteArray& accept)
{
    HttpResponse response =
        respond(services, {method, path, encodeForm(fields), accept, cookie, peer}, now);
    // This waits in real time, since `now` stands still unless the test moves it.
    if (response.notBefore)
        std::this_thread::sleep_until(*response.notBefore);
    // The cookie is kept whole and sent back on later requests until another reply sets one; of
    // several in one reply the last stays.
    for (const auto& [name, value] : response.headers) {
        if (name == "Set-Cookie")
            cookie = value;
    }
    return response;
}

// A reply that decodes to no fields gives an empty string.
QString TestServer::post(const QByteArray& path, const FormFields& fields)
{
    return decodeForm(send(HttpRequest::Method::Post, path, fields).body).value(0).value;
}

QString TestServer::post(const User& user, const QByteArray& path, const FormFields& fields)
{
    return post(path, from(user, path, fields));
}

LooseValue TestServer::ask(const User& user, const QByteArray& path, const FormFields& fields)
{
    return LooseValue::parse(post(user, path, fields));
}

HttpResponse TestServer::get(const User& user, const QByteArray& path, const FormFields& fields,
                             const QByteArray& accept)
{
    return send(HttpRequest::Method::Get, path, from(user, path, fields), accept);
}

// Takes what follows the first "<body>", so a page without exactly that tag reads as empty. Tags
// become spaces, not nothing, to keep neighbouring cells apart: "<td>4</td><td>6</td>" reads "4
// 6". Entities stay encoded.
QString TestServer::read(const User& user, const QByteArray& path, const FormFields& fields)
{
    static const QRegularExpression tag("<[^>]*>");
    return QString::fromUtf8(get(user, path, fields).body)
        .section("<body>", 1)
        .replace(tag, " ")
        .simplified();
}

// The school is fixed as HILL, so the users of VALE cannot be signed in this way. The User members
// keep their tokens.
LooseValue TestServer::signIn(const QString& name, const QString& password)
{
    const FormFields fields{{"schoolname", "HILL"},
                            {"userid", name},
                            {"passwordid", services.scrambler.scramble(password)}};
    return LooseValue::parse(
        FormReply(send(HttpRequest::Method::Post, path::signIn, fields).body).var1ToEnd());
}

// `record` and the keys of `others` must exist in the true-or-false bank, because the lookups are
// dereferenced unchecked.
QString TestServer::save(User& user, int record, int mark, const std::map<int, int>& others)
{
    constexpr ActivityKind kind = ActivityKind::TrueOrFalse;
    MarkBook book(kind);
    for (const auto& [other, score] : others)
        book.set(*bankRecord(kind, other), score);
    book.set(*bankRecord(kind, record), mark);

    QString reply = post(user, path::saveActivity,
                         {{"questiontosave", "2"},
                          {"jsonfeed", book.toJson()},
                          {"activitynum", QString::number(record)},
                          {"scoring", QString::number(mark)},
                          {"token123", RollingToken(user.token, user.seed).text()}});
    // Any reply but "false" is taken as the next seed, from which the next save makes its token.
    // After "false" the old seed stays.
    if (reply != "false")
        user.seed = reply;
    return reply;
}

// Sent as HILL's teacher with the right staff password, so `authentication` is the part that a
// test can get wrong.
QString TestServer::adminJob(int job, const QString& authentication)
{
    return post(teacher, path::adminJob,
                {{"staffpass", services.scrambler.scramble(testPassword)},
                 {"authenticpass", services.scrambler.scramble(authentication)},
                 {"adminfunction", QString::number(job)}});
}

// The first query writes one SELECT for each column of each table, leaving out columns named
// last_export, and the second step runs them. Values therefore come column by column: rows (1, 2)
// and (3, 4) give 1, 3, 2, 4, one to a line.
QByteArray TestServer::dump()
{
    return services.database.read([](Sql& sql) {
        QByteArray text;
        const auto cells = sql.all(
            "SELECT 'SELECT ' || c.name || ' FROM ' || t.name FROM sqlite_schema t,"
            " pragma_table_info(t.name) c WHERE t.type = 'table' AND c.name <> 'last_export'",
            {}, &Row::bytes);
        for (const QByteArray& query : cells)
            sql.each(query.constData(), {}, [&](Row& row) { text += row.bytes() + '\n'; });
        return text;
    });
}

// Each file is deleted once read, which is what limits the next call to newer mail. The mails come
// in order of file name.
QByteArrayList TestServer::takeMail()
{
    QByteArrayList mail;
    for (const QFileInfo& file : QDir(folder.filePath("outbox")).entryInfoList({"*.eml"})) {
        mail << readFile(file.filePath());
        QFile::remove(file.filePath());
    }
    return mail;
}

// Rows are numbered from 1, and those past the end of `marks` get 0: {4, 6} gives gapoutcome1=4,
// gapoutcome2=6 and gapoutcome3=0.
FormFields withOutcomes(FormFields fields, const QList<int>& marks)
{
    for (int row = 0; row < mostGapQuestions; ++row)
        fields.push_back({QString("gapoutcome%1").arg(row + 1), QString::number(marks.value(row))});
    return fields;
}

QString column(const LooseValue& list, const QString& member)
{
    QStringList values;
    for (const LooseValue& element : list.elements())
        values << element[member].text();
    return values.join(u' ');
}

} // namespace orv::server

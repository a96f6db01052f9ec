/*
 * Sends spoilt forms and page requests straight to the server's respond function, with no network
 * between, and checks that each is either answered in the proper shape or refused without a change
 * to the stored data. requestsFrom lists the sound requests, malformed has a seeded Mangler spoil
 * their fields, and faultOf makes the call and judges the reply. The requests of one seed go to
 * one TestServer in turn, so what an accepted form leaves behind is met by those after it. The
 * dump in `stored` is handed from call to call and must show the server as it was just before
 * each.
 */
#include "tests/server/everypath.h"

#include "server/render/pdf.h"
#include "server/routing/router.h"
#include "server/routing/routes.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using namespace orv;
using namespace orv::server;

namespace {

/// No page may ever hold this as it stands.
constexpr char markup[] = "<script>";

/// Spoils a sound form in the ways that a faulty or a hostile app might.
class Mangler
{
public:
    // Equal seeds give equal runs only while the draws come in the same order, so a case or a draw
    // added anywhere changes what every later request of that seed looks like.
    explicit Mangler(quint32 seed)
        : m_random(seed)
    {}

    // Gives the encoded form with at least one field spoilt. `sound` must hold a field, since an
    // index into it is drawn at once.
    QByteArray mangled(const FormFields& sound)
    {
        // Splitting at '&' gives one pair for each field, in the same order, so one index serves
        // both lists.
        QByteArrayList pairs = encodeForm(sound).split('&');
        // One field is spoilt for certain, and another with a chance of one in four each time. If
        // the same index is drawn again, the sound field is spoilt afresh and the first attempt is
        // lost.
        do {
            const qsizetype index = below(sound.size());
            pairs[index] = mangled(sound[index]);
        } while (below(4) == 0);

        const QByteArray body = pairs.join('&');
        // One body in thirty is dropped whole and one in thirty is cut off at a random byte, which
        // may fall inside a name or an escape.
        switch (below(30)) {
        case 0:
            return {};
        case 1:
            return body.first(below(body.size() + 1));
        default:
            return body;
        }
    }

private:
    // Draws from 0 to limit - 1, so a list's size gives a valid index, and a size plus one also
    // allows the place after the last byte.
    qsizetype below(qsizetype limit) { return m_random.bounded(static_cast<int>(limit)); }
    QByteArray anyOf(const QByteArrayList& choices) { return choices[below(choices.size())]; }

    QByteArray mangled(const FormField& field)
    {
        const QByteArray key = field.name.toUtf8() + '=';
        QByteArray value = field.value.toUtf8();
        // JSON lists get a wrong type inside them two times in three, because plain odd text would
        // mostly stop at the parser and never reach the code that reads the entries.
        if (value.startsWith('[') && below(3) > 0)
            return key + withWrongType(field.value).toPercentEncoding();
        // Of eight draws, one leaves the pair out, one sends the field twice with two values, one
        // sends odd text unescaped, two put it somewhere inside the sound value and three replace
        // the value. Unescaped, a '&' or a '%' in the text upsets the form itself; escaped, it
        // arrives as part of the value.
        switch (below(8)) {
        case 0:
            return {};
        case 1:
            return encodeForm({field}) + '&' + key + oddText().toPercentEncoding();
        case 2:
            return key + oddText();
        case 3:
        case 4:
            return key + value.insert(below(value.size() + 1), oddText()).toPercentEncoding();
        default:
            return key + oddText().toPercentEncoding();
        }
    }

    /// The JSON with one value, or the whole of one flat array or object, swapped for another.
    QByteArray withWrongType(const QString& json)
    {
        // The lookahead matches no text itself, so places may overlap and group 1 holds the value.
        // In [{"a":12}] it finds four: the whole array, the object, 12 and the 2 at its end. A
        // string followed by a colon is a key and is passed over.
        static const QRegularExpression value(R"((?=("[^",:]*"(?!:)|\d+|\[[^[\]]*\]|\{[^{}]*\})))");
        // Nearly all of these are well-formed JSON, so the document still parses and the wrong
        // type, size or depth is met by the code behind the parser.
        static const QByteArrayList others{"null",
                                           "true",
                                           "-1",
                                           "0",
                                           "0.5",
                                           "1e308",
                                           "1e999",
                                           "2147483647",
                                           "18446744073709551616",
                                           "[]",
                                           "{}",
                                           "[[null]]",
                                           R"({"0":{}})",
                                           R"("")",
                                           R"("[]")",
                                           R"("NaN")",
                                           R"("\u0000")",
                                           R"("\ud800")",
                                           R"("<script>")",
                                           "\"\xff\"",
                                           QByteArray(500, '[') + QByteArray(500, ']')};
        QList<QRegularExpressionMatch> places;
        for (const QRegularExpressionMatch& place : value.globalMatch(json))
            places << place;
        // There must be a place to draw from. The innermost array of a JSON list, even an empty
        // one, provides it.
        const QRegularExpressionMatch& place = places[below(places.size())];
        // Group 1 gives the span to swap; the match as a whole has no length.
        return json.toUtf8().replace(place.capturedStart(1), place.capturedLength(1),
                                     anyOf(others));
    }

    QByteArray oddText()
    {
        // Counts just inside and outside likely limits, the edges of 32-bit and 64-bit integers,
        // and spellings that one number parser takes and another does not.
        static const QByteArrayList numbers{"0",
                                            "1",
                                            "2",
                                            "-1",
                                            "13",
                                            "14",
                                            "65",
                                            "999",
                                            "2000",
                                            "1.5",
                                            "1e9",
                                            "0x10",
                                            "NaN",
                                            " 1",
                                            "999999999",
                                            "2147483647",
                                            "2147483648",
                                            "-2147483648",
                                            "9223372036854775807",
                                            QByteArray(400, '9')};
        // The lone zero byte is built with its length, because a plain literal would end before
        // it. The long runs are there for limits on length, and the repeated ",1" for limits on
        // the number of entries.
        static const QByteArrayList texts{"",
                                          " ",
                                          "ALL",
                                          "DELETED",
                                          "null",
                                          "[]",
                                          "{}",
                                          "[",
                                          markup,
                                          "\"'><script>",
                                          "' OR 1=1 --",
                                          "../../storage.key",
                                          "%",
                                          "%zz",
                                          "%1%2%n",
                                          "&",
                                          "=1+1",
                                          "\"",
                                          ",",
                                          ",,\"a,",
                                          "|",
                                          "\r\nBcc: a@b.example",
                                          "@@@@@@@@@@",
                                          QByteArray(1, '\0'),
                                          "\xff\xfe",
                                          "\xc0\xaf",
                                          "\xed\xa0\x80",
                                          "\xe2\x82",
                                          "\xef\xbb\xbf",
                                          "\xf0\x9f\x8c\x8d",
                                          QByteArray(900, 'W'),
                                          QByteArray(70'000, 'A'),
                                          QByteArray(",1").repeated(63)};
        // One draw in three is a number, the others are text.
        return anyOf(below(3) == 0 ? numbers : texts);
    }

    QRandomGenerator m_random;
};

/// Every path, in an order in which pages show what the forms have let in.
QList<Case> requestsFrom(const TestServer& server)
{
    const FormFields credentials{{"schoolname", "HILL"},
                                 {"passwordid", server.services.scrambler.scramble(testPassword)},
                                 {"username", "CAT"}};
    QList<Case> cases = everyPath(server, server.teacher);
    cases << Case{path::notice, Both, {{"versionnumber", "3.28"}}}
          << Case{path::signIn, Both, credentials + FormFields{{"userid", "ANN"}}}
          << Case{path::centralAccountSignIn, Both,
                  credentials + FormFields{{"schoolid", QString::number(server.cat.school)}}}
          << Case{path::noAccountSignIn, Both, {{"schoolid", "HILL"}}}
          << Case{path::forgottenPassword,
                  Both,
                  {{"schoolname", "HILL"}, {"emailaddress", "cat@school.example"}}}
          << Case{page::privacy, Both, {{"page", "1"}}};
    // The sheet has two questions, so the other outcomes are not read.
    for (Case& each : cases) {
        // "gapoutcome" has ten letters, so mid(10) leaves the number: gapoutcome2 stays and
        // gapoutcome3 goes. Left in, the unread fields would use up most of the spoiling to no
        // effect.
        each.fields.removeIf([](const FormField& field) {
            return field.name.startsWith("gapoutcome") && field.name.mid(10).toInt() > 2;
        });
    }
    // False sorts before true, so the forms come first, then the pages that show what they stored,
    // then the mailed export, and last the two jobs that destroy data. Any earlier, those would
    // leave the later requests little to work on. The sort is stable, so requests of one group
    // keep their order.
    std::ranges::stable_sort(cases, {}, [](const Case& each) {
        const bool destroys = each.path == path::deleteGapTemplate || each.path == path::adminJob;
        return std::tuple(destroys, each.path == path::emailExport,
                          !routeAt(formRoutes(), each.path));
    });
    return cases;
}

/// The sign-in stays sound wherever there is anything else to spoil.
QByteArray malformed(Mangler& mangler, const Case& request, const User& user)
{
    // A page has no entry among the form routes, so `form` is null for it and it takes the
    // signed-in way below.
    const FormRoute* form = routeAt(formRoutes(), request.path);
    if (form && form->access.audience == Audience::Anyone)
        return mangler.mangled(request.fields);
    // With fields of its own to spoil, the request carries a whole sign-in in front of them, so it
    // gets past the check of the user and reaches the code that reads the fields.
    const FormFields signIn = TestServer::from(user, request.path, {});
    return request.fields.isEmpty() ? mangler.mangled(signIn)
                                    : encodeForm(signIn) + '&' + mangler.mangled(request.fields);
}

/// What is wrong with the way in which the server takes this request; empty if nothing is. `stored`
/// is the server's dump, and is kept up to date.
QByteArray faultOf(TestServer& server, const QByteArray& path, const QByteArray& fields,
                   QByteArray& stored)
{
    // Whether the path is a form decides the method as well as the way in which the reply is
    // judged.
    const FormRoute* form = routeAt(formRoutes(), path);
    const HttpResponse response =
        respond(server.services,
                {form ? HttpRequest::Method::Post : HttpRequest::Method::Get,
                 path,
                 fields,
                 {},
                 server.cookie},
                server.now);

    // For a page the status alone tells a refusal. A form must answer Ok even when it refuses, so
    // for a form any other status is a fault in itself.
    bool refused = response.status != HttpStatus::Ok;
    if (form) {
        const QString value = FormReply(response.body).value(form->replyField).value_or("");
        // A refusal may go on to name the field at fault, and say why; a mailed export, what
        // went and where.
        const FormFields reply = decodeForm(response.body);
        const bool namesField = value == form->refusal && reply.size() == 3
                                && reply[1].name == u"field" && reply[2].name == u"reason";
        const bool tellsOfMail = path == path::emailExport && value == u"true" && reply.size() == 3
                                 && reply[1].name == u"sent" && reply[2].name == u"to";
        // The reply has to be exactly the one field, byte for byte as encodeForm writes it. Only
        // the two three-field shapes above may hold more, and a missing or empty reply field is
        // always a fault.
        if (refused || value.isEmpty()
            || (response.body != encodeForm({{form->replyField, value}}) && !namesField
                && !tellsOfMail))
            return "The reply is not the form that the app expects";
        // From here on, `refused` has the same meaning for a form as for a page.
        refused = value == form->refusal;
    } else if (response.contentType.startsWith("text/html") && response.body.contains(markup)) {
        return "The page lets mark-up through";
    }
    // A warning caught by the filter set in init() marks the test as failed without stopping it.
    // Turning that into a fault here gets the request named in the message.
    if (QTest::currentTestFailed())
        return "The server failed instead of refusing";
    // The dump is renewed after accepted requests too, which may well change it; otherwise the
    // next refusal would be blamed for their changes.
    const QByteArray before = std::exchange(stored, server.dump());
    return refused && stored != before ? "A refused request changed something" : "";
}

int setting(const char* name, int usual)
{
    // A variable that is set but holds no number counts as 0.
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : usual;
}

} // namespace

/// ORV_MALFORMED_SEED and ORV_MALFORMED_ROUNDS choose another run, or a longer one.
class ServerMalformedTest : public QObject
{
    Q_OBJECT

    PdfFonts m_fonts;

private slots:
    // Qt Test drops such filters at the end of each test function, so they have to be set anew
    // before every one.
    void init() { QTest::failOnWarning(QRegularExpression(" failed: ")); }

    void everyPathSurvivesMalformedFields_data()
    {
        QTest::addColumn<int>("seed");
        const int first = setting("ORV_MALFORMED_SEED", 1);
        // Seed 5 with 3 rounds gives the rows 5, 6 and 7. A row's name holds the seed with which
        // it can be run again alone.
        for (int seed = first; seed < first + setting("ORV_MALFORMED_ROUNDS", 1); ++seed)
            QTest::addRow("seed %d", seed) << seed;
    }

    void everyPathSurvivesMalformedFields()
    {
        constexpr int requestsPerPath = 12;
        QFETCH(int, seed);
        Mangler mangler(static_cast<quint32>(seed));
        // Each seed has a new server and a new Mangler, so its result does not depend on the rows
        // before it.
        TestServer server;
        server.signIn("CAT"); // for its cookie

        QByteArray stored = server.dump();
        for (const Case& request : requestsFrom(server)) {
            const User& user = request.role == Student ? server.ann : server.teacher;
            for (int count = 0; count < requestsPerPath; ++count) {
                const QByteArray fields = malformed(mangler, request, user);
                const QByteArray fault = faultOf(server, request.path, fields, stored);
                // The first fault ends the row. The fields are cut to 700 bytes, as a single odd
                // text may have 70,000.
                QVERIFY2(fault.isEmpty(),
                         QByteArray(fault + ": " + request.path + ' ' + fields.left(700)));
            }
        }
        // Whatever has been let in, a sign-in can still read it back.
        QCOMPARE(server.signIn("TEACHER")["status"].text(), "success");
    }

    void aFieldMayComeTwiceButNotWithTwoValues()
    {
        TestServer server;
        const FormFields year{{"yeargroup", "10"}};
        // The same value given twice leaves no doubt about what is meant and is answered with the
        // list; 10 followed by 9 is refused.
        QVERIFY(server.ask(server.teacher, path::classList, year + year).isArray());
        QCOMPARE(
            server.post(server.teacher, path::classList, year + FormFields{{"yeargroup", "9"}}),
            "false");
    }
};

QTEST_APPLESS_MAIN(ServerMalformedTest)
#include "servermalformed_test.moc"

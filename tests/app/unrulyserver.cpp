/*
 * Plays the server for a random run. For a posted request it first composes a sound reply that
 * suits the path, then a roll decides whether to send it as it is, to spoil a value inside it, to
 * damage its bytes, to refuse or to fail. Sign-in replies carry generated homework and progress
 * taken from the real question bank. All choices are drawn from the caller's generator, so the
 * order of the draws is part of what a seed reproduces.
 */
#include "tests/app/unrulyserver.h"

#include "bank/bankrecord.h"
#include "common/paths.h"
#include "common/progressdocument.h"
#include "tests/support/testapp.h"

namespace orv::test {
namespace {

/// A JSON array of the element, with its position from 1 in place of every "#".
QString listOf(int count, const QString& element)
{
    // Single quotes become double ones at the end, so elements can be written without escapes but
    // cannot hold an apostrophe. For example, a count of 2 with {'id':#} gives
    // [{"id":1},{"id":2}], and a count of 0 gives an empty array.
    QStringList elements;
    for (int position = 1; position <= count; ++position)
        elements.append(QString(element).replace(u'#', QString::number(position)));
    return u'[' + elements.join(u',').replace(u'\'', u'"') + u']';
}

const std::vector<Json>& nastyValues()
{
    // Values that strain a reader in different ways: wrong types, numbers at or past the limits of
    // a type, text that looks like a number, broken JSON within a string, place markers of
    // QString::arg, markup and a very long word.
    static const std::vector<Json> values{nullptr,
                                          true,
                                          0,
                                          -1,
                                          2000,
                                          0.5,
                                          1e308,
                                          -1e308,
                                          18446744073709551615ULL,
                                          "",
                                          "0",
                                          "false",
                                          "1e999",
                                          "99999999999999999999",
                                          "[]",
                                          "[{",
                                          "ALL",
                                          "%1 %2",
                                          "<b><img src='x'>&amp;",
                                          std::string(3000, 'W'),
                                          "file:///etc/passwd",
                                          Json::array(),
                                          Json::object(),
                                          Json::array({nullptr, 1, Json::array()})};
    return values;
}

QString someProgress(ActivityKind kind, QRandomGenerator& random)
{
    ProgressDocument document;
    // Only records of the table's first topic get a score, so the table must not be empty.
    const QString topic = bankTable(kind).front().topic;
    for (const BankRecord& record : bankTable(kind)) {
        if (record.topic != topic)
            continue;
        document.merge(kind, topic, {record.key});
        // The upper bound is exclusive, so the 1 added lets a record reach its full weight.
        document.record(kind, topic, record.key, random.bounded(traits(kind).weight + 1));
    }
    return document.toJson();
}

} // namespace

// The generator is kept by reference and must outlive this object. An owner that holds both has to
// declare the generator first.
UnrulyServer::UnrulyServer(QRandomGenerator& random)
    : m_random(random)
{}

void UnrulyServer::answer(const Posted& request)
{
    // Composed before the roll, even when the request is then failed. Swapping the two would
    // change the run that a seed gives.
    const auto [name, value] = soundReply(request);
    // Of 100 rolls, 5 fail, 5 refuse, 5 damage the encoded form, 20 spoil the value and 65 answer
    // soundly.
    const int roll = below(100);
    if (roll < 5)
        request.fail();
    else if (roll < 10)
        request.reply(name, "false");
    else if (roll < 15)
        request.replyRaw(damage(encodeForm({{name, value}})));
    else if (roll < 35)
        request.reply(name, spoil(value));
    else
        request.reply(name, value);
}

std::optional<QByteArray> UnrulyServer::templateFile()
{
    const QByteArray sound = "Template\r\nSchool,7\r\n\r\n\r\n\r\n\r\nName,Paper 1\r\nYear,10\r\n"
                             "Board,AQA\r\nId,1\r\nQ,1\r\nSkill,Maps\r\nMarks,4\r\n"
                             "FF1,\r\nA1,\r\nFF2,\r\nA2,\r\nLinks,\r\n";
    if (below(10) == 0)
        return std::nullopt;
    // One call in ten has already given no file, so sound and damaged ones come up 45 times in 100
    // each.
    return below(2) == 0 ? sound : damage(sound);
}

FormField UnrulyServer::soundReply(const Posted& request)
{
    const auto is = [&request](auto... paths) { return ((request.path() == paths) || ...); };
    // Usually three entries, but one time in eight anything from 0 to 79, to try empty and long
    // lists.
    const int count = below(8) == 0 ? below(80) : 3;

    if (is(path::signIn, path::centralAccountSignIn, path::noAccountSignIn))
        return {"var1", signInReply()};
    if (is(path::saveTextOptions))
        return {"var1", TestApp::signInReply({{"status", "true"}})};
    if (is(path::classList))
        return {"var1", listOf(count, "{'classname':'10X#'}")};
    if (is(path::studentRegister, path::gapSheetList, path::gapTemplateList))
        return {"var1", listOf(count, "{'name':'NAME#','id':'#','qmxid':#}")};
    if (is(path::studentScoreboard, path::staffScoreboard)) {
        // The # is replaced inside longer texts too: the third entry has a totalscore of 300.
        return {"var1", listOf(count, "{'username':'U#','score':'#','totalscore':#00,'match':#,"
                                      "'achievementscore':'#0','idvalue':'U4#'}")};
    }
    if (is(path::searchStudents)) {
        return {"success",
                listOf(count, "{'id':#,'name':'U#','yeargroup':'10','classname':'10A',"
                              "'password':'P#','email':'','alteruserid':'A#','currentscore':'#',"
                              "'totalscore':'#','updated':1}")};
    }
    if (is(path::ownGapSheet, path::studentGapSheet)) {
        const QString rows = listOf(count, "{'skill':'Skill #','questionno':'1.#','mark':'#',"
                                           "'ff1':'Why?','ff1answer':'So.','ff1b':'How?',"
                                           "'ff1c':'https://links.example/#'}");
        return {"var1", R"({"gapanalysis":)" + rows + R"(,"myresults":)" + listOf(2, "#") + u'}'};
    }
    if (is(path::forgottenPassword, path::adminJob, path::setHomework, path::clearHomework))
        return {"var1", "true"};
    // Any path not named above gets a plain success.
    return {"success", "true"};
}

QString UnrulyServer::signInReply()
{
    TestApp::Members members{{"staffmember", below(2)},
                             {"homework", homeworkTask()},
                             {"homeworkall", homeworkTask()},
                             {"score", below(100)},
                             {"version", below(10) == 0 ? "4" : "3.28"}};
    for (const ActivityKind kind : activityKinds)
        members["datajson" + QString::number(number(kind))] = someProgress(kind, m_random);
    return TestApp::signInReply(members);
}

QString UnrulyServer::homeworkTask()
{
    std::vector<LooseValue> items;
    for (int left = 1 + below(3); left > 0; --left) {
        // Kinds are numbered from 1, hence the 1 added to a draw that starts at 0. The result is
        // dereferenced unchecked, so the numbers must run without a gap up to the count of kinds.
        const ActivityKind kind = *kindNumbered(1 + below(std::ssize(activityKinds)));
        items.push_back(LooseValue::object(
            {{"activity", traits(kind).homeworkLabel}, {"id", QString::number(1 + below(9))}}));
    }
    return LooseValue::array(items).toJson();
}

QString UnrulyServer::spoil(const QString& text)
{
    // Text that is not JSON starts as null, which the first go then replaces with a nasty value.
    Json value = parseJson(text).value_or(Json());
    for (int left = 1 + below(3); left > 0; --left)
        spoil(value);
    // A string goes back without its JSON quotes, as the sound values were plain text too.
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : toJsonText(value);
}

void UnrulyServer::spoil(Json& value)
{
    // Each level has one chance in ten of being replaced whole. Otherwise one child is picked and
    // the same is done there, down to a value that has nothing inside it.
    const bool goDeeper = below(10) != 0;
    if (goDeeper && value.is_structured() && !value.empty()) {
        spoil(*std::next(value.begin(), below(std::ssize(value))));
    } else if (goDeeper && value.is_string() && value.get<std::string>().starts_with('[')) {
        // A string that begins with a bracket is treated as JSON within JSON: it is parsed,
        // spoiled inside and stored as text again, so the outer reply stays well formed.
        value = spoil(QString::fromStdString(value.get<std::string>())).toStdString();
    } else {
        value = nastyValues()[static_cast<std::size_t>(below(std::ssize(nastyValues())))];
    }
}

QByteArray UnrulyServer::damage(QByteArray bytes)
{
    // The bytes must not be empty, as there would be no place to draw.
    const int place = below(bytes.size());
    switch (below(4)) {
    case 0:
        return {};
    case 1:
        // Cuts off at least the last byte, and everything if the place is 0.
        return bytes.first(place);
    case 2:
        // The length is given because the text holds a zero byte, at which a plain literal would
        // end.
        return bytes.insert(place, QByteArray("%FF%C0%00%\xFF\xFE\0|", 14));
    default:
        return "<html><body>Gateway error</body></html>";
    }
}

int UnrulyServer::below(qsizetype limit)
{
    // Gives 0 up to limit - 1, so the limit must be positive and fit an int.
    return m_random.bounded(static_cast<int>(limit));
}

} // namespace orv::test

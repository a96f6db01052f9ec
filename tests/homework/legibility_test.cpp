/*
 * Tries the texts of the question bank in the labels that show them and collects each misfit
 * before failing, so that one run lists them all. The first test opens every activity and follows
 * the table of places, which pairs a pattern of field names with a label. The second puts each
 * kind's key field into one row of the design list. Both get their texts from textsOf, so a field
 * that no pattern matches goes unmeasured.
 */
#include "common/paths.h"
#include "tests/activities/student.h"
#include "tests/homework/teacher.h"
#include "tests/support/legibility.h"

using namespace orv;
using namespace orv::test;

namespace {

/// Where the fields whose names match a pattern are shown.
struct Place
{
    ActivityKind kind;
    // A regular expression for the whole field name: "group.[iv]+" takes group1ii but not
    // group1title.
    const char* fields;
    // The path below the activity's panel. One label stands for its likes, so the texts of every
    // group are tried in the title of group 1.
    const char* label;
};

constexpr Place places[] = {
    {ActivityKind::SortIt, "title", "question/sortittitle"},
    {ActivityKind::SortIt, "group.title", "question/group1title"},
    {ActivityKind::SortIt, "group.[iv]+", "question/item1/title"},
    {ActivityKind::TrueOrFalse, "statement", "statement"},
    {ActivityKind::MultipleChoice, "question", "question"},
    {ActivityKind::MultipleChoice, "answer.", "answer1/titlebook"},
    {ActivityKind::Matching, "statement", "adNumber1/definition"},
    {ActivityKind::Matching, "answer", "scrollPaneworm/textselect/titlebook"},
    {ActivityKind::DoItImages, "title", "title"},
    {ActivityKind::DoItImages, "definition", "definition"},
    {ActivityKind::DoItImages, "question.", "questions/question1/question"},
    {ActivityKind::DoItImages, "question.a", "questions/question1/rightanswer"},
    {ActivityKind::DoItEvidence, "title", "title"},
    {ActivityKind::DoItEvidence, "definition", "definition"},
    {ActivityKind::DoItEvidence, "question.", "questions/question1/question"},
    {ActivityKind::DoItEvidence, "question.a", "questions/question1/rightanswer"},
    {ActivityKind::Sequencing, "title", "sequencingtitle"},
    {ActivityKind::Sequencing, "event.+", "textselect/titlebook"},
};

QStringList textsOf(ActivityKind kind, const QString& fields)
{
    // Without the anchoring, "question." would also match question1a, and answers would be
    // measured in the label of a question.
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(fields));
    QStringList texts;
    for (const BankRecord& record : bankTable(kind)) {
        for (const FormField& field : record.fields) {
            // Empty fields are left out, so a pattern that finds only blanks yields an empty list,
            // which the first test treats as a failure.
            if (!field.value.isEmpty() && pattern.match(field.name).hasMatch())
                texts.append(field.value);
        }
    }
    return texts;
}

} // namespace

/// Every text of the bank, in every place that shows it.
class LegibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void everyTextFitsItsActivityScreen()
    {
        TestApp app;
        Student student(app);
        app.signInAsStudent();
        student.openTopic(fullTopic);

        QStringList faults;
        for (const ActivityKind kind : activityKinds) {
            student.openActivity(kind);
            // A card is drawn thinner in a group than on the pile.
            if (kind == ActivityKind::SortIt)
                app.item("sortit/question/item1").setProperty("thickness", 40);
            for (const Place& place : places) {
                if (place.kind != kind)
                    continue;
                const QStringList texts = textsOf(kind, place.fields);
                // A mistyped pattern would find no texts and so no misfits, and the place would
                // pass without being measured.
                QVERIFY2(!texts.isEmpty(), place.fields);
                faults += misfits(app.item(traits(kind).panel + u'/' + place.label), texts);
            }
            // Each kind is opened from the topic's list, so the activity has to be left before the
            // next round.
            student.leave(kind);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void everyQuestionFitsTheDesignList()
    {
        TestApp app;
        app.signInAsStaff();
        openRecipients(app);
        app.tapRow(years, "Year 10");
        app.network.take(path::classList).reply("var1", R"([{"classname":"10A"}])");
        app.tapRow(classes, "ALL");
        app.network.take(path::studentRegister).reply("var1", R"([{"name":"AJONES","qmxid":11}])");
        app.wait();
        app.tap(students + "/selectall");
        app.tap(students + "/setnewtask");
        // One picked question is enough to give the list a row 0, which then serves to measure the
        // texts of all kinds.
        design(app, std::array{ActivityKind::MultipleChoice});

        QStringList faults;
        for (const ActivityKind kind : activityKinds)
            faults += misfits(app.row(questions, 0, "selectednames"),
                              textsOf(kind, traits(kind).keyField));

        // Questions may run to 184 characters, though none does yet.
        const QString longest =
            QString("Why does a river flood its valley? ").repeated(6).left(184);
        // The sentence has 35 characters with its closing space, so six of them make 210, cut here
        // to 184.
        app.row(questions, 0).setProperty("text", longest);
        faults += misfits(app.row(questions, 0, "selectednames"), {longest});
        app.screenshot("design-longest");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(LegibilityTest)
#include "legibility_test.moc"

// The rules that the records in bank/data keep. docs/questions.md gives the reasons.

#include "bank/bankrecord.h"
#include "bank/pictures.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <map>

using namespace orv;

namespace {

namespace topic {
// These must match the topic texts in the records letter for letter, as they are compared whole
// with them.
constexpr auto climate = "Climate Change";
constexpr auto economy = "Economic Change / Development";
constexpr auto ecosystems = "Ecosystems";
constexpr auto hazards = "Natural Hazards";
constexpr auto weather = "Natural Hazards - Weather Hazards";
constexpr auto energy = "Resources - Energy";
constexpr auto food = "Resources - Food";
constexpr auto water = "Resources - Water";
constexpr auto coasts = "UK Physical Landscapes - Coasts";
constexpr auto glaciation = "UK Physical Landscapes - Glaciation";
constexpr auto rivers = "UK Physical Landscapes - River";
constexpr auto urban = "Urban";
} // namespace topic

/// Collects every broken rule, so that one run shows them all.
class Faults
{
public:
    // Notes a broken rule and carries on, so a check must not rely on an earlier one having held.
    void expect(bool kept, const BankRecord& record, const QString& fault)
    {
        if (!kept)
            m_lines.append("record " + record.activitynum + ": " + fault);
    }

    [[nodiscard]] bool none() const { return m_lines.isEmpty(); }
    // Starts with a line break, so that the first fault does not run on from the test's own
    // failure text.
    [[nodiscard]] QByteArray report() const { return ("\n" + m_lines.join(u'\n')).toUtf8(); }

private:
    QStringList m_lines;
};

// Builds field names in the order of the suffixes: "group1" with "i,ii" gives group1i and
// group1ii.
QStringList suffixed(const QString& stem, const QString& suffixes)
{
    QStringList names = suffixes.split(u',');
    for (QString& name : names)
        name.prepend(stem);
    return names;
}

// The shapes further down are built from these lists when the program starts. Constants of one
// file are set up from top to bottom, so the lists have to stay above them.
const QStringList group1Fields = suffixed("group1", "i,ii,iii,iv,v");
const QStringList group2Fields = suffixed("group2", "i,ii,iii,iv,v");
const QStringList optionFields = suffixed("answer", "1,2,3,4");
const QStringList eventFields = suffixed("event", "1,2,3,4,5,6,7,8,9,10");
const QStringList questionFields = suffixed("question", "1,2,3,4,5");

// For "question1" these are question1a to question1d, the answers accepted for that question.
QStringList acceptedFields(const QString& question)
{
    return suffixed(question, "a,b,c,d");
}

/// The texts of these fields, without the empty ones at the end.
QStringList used(const BankRecord& record, const QStringList& fields)
{
    QStringList texts;
    for (const QString& field : fields)
        texts.append(record[field]);
    // Only the end is trimmed. The texts "A", "", "C", "" become "A", "", "C", so a gap in the
    // middle stays visible to fillsAtLeast.
    while (!texts.isEmpty() && texts.last().isEmpty())
        texts.removeLast();
    return texts;
}

bool fillsAtLeast(const QStringList& texts, qsizetype fewest)
{
    // After used() an empty text can only be a gap before a filled field. QString() equals any
    // empty string here, not just a null one.
    return texts.size() >= fewest && !texts.contains(QString());
}

/// Equal for texts that a student could not tell apart.
QString folded(const QString& text)
{
    // Takes out all white space and ignores case, so "Sea wall" and " seawall" both become
    // "SEAWALL".
    return text.simplified().remove(u' ').toUpper();
}

// Takes its own copy, because the texts are folded in place and then stripped of repeats. An empty
// list passes, so callers check the count separately.
bool allDiffer(QStringList texts)
{
    std::ranges::transform(texts, texts.begin(), folded);
    return texts.removeDuplicates() == 0;
}

void checkSortIt(const BankRecord& record, Faults& faults)
{
    const QStringList headings = used(record, {"group1title", "group2title"});
    const QStringList group1 = used(record, group1Fields);
    const QStringList group2 = used(record, group2Fields);
    faults.expect(fillsAtLeast(headings, 2) && allDiffer(headings), record, "needs two headings");
    faults.expect(fillsAtLeast(group1, 3), record, "group 1 has a gap or too few cards");
    faults.expect(fillsAtLeast(group2, 4), record, "group 2 has a gap or too few cards");
    // The groups are checked together, since a card that reads the same in both would have two
    // right places.
    faults.expect(allDiffer(group1 + group2), record, "two cards read alike");
}

void checkTrueOrFalse(const BankRecord& record, Faults& faults)
{
    const QString answer = record["trueorfalse"];
    // Keys may end in a space, which would hide a full stop from the check below.
    const QString statement = record.key.trimmed();
    faults.expect(answer == "TRUE" || answer == "FALSE", record, "is neither TRUE nor FALSE");
    faults.expect(!statement.endsWith(u'.') && !statement.endsWith(u'?'), record,
                  "ends in a full stop or a question mark");
}

void checkMultipleChoice(const BankRecord& record, Faults& faults)
{
    QStringList options = used(record, optionFields);
    faults.expect(fillsAtLeast(options, 4), record, "needs four options");
    const QString correct = folded(record["correctanswer"]);
    // Takes out every option that reads like the correct answer and counts them, so the answer
    // itself may appear more than once. What stays in the list are the wrong options.
    const auto right =
        options.removeIf([&](const QString& text) { return folded(text) == correct; });
    faults.expect(right > 0, record, "correctanswer is none of the options");
    // At least two wrong options must be left, all different. With C correct, the options A, B, C,
    // C pass, but A, A, B, C do not.
    faults.expect(options.size() >= 2 && allDiffer(options), record, "options are repeated");
}

void checkMatching(const BankRecord& record, Faults& faults)
{
    const QString answer = record["answer"];
    // Finds answers of the same topic that are different strings but read alike. Exactly equal
    // answers are allowed, which also keeps the record from being matched with itself.
    const auto looksTheSame = [&](const BankRecord& other) {
        return other.topic == record.topic && other["answer"] != answer
               && folded(other["answer"]) == folded(answer);
    };
    faults.expect(!answer.isEmpty(), record, "has no answer");
    faults.expect(std::ranges::none_of(bankTable(ActivityKind::Matching), looksTheSame), record,
                  "another answer of its topic differs only in case or spaces");
}

void checkSequencing(const BankRecord& record, Faults& faults)
{
    const QStringList events = used(record, eventFields);
    faults.expect(fillsAtLeast(events, 4), record, "has a gap or too few events");
    faults.expect(allDiffer(events), record, "two events read alike");
    // Cards are dealt sorted, so a small letter would always send its card to the bottom.
    faults.expect(events.filter(QRegularExpression("^[^A-Z]")).isEmpty(), record,
                  "an event does not begin with a capital");
    // If the right order were also the sorted one, the cards would be dealt in their solution.
    // Record 5 is exempt.
    faults.expect(!std::ranges::is_sorted(events) || record.activitynum == "5", record,
                  "is already solved when dealt");
}

void checkDoIt(const BankRecord& record, Faults& faults)
{
    // The characters that an answer may be made of. The part in front demands at least one that is
    // not a space, a full stop or a comma, so "3.5" passes and " . " does not.
    static const QRegularExpression typable(R"(^(?=.*[^ .,])[A-Za-z0-9 .,/$^:-]+$)");
    static const QString pictures = QFINDTESTDATA("../../ui/pictures/doit");

    const QString label = record["imagereference"];
    faults.expect(!label.isEmpty() && pictureFrame(label), record, "has no known picture label");
    faults.expect(QFile::exists(pictures + u'/' + label + ".svg"), record, "has no picture file");
    // Questions must fill the fields from the first on: with question1 empty and question2 filled,
    // the first text is a gap.
    faults.expect(fillsAtLeast(used(record, questionFields), 1), record, "skips a question");

    for (const QString& question : questionFields) {
        const QStringList accepted = used(record, acceptedFields(question));
        if (record[question].isEmpty())
            faults.expect(accepted.isEmpty(), record, question + " is empty but has answers");
        else
            faults.expect(!accepted.value(0).isEmpty(), record, question + " has no model answer");
        for (const QString& answer : accepted) {
            // Gaps among the later answers are allowed, so empty ones are skipped.
            faults.expect(answer.isEmpty() || typable.match(answer).hasMatch(), record,
                          question + " has an answer that cannot be typed: " + answer);
        }
    }
}

struct Field
{
    QString name;
    // The most characters that the text may have, itself included. With 0 the field must be there
    // but empty.
    qsizetype longest;
};
using Fields = QList<Field>;

// Gives all these fields the same limit and keeps their order, which checkFields relies on.
Fields each(const QStringList& names, qsizetype longest)
{
    Fields fields;
    for (const QString& name : names)
        fields.append({name, longest});
    return fields;
}

// The two kinds with pictures share this list of fields and differ only in the limits passed in.
Fields doItFields(qsizetype title, qsizetype definition, qsizetype question, qsizetype answer)
{
    Fields fields{{"title", title},
                  {"definition", definition},
                  {"imagereference", 12},
                  {"fillinthegaps", 0},
                  {"fillinthegapsanswer", 0}};
    // Each question is followed directly by its own four answers: question1, question1a to
    // question1d, then question2. Listing all questions first would fail the comparison of names.
    for (const QString& name : questionFields)
        fields += Fields{{name, question}} + each(acceptedFields(name), answer);
    return fields;
}

// What the records of one kind of activity must look like. A change to the bank's data that adds,
// moves or lengthens something has to be matched here.
struct Shape
{
    Fields fields; ///< those after activitynum and topic, in order
    // The rules special to this kind, run on a record after the check of its fields.
    void (*check)(const BankRecord&, Faults&);
    // The exact number of records whose key text ends in a space, so that losing or gaining one is
    // noticed.
    int keysEndingInSpace;
    // Ids by topic, as single numbers and ranges split by one space: "32-33 36" stands for 32, 33
    // and 36.
    std::map<QString, QString> idsByTopic;
};

// clang-format off
const std::map<ActivityKind, Shape> shapes{
    {ActivityKind::SortIt, {
        Fields{{"title", 52}, {"group1title", 26}, {"group2title", 28}}
            + each(group1Fields + group2Fields, 94),
        checkSortIt, 6,
        {{topic::economy, "1-6"}, {topic::ecosystems, "7-12"}, {topic::hazards, "13-18"},
         {topic::energy, "19-22"}, {topic::food, "23-26"}, {topic::water, "27-30"},
         {topic::rivers, "31"}, {topic::coasts, "32-33 36"}, {topic::glaciation, "34-35 37"},
         {topic::urban, "38-43"}, {topic::climate, "44 47-48"}, {topic::weather, "45-46 49"}}}},
    {ActivityKind::TrueOrFalse, {
        {{"statement", 131}, {"trueorfalse", 5}},
        checkTrueOrFalse, 40,
        {{topic::economy, "1-23"}, {topic::ecosystems, "24-41"}, {topic::hazards, "42-69"},
         {topic::energy, "70-76"}, {topic::food, "77-83"}, {topic::water, "84-90"},
         {topic::glaciation, "91-92 99-101 103"}, {topic::coasts, "93-97 102 106-108"},
         {topic::rivers, "98 104-105 109-112"}, {topic::urban, "113-135"},
         {topic::climate, "136-148 162-163"}, {topic::weather, "149-161"}}}},
    {ActivityKind::MultipleChoice, {
        Fields{{"question", 146}} + each(optionFields, 155) + Fields{{"correctanswer", 130}},
        checkMultipleChoice, 24,
        {{topic::economy, "1-30"}, {topic::ecosystems, "31-56"}, {topic::hazards, "57-87"},
         {topic::food, "88-98"}, {topic::energy, "99-107"}, {topic::water, "108-116"},
         {topic::urban, "117-145"}, {topic::weather, "146-154 170-175"},
         {topic::climate, "155-169 176"},
         {topic::glaciation, "177-178 182 184-185 187-189 193 199 204"},
         {topic::coasts, "179-181 183 190-192 200-201"},
         {topic::rivers, "186 194-198 202-203 205-207"}}}},
    {ActivityKind::Matching, {
        {{"statement", 184}, {"answer", 40}},
        checkMatching, 66,
        {{topic::economy, "1-41"}, {topic::ecosystems, "42-77"}, {topic::hazards, "78-118"},
         {topic::food, "119-134"}, {topic::energy, "135-145"}, {topic::water, "146-159"},
         {topic::glaciation, "160 170-172 174 177 181-182 185 188 192 196-198 204"},
         {topic::coasts, "161-162 164-167 173 178-179 195 199-200 205-207"},
         {topic::rivers, "163 168-169 175-176 180 183-184 186-187 189-191 193-194 201-203"},
         {topic::urban, "208-247"}, {topic::weather, "248-253 259-260 262 267 270 273-287"},
         {topic::climate, "254-258 261 263-266 268-269 271-272"}}}},
    {ActivityKind::DoItImages, {
        doItFields(71, 167, 166, 48),
        checkDoIt, 3,
        {{topic::economy, "1-2"}, {topic::ecosystems, "4-8"}, {topic::hazards, "10 12-13"},
         {topic::water, "18 21 29"}, {topic::energy, "19-20"}, {topic::coasts, "22-25"},
         {topic::rivers, "26-28"}, {topic::glaciation, "30-34"}, {topic::urban, "35 41"},
         {topic::weather, "36"}, {topic::climate, "38 40"}}}},
    {ActivityKind::DoItEvidence, {
        doItFields(81, 218, 120, 29),
        checkDoIt, 6,
        {{topic::economy, "1-2"}, {topic::ecosystems, "3-7"}, {topic::hazards, "8-12"},
         {topic::urban, "13-17"}, {topic::weather, "18-19 21"}, {topic::climate, "20 22"},
         {topic::glaciation, "23-44"}, {topic::water, "45"}}}},
    {ActivityKind::Sequencing, {
        Fields{{"title", 59}} + each(eventFields, 73),
        checkSequencing, 3,
        {{topic::economy, "1-3"}, {topic::ecosystems, "4-8"}, {topic::coasts, "9 11"},
         {topic::rivers, "10 12"}, {topic::glaciation, "13"}, {topic::urban, "14-15"},
         {topic::weather, "16"}, {topic::climate, "17"}}}},
};
// clang-format on

/// "<id> <topic>" for every record that a table should hold, in order.
QStringList expectedIdentities(const Shape& shape)
{
    // Keyed by id, so the map sorts numerically across topics. Coasts with "32-33 36" and
    // glaciation with "34-35 37" come out as 32, 33, 34, 35, 36, 37, each with its own topic.
    std::map<int, QString> topics;
    for (const auto& [heading, ranges] : shape.idsByTopic) {
        for (const QString& range : ranges.split(u' ')) {
            // The last section of "32-33" is 33 and the first is 32. A lone "36" has one section
            // that serves as both, so the loop runs once.
            const int last = range.section(u'-', -1).toInt();
            for (int id = range.section(u'-', 0, 0).toInt(); id <= last; ++id)
                topics[id] = heading;
        }
    }
    QStringList identities;
    for (const auto& [id, heading] : topics)
        identities.append(QString::number(id) + u' ' + heading);
    return identities;
}

void checkFields(const BankRecord& record, const Shape& shape, Faults& faults)
{
    // Matches any character outside the listed set, two spaces in a row, or a text that is one
    // space alone. A single space at the end passes, because key texts may need it. The codes
    // allow the non-breaking space, the en dash and the curly single quotes.
    static const QRegularExpression forbidden(
        R"([^A-Za-z0-9 $'(),./:?^_\x{A0}\x{2013}\x{2018}\x{2019}-]|  |^ $)");

    // Every record starts with these two fields, which the shapes therefore leave out.
    QStringList expected{"activitynum", "topic"};
    for (const auto& [name, longest] : shape.fields) {
        expected.append(name);
        const QString text = record[name];
        faults.expect(text.size() <= longest, record, name + " is too long");
        faults.expect(!text.contains(forbidden), record,
                      name + " holds a forbidden character or a stray space");
    }

    QStringList names;
    for (const auto& [name, text] : record.fields)
        names.append(name);
    // Compares names and order at once, so a missing, extra, misspelt or moved field is a fault.
    faults.expect(names == expected, record, "its fields should be " + expected.join(", "));
}

} // namespace

class BankRulesTest : public QObject
{
    Q_OBJECT

private slots:
    // Global data: every test below runs once for each kind and fetches it with QFETCH_GLOBAL.
    void initTestCase_data()
    {
        QTest::addColumn<ActivityKind>("kind");
        for (const ActivityKind kind : activityKinds)
            QTest::newRow(qPrintable(traits(kind).table + ".json")) << kind;
    }

    void idsAndTopicsStayAsTheServerKnowsThem()
    {
        QFETCH_GLOBAL(ActivityKind, kind);
        QStringList identities;
        for (const BankRecord& record : bankTable(kind))
            identities.append(record.activitynum + u' ' + record.topic);
        // Order counts as well as content: a record that is moved, removed, renumbered or put
        // under another topic makes the lists differ.
        QCOMPARE(identities, expectedIdentities(shapes.at(kind)));
    }

    void keyTextsAreUniqueAndKeepTheirSpaces()
    {
        QFETCH_GLOBAL(ActivityKind, kind);
        Faults faults;
        // Covers the whole table, so two records may not share a key text even when their topics
        // differ.
        QSet<QString> seen;
        int keysEndingInSpace = 0;
        for (const BankRecord& record : bankTable(kind)) {
            // Keys are compared folded, so two that differ only in case or spaces count as a
            // repeat. The record's own text is left as it is for the count of final spaces.
            const QString key = folded(record.key);
            faults.expect(!key.isEmpty(), record, "has no key text");
            faults.expect(!seen.contains(key), record, "repeats an earlier key text");
            seen.insert(key);
            keysEndingInSpace += record.key.endsWith(u' ') ? 1 : 0;
        }
        QVERIFY2(faults.none(), faults.report());
        // Tidying such a space away would lose every student's score for the record.
        QCOMPARE(keysEndingInSpace, shapes.at(kind).keysEndingInSpace);
    }

    void everyRecordCanBeShownAndAnswered()
    {
        QFETCH_GLOBAL(ActivityKind, kind);
        // at() throws for a kind that has no shape, so a new kind must be described above before
        // this test can pass.
        const Shape& shape = shapes.at(kind);
        Faults faults;
        for (const BankRecord& record : bankTable(kind)) {
            checkFields(record, shape, faults);
            shape.check(record, faults);
        }
        // Checked after the loop, so the report lists the faults of the whole table.
        QVERIFY2(faults.none(), faults.report());
    }
};

QTEST_APPLESS_MAIN(BankRulesTest)
#include "bankrules_test.moc"

/*
 * Checks the rules of the activities without a window or a network: which records a round holds,
 * what a tile shows, how typed answers are marked and scored, and where cards come to rest. Scores
 * are written in a short form that progressOf() turns into a progress document, and small
 * hand-made records stand in for the bank. The search for repeated answers reads the real bank
 * tables instead, so its outcome changes with their content.
 */
#include "activities/answers.h"
#include "activities/doitattempt.h"
#include "activities/sequencecolumn.h"
#include "activities/sortzones.h"
#include "activities/tilescore.h"

#include <QTest>

using namespace orv;

namespace {

const BankRecord a{.key = "a"};
const BankRecord b{.key = "b"};
const BankRecord c{.key = "c"};

/// Topic "T", from entries written as "a:3 b:\"7\"".
ProgressDocument progressOf(const QString& scores)
{
    // The part after the colon goes in as raw JSON, so a row can give a number, a quoted string or
    // an array, but it must be valid JSON.
    QStringList entries;
    for (const QString& entry : scores.split(u' ', Qt::SkipEmptyParts))
        entries.append(QString(R"({"title":"%1","score":%2})").arg(entry.left(1), entry.mid(2)));
    return *ProgressDocument::parse(R"([{"topic":"T","data":[)" + entries.join(u',') + "]}]");
}

/// The accepted answers of the record that mark alike with an earlier one of their question.
QStringList repeatedAnswers(const BankRecord& record)
{
    QStringList repeats;
    for (int question = 1; question <= 5; ++question) {
        const QString stem = QString("question%1").arg(question);
        QStringList earlier;
        for (const char* slot : {"a", "b", "c", "d"}) {
            const QString answer = record[stem + slot];
            // Asks the marking itself instead of comparing text: an attempt is made whose one
            // accepted answer is the earlier one, and the later answer is marked against it. So
            // "40%" after "40 per cent" is a repeat.
            const auto marksAlike = [&](const QString& before) {
                return DoItAttempt(
                           {.fields = {{"question1", record[stem]}, {"question1a", before}}})
                    .mark(answer);
            };
            if (!answer.isEmpty() && std::ranges::any_of(earlier, marksAlike))
                repeats.append(record.activitynum + ' ' + stem + ": " + answer);
            earlier.append(answer);
        }
    }
    return repeats;
}

} // namespace

class ActivityRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void aRoundHoldsTheLowestScores_data()
    {
        QTest::addColumn<QString>("scores");
        QTest::addColumn<QString>("round");
        // The string "3" ties with the number 3, and the tie is listed as a then c, the order of
        // the records passed in.
        QTest::newRow("in bank order") << "c:3 b:7 a:\"3\""
                                       << "ac";
        // 2000 ranks with 0 here, below the score of 1.
        QTest::newRow("never attempted is 0") << "a:1 b:2000 c:0"
                                              << "bc";
        // 0.5 and -4 are treated as equal, both below 1, so a and b share the round.
        QTest::newRow("fractions and negatives") << "a:0.5 b:-4 c:1"
                                                 << "ab";
        QTest::newRow("huge") << "a:1e300 b:1e18 c:1e300"
                              << "b";
        // z is none of the records passed in, so its 0 does not push a out.
        QTest::newRow("switched off") << "a:5 z:0"
                                      << "a";
        QTest::newRow("two entries") << "a:1 a:1 b:2"
                                     << "aa";
        QTest::newRow("no numbers") << "a:\"x\" b:[]"
                                    << "";
    }
    void aRoundHoldsTheLowestScores()
    {
        QFETCH(QString, scores);
        QString keys;
        for (const BankRecord* record :
             lowestScored({&a, &b, &c}, progressOf(scores).entries(ActivityKind::SortIt, "T")))
            keys += record->key;
        QTEST(keys, "round");
    }

    void aTileShowsItsShareOfTheFullScore_data()
    {
        QTest::addColumn<QString>("scores");
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("caption");
        // Two records make a full score of 20, to which 2000 adds nothing, as a number or as a
        // string.
        QTest::newRow("entered only") << "a:2000 b:\"2000\"" << 2 << "Sort it! - 0 / 20";
        QTest::newRow("a half") << "a:10 z:10" << 2 << "Sort it! - 10 / 20";
        // 5.9 is cut to 5. A total of 15 still has frame 3, while 16 in the last row has frame 4.
        QTest::newRow("three quarters") << "a:10 b:5.9" << 3 << "Sort it! - 15 / 20";
        QTest::newRow("leading digits") << R"(a:"7abc" b:"1e1")" << 2 << "Sort it! - 8 / 20";
        QTest::newRow("more") << "a:10 b:\"6\" b:\"x\"" << 4 << "Sort it! - 16 / 20";
    }
    void aTileShowsItsShareOfTheFullScore()
    {
        QFETCH(QString, scores);
        const TileScore tile = tileScore(ActivityKind::SortIt, "T", {&a, &b}, progressOf(scores));
        QTEST(static_cast<int>(tile.colour), "frame");
        QTEST(tile.keytitle, "caption");
    }

    void matchingOffersTheNextSixAnswersOrPadsALoneOne()
    {
        std::vector<BankRecord> records;
        for (const char* answer : {"delta", "Zone", "2", "10", "delta", "arch", "bay"})
            records.push_back({.fields = {{"answer", answer}}});
        AvailableSet topic;
        // Pointers are taken once the vector is full, for push_back may move the records.
        for (const BankRecord& record : records)
            topic.push_back(&record);

        // The first six records are used: delta comes twice and is listed once, and bay, the
        // seventh, is left out. The order is by character code: digits, capitals, small letters.
        QCOMPARE(allmatching2answers({topic.begin(), topic.end()}, {}),
                 QStringList({"10", "2", "Zone", "arch", "delta"}));
        QCOMPARE(allmatching2answers({topic.back()}, {}), QStringList{"bay"});
        // A lone bay is filled up to six records from the topic with delta, Zone, 2, 10 and delta
        // again, which leaves out arch.
        QCOMPARE(allmatching2answers({topic.back()}, topic),
                 QStringList({"10", "2", "Zone", "bay", "delta"}));
    }

    void aTypedAnswerIgnoresCaseAndSomePunctuation()
    {
        const BankRecord record{.fields = {{"question1", "?"},
                                           {"question1a", "St. John’s, north-east "},
                                           {"question1b", "…"},
                                           {"question1c", "40 per cent"},
                                           {"question1d", "5%"}}};
        DoItAttempt attempt(record);
        for (const char* right :
             {"ST JOHNS NORTH-EAST.", "st john's; north-east", "5 %", "5 per cent", "5 Percent",
              "40%", "40 percent", "The St John's north-east", "a 5%", "An 40 per cent",
              "ST JOHNS NORTH EAST"})
            QVERIFY2(attempt.mark(right), right);
        // An accepted answer of punctuation alone, as in question1b, matches nothing, not even
        // itself. The "The" of "Theatre" is no article, as no space follows it.
        for (const char* wrong : {"5", "40", "%", " . ", "", "Theatre 5%", "…"})
            QVERIFY2(!attempt.mark(wrong), wrong);
    }

    void aPowerAndAnArticleAreNoPartOfAnAnswer()
    {
        const BankRecord record{.fields = {{"question1", "?"},
                                           {"question1a", "100 km2"},
                                           {"question1b", "A"},
                                           {"question1c", "Trench"}}};
        DoItAttempt attempt(record);
        // The accepted answer "A" can still be given, though the same word is dropped as an
        // article before "trench".
        for (const char* right : {"100 km^2", "100km2", "a", "A.", "the trench", "A trench"})
            QVERIFY2(attempt.mark(right), right);
        for (const char* wrong : {"100 km", "The", "Atrench"})
            QVERIFY2(!attempt.mark(wrong), wrong);
    }

    /// Every slot of a question is worth its place: none marks alike with an earlier one.
    void noAcceptedAnswerRepeatsAnother()
    {
        QStringList repeats;
        for (const ActivityKind kind : {ActivityKind::DoItImages, ActivityKind::DoItEvidence}) {
            for (const BankRecord& record : bankTable(kind))
                repeats += repeatedAnswers(record);
        }
        QVERIFY2(repeats.isEmpty(), qPrintable(repeats.join("; ")));
    }

    void aDoItScoreCountsEachQuestionOnce_data()
    {
        QTest::addColumn<QString>("gap");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QList<int>>("scores");
        // Three right of three end at 5, not 3. With the gap there are four questions, and four
        // right end at 4.
        QTest::newRow("all right") << "" << QStringList{"A", "B", "C"} << QList{1, 2, 5};
        QTest::newRow("one wrong") << "" << QStringList{"A", "X", "C"} << QList{1, 1, 2};
        QTest::newRow("a gap") << "_" << QStringList{"G", "A", "B", "C"} << QList{1, 2, 3, 4};
    }
    void aDoItScoreCountsEachQuestionOnce()
    {
        QFETCH(QString, gap);
        QFETCH(QStringList, typed);
        BankRecord record{.fields = {{"fillinthegaps", gap}, {"fillinthegapsanswer", "G"}}};
        record.fields += decodeForm("question1=1&question1a=A&question2=2&question2a=B&"
                                    "question3=3&question3a=C");
        DoItAttempt attempt(record);
        QList<int> scores;
        do {
            // Marking twice must count once. One score is added for each question, so the size of
            // the list is the index of the next answer to type.
            attempt.mark(typed.at(scores.size()));
            attempt.mark(typed.at(scores.size()));
            scores.append(attempt.score());
        } while (attempt.advance());
        QTEST(scores, "scores");
    }

    void aDroppedCardIsNudgedFromTheEdges()
    {
        const std::tuple<double, double, int> drops[] = {
            {166, 166, 0}, {170, 200, 1}, {180, 210, 1}, {190, 220, 1},
            {350, 350, 1}, {360, 330, 1}, {400, 400, 1}, {406, 436, 2},
            {420, 450, 2}, {-900, 50, 0}, {9000, 620, 2}};
        // The group is read from the resting place, not the drop: 170 moves down 30 to 200 in
        // group 1, 360 moves up 30 to 330, and -900 and 9000 end at 50 and 620.
        for (const auto& [dropped, rests, group] : drops) {
            QCOMPARE(sortzones::restingPlace({0, dropped}).y(), rests);
            QCOMPARE(sortzones::groupAt(rests), group);
        }
    }

    void cardsOnOneSpotAreSpreadWithinTheirZone()
    {
        for (const double y : {210, 400, 431, 620}) {
            const int group = sortzones::groupAt(y);
            for (const std::size_t count : {2U, 5U, 10U}) {
                // All cards start at the same y. If the first and last stay in the group and each
                // gap is wider than a card's thickness, none covers another.
                const auto spread = sortzones::spreadOut(group, std::vector(count, y), count / 2);
                QCOMPARE(sortzones::groupAt(spread.ys.front()), group);
                QCOMPARE(sortzones::groupAt(spread.ys.back()), group);
                for (std::size_t card = 1; card < count; ++card)
                    QVERIFY(spread.ys[card] - spread.ys[card - 1] > spread.thickness);
            }
        }
    }

    void sequenceCardsSwapAndNeverShareASlot()
    {
        // The border between slots 0 and 1 lies at 110: a card there counts as in slot 1, and one
        // at 109 as in slot 0.
        QCOMPARE(SequenceColumn::slotAt(130 - 20), 1);
        QCOMPARE(SequenceColumn::slotAt(130 - 21), 0);
        QCOMPARE(SequenceColumn::slotAt(650), 10);

        SequenceColumn column({"b", "a", "Z", ""});
        QCOMPARE(column.sequencingmaxmark(), 3);
        QCOMPARE(column.text(0), "Z");
        column.drop(0, 10);
        column.drop(0, 2);
        QCOMPARE(column.slot(2), 9);
        column.drop(1, 10);
        column.drop(1, 2);
        // Card 0 lay in slot 2 and goes to slot 10, where card 1 came from.
        QCOMPARE(column.slot(0), 10);

        column.drop(1, 1);
        column.drop(0, 2);
        // Card 2 still lies in slot 9. The column is complete once cards 2, 1 and 0 lie in slots
        // 0, 1 and 2.
        QVERIFY(!column.isComplete());
        column.drop(2, 0);
        QVERIFY(column.isComplete());
    }
};

// No application object is made, so nothing here may need one.
QTEST_APPLESS_MAIN(ActivityRulesTest)
#include "activityrules_test.moc"

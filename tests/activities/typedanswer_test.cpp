// How a typed answer is marked, by kind of difference from an accepted answer.

#include "activities/doit.h"
#include "activities/doitattempt.h"
#include "bank/bankrecord.h"
#include "marking/typedanswer.h"
#include "platform/inputrestriction.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>
#include <ctime>
#include <map>

#ifndef ORV_SLOWED_BY
// This factor stretches the time limits of the tests below, and a slower build sets it by defining
// it beforehand. Defined as 10, the limit of 5 milliseconds becomes 50. Left at 1, it changes
// nothing.
#define ORV_SLOWED_BY 1
#endif

using namespace orv;

namespace {

/// The processor time that this thread has taken, in microseconds.
qint64 threadMicroseconds()
{
    timespec now{};
    // This clock advances only while the calling thread is on a processor, so waiting for other
    // threads or processes does not count. Both readings of a pair must be taken on the thread
    // that does the marking, and only their difference has a meaning.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    constexpr qint64 perSecond = 1'000'000;
    constexpr qint64 nanoseconds = 1000;
    // The division drops what is left under a microsecond: 2 seconds and 3500 nanoseconds give
    // 2,000,000 + 3 = 2,000,003. The constant has 64 bits, so the product does too.
    return now.tv_sec * perSecond + now.tv_nsec / nanoseconds;
}

// Holds what the marking is given besides the typed text. The constants below fill it by position,
// so the order of its members matters: a question with picture facts but no other questions has to
// write empty braces between its text and its facts. Both of those lists default to empty.
struct Question
{
    // The first form names every test row, so the list must not be empty. A bare number among the
    // forms lets the value stand without its unit. With "1800 kJ" and "1800" a row may accept
    // 1800, but with "8 hours" alone the rows expect a bare 8 to be refused.
    QStringList accepted;
    QString text;
    /// The record's other questions, whose answers name its other labels.
    QList<OtherQuestion> others = {};
    /// The values that the record's picture shows.
    QList<PictureFact> facts = {};
};

// The constants from here on are shared by several groups of rows. Their wording is part of the
// test, since the text goes to the marking with the answer. A changed word here can turn the
// result of rows that stand hundreds of lines further down.
const Question trench{{"Trench"}, "In one word, name the long, deep landform on the sea bed at C."};
const Question margin{{"Constructive"}, "In one word, what type of margin is this?"};
const Question plate{{"Oceanic"}, "Is plate A made of oceanic or continental crust?"};
const Question walker{{"Uphill"}, "Is she going uphill or downhill?"};
// The text names two lines and says that both are rates, but only one is asked about. So "Line B
// death rate" has to pass, although it repeats words of the question, and "Birth rate" has to
// fail, although it is also a rate.
const Question birthsAndDeaths{{"Death rate"},
                               "Lines A and B are both rates. Which rate does line B show?"};
const Question arrow{{"C"},
                     "Which lettered arrow shows plants taking up nutrients through their roots?"};
const Question duna{{"5"}, "What was the intensity at Duna? Give the number."};
// This question has two accepted names, and its other question brings in a rival process. The rows
// need all three parts: "Abrasion by the pebbles" takes its support from the text, "Abrasion
// (corrasion)" gives the second name, and "Abrasion by hydraulic action" names the rival and must
// fail.
const Question abrasion{
    {"Abrasion", "Corrasion"},
    "Waves hurl pebbles at the rock and scrape it away. Name this process of erosion.",
    {{"Waves force air into the crack until the rock splits. Name this process.",
      {"Hydraulic action", "Hydraulic"}}}};
const Question buttress{{"Buttress roots", "Buttress"},
                        "Name the wide roots at E, which hold up a tall tree.",
                        {{"Name the tallest trees, such as A.", {"Emergents"}}}};
const Question leaching{{"Leaching"},
                        "Heavy rain washes nutrients down and out of the soil. Name this process."};
const Question stream{{"North-east", "NE"},
                      "In which compass direction does the stream flow as it leaves the tarn?"};
const Question producers{
    {"Producers", "Primary producers"},
    "Algae make their own food. What name is given to living things at level 1?"};
const Question youthful{
    {"Youthful", "Young"},
    "Judging by the shape of the graph, is this population youthful or ageing?"};
const Question incomeOfS{{"$40,000", "40000"},
                         "What is the GNI per head of country S, in US dollars?"};
const Question delhi{{"16 million", "16"},
                     "How many million more people live in Delhi than in Lagos?"};
// The question counts in thousands, so the accepted 400 stands for 400,000. Rows take "400",
// "400k" and "400,000" as the same amount. They refuse "4,000", and also "400 children", which
// says that there are four hundred of them.
const Question childrenAged{{"400"}, "How many thousand children are aged 0 to 9?"};
const Question deficit{{"60"},
                       "How large is the deficit in August, in millions of litres per day?"};
const Question area{{"20 sq km", "20"},
                    "What area does the whole map cover, in square kilometres?"};
const Question rise{{"Speeding up"}, "Is the rise speeding up, slowing down or steady?"};
const Question expansion{
    {"Thermal expansion"},
    "Melting land ice is one cause of the rise. Name the other, in which sea water swells as it warms."};
// This question asks where something comes from, and the next one asks where something goes to.
// The pair lets the rows check that a journey is read from the proper end: "West to east" is right
// for the wind, and "North to south" is right for the river.
const Question wind{{"West"}, "From which compass direction does the wind usually blow?"};
const Question river{{"South"}, "Towards which compass direction does the main river flow?"};
const Question pull{{"Pull", "Pull factor"},
                    "The hope of a job drew the 20 to 29 group to the city. Is that a push factor "
                    "or a pull factor?"};
const Question epicentre{{"Epicentre"},
                         "Point X is on the surface, directly above the focus. What is it called?"};
const Question waterfall{{"Waterfall"},
                         "Which natural feature lies where the stream leaves its hanging valley?"};
const Question rainforest{{"Amazon"}, "In one word, name the rainforest at X."};
const Question stage{{"Stage 3", "3"}, "In which stage does line A fall most steeply?"};
const Question firstStage{{"Stage 1", "1", "High stationary"},
                          "In which stage are both rates high?",
                          {{"Which rate does line B show?", {"Death rate"}}}};
const Question windiest{{"Day 6", "6"}, "On which day were the winds strongest?"};
const Question menOverWomen{{"50 thousand", "50"},
                            "How many thousand more men than women are aged 30 to 39?"};
const Question women{{"50"}, "How many women are aged 30 to 39?"};
const Question longerLife{
    {"15 years", "15"}, "How many years longer is life expectancy in country Q than in country P?"};
const Question laterPeak{{"12 hours", "12"},
                         "How many hours after River A does River B reach its peak?"};
const Question swelling{{"10 cm", "10"}, "By how much did the swelling grow from day 5 to day 7?"};
const Question windFell{{"140 km/h"}, "By how much did its wind speed fall from day 7 to day 8?"};
const Question quakes{{"100"}, "How many earthquakes were recorded on day 8?"};
const Question depth{{"2000 m", "2000"}, "At what depth, in metres, does the well turn?"};
const Question gridReference{{"3254", "32 54"}, "Give the four-figure grid reference of the tarn."};
const Question summit{{"968 m", "968"}, "How high is the highest point on the map?"};
const Question slowStart{{"Speeding up"},
                         "After a slow start, is the rise speeding up or slowing down?"};
const Question distance{{"10 km", "10"}, "How far is point X from the coast?"};
const Question lag{{"6 hours", "6"}, "Rain peaked at hour 2. What is the lag time?"};
const Question dryMonths{{"3"}, "In how many months is there a deficit?"};
const Question poorest{{"Riverside"}, "Which ward has the highest unemployment?"};
const Question contours{{"Close together", "Close"},
                        "The slope is steep. Are the contours there close together or far apart?"};
// The other questions name the stores around flow B and another flow. The rows use them to part a
// route from a label: "B (surface to soil)" says where the water goes and passes, while "B (soil)"
// names a store as if it were B and fails.
const Question flow{{"B"},
                    "Which lettered arrow shows water soaking into the ground?",
                    {{"Which store holds the water below the surface?", {"Soil", "Soil store"}},
                     {"Name the store at the top of the picture.", {"Surface store"}},
                     {"What is flow C called?", {"Evaporation"}}}};
const Question hotSpell{{"Heatwave"},
                        "What is the name for four or more hot days in a row over 27 degrees?"};
const Question shaking{{"6", "6 Strong"}, "What was the intensity at Arlo?"};
const Question corrieLetter{{"C"}, "Which letter on the map marks a corrie?"};
const Question archLetter{{"Arch"},
                          "Name landform C.",
                          {{"Name landform B.", {"Cave"}}, {"Name landform D.", {"Stack"}}}};
// Each of the two letters has its own type in the other questions, X the shield and Y the
// composite. A letter can therefore be checked against the label beside it: "Y (composite)" agrees
// with itself, and "Y (shield)" does not.
const Question explosive{{"Y"},
                         "Which volcano erupts more explosively: X or Y?",
                         {{"What type of volcano is X?", {"Shield"}},
                          {"What type of volcano is Y?", {"Composite", "Stratovolcano"}}}};
const Question sandSpit{
    {"Spit"},
    "Name landform A, which grows out across the bay.",
    {{"Name the process that carries sand along the coast.", {"Longshore drift"}},
     {"Name landform B, the sheltered water behind it.", {"Lagoon"}}}};
const Question earthLayer{{"Mantle"}, "Name layer E of the Earth, into which plate A is sinking."};
const Question darkestLayer{{"D"}, "Which layer gets the least sunlight: A, B, C or D?"};
const Question drift{{"Longshore drift"},
                     "Name the process by which sediment zigzags along the coast.",
                     {{"Name the movement of water up the beach.", {"Swash"}},
                      {"Name the movement of water back down the beach.", {"Backwash"}}}};
const Question doubled{{"Bus"}, "Which way of travelling doubled?"};
const Question safest{{"Hillside"}, "Which village is safest from the lava?"};
const Question higher{{"222 m"},
                      "How much higher is the summit of Grey Pike than the summit of Black Knott?"};

// Each entry starts with the value, then the thing that it belongs to, then what is measured. The
// list has to stand above the questions that copy it, since objects in one source file are built
// from top to bottom. Rows also use differences: X gains 38 - 10 = 28 per 1000, and Y has 9 - 11 =
// -2.
const QList<PictureFact> indicators{
    {"900", "X", "GNI per head (US$)", "GNI per head (US$)"},
    {"48 000", "Y", "GNI per head (US$)", "GNI per head (US$)"},
    {"38", "X", "Birth rate (per 1000)", "Birth rate (per 1000)"},
    {"9", "Y", "Birth rate (per 1000)", "Birth rate (per 1000)"},
    {"10", "X", "Death rate (per 1000)", "Death rate (per 1000)"},
    {"11", "Y", "Death rate (per 1000)", "Death rate (per 1000)"},
    {"58", "X", "Life expectancy (years)", "Life expectancy (years)"},
    {"9000", "X", "Deaths", "Deaths"},
    {"300", "X", "People made homeless", "People made homeless"},
};
const Question leastDeveloped{{"X"}, "Which country is the least developed?", {}, indicators};
const Question shrinking{{"Y"}, "Which country has a natural decrease?", {}, indicators};
const Question mostBirths{{"X"}, "Which country has the highest birth rate?", {}, indicators};
// Coal goes from 65 to 5, a fall of 60, and nuclear from 20 to 15, a fall of 5. Gas has a reading
// for 2020 only. Coal answers both questions that use this list, but different readings support
// it: 5% backs the fall and not the lead in 1990.
const QList<PictureFact> electricity{
    {"65%", "Coal", "1990"}, {"20%", "Nuclear", "1990"}, {"5%", "Coal", "2020"},
    {"40%", "Gas", "2020"},  {"15%", "Nuclear", "2020"},
};
const Question mostIn1990{{"Coal", "Coal power"},
                          "Which source generated the most electricity in 1990?",
                          {},
                          electricity};
const Question fellMost{{"Coal"}, "Which source fell the most?", {}, electricity};
// The two heights belong to two names, so a row can put the right height beside the wrong summit,
// as "Grey Pike 678". The list is also given to the question about the lake, which has no height
// in it, so "Raven Tarn 678" has to fail.
const QList<PictureFact> summits{{"678", "Ling Fell", "Height (m)"},
                                 {"968", "Grey Pike", "Height (m)"}};
const Question lingFell{
    {"678 m", "678"}, "What is the height of the summit in square 3554?", {}, summits};
const Question strongest{{"200 km/h", "200"},
                         "What was the highest wind speed recorded?",
                         {},
                         {{"150", "08:00", "Wind speed", "Wind speed (km/h)"},
                          {"200", "10:00", "Wind speed", "Wind speed (km/h)"}}};
const Question tarn{{"Raven Tarn"}, "Name the lake in the corrie.", {}, summits};
// Only January has both a supply and a demand, which makes its surplus 80 - 30 = 50. August has a
// supply of 20 alone. The wrong rows use sums that mix these up, such as 80 - 20 = 60 across two
// months and 80 + 30 = 110.
const QList<PictureFact> water{{"80", "Jan", "Supply from rivers", "Million litres per day"},
                               {"30", "Jan", "Demand", "Million litres per day"},
                               {"20", "Aug", "Supply from rivers", "Million litres per day"}};
const Question surplus{{"January", "Jan"}, "Which month has the largest surplus?", {}, water};
// Bicycle journeys go from 5 to 15 thousand, which is 3 times as many and also 10 thousand more.
// Train journeys stay at 15 thousand. The same list can therefore back a question on what trebled
// and one on what did not change.
const QList<PictureFact> journeys{{"5 thousand", "Bicycle", "Before", "Journeys (thousands)"},
                                  {"15 thousand", "Bicycle", "After", "Journeys (thousands)"},
                                  {"15 thousand", "Train", "Before", "Journeys (thousands)"},
                                  {"15 thousand", "Train", "After", "Journeys (thousands)"}};
const Question unchanged{{"Train"}, "Which way of travelling did not change?", {}, journeys};
// Two entries share the label 20-29, and a row expects their sum, 300 + 225 = 525 thousand, to be
// taken as support. This is the one list here that writes the fifth value of a fact, so keep it
// when copying an entry.
const QList<PictureFact> ages{{"300 thousand", "20-29", "Males", "Thousands of people", true},
                              {"225 thousand", "20-29", "Females", "Thousands of people", true}};
const Question largestGroup{{"20-29"}, "Which age group is the largest?", {}, ages};
const Question trebled{{"Bicycle"}, "Which way of travelling trebled?", {}, journeys};
const Question softGround{{"Corva"},
                          "Which town shook more than the land around it?",
                          {},
                          {{"7", "Corva", "Intensity"}, {"5", "Duna", "Intensity"}}};
// The labels are bare numbers, and so are the values, so a number in an answer may be either. The
// values are negative as well: "8, 160 mm below the mean" has to match label 8 and value -160,
// with the sign given in words.
const QList<PictureFact> years{{"-30", "4", ""}, {"-160", "8", ""}};
const Question driest{{"Year 8", "8"}, "Which year was the driest?", {}, years};
const QList<PictureFact> earthquakes{{"60", "7", "Earthquakes"}, {"100", "8", "Earthquakes"}};
const Question dayEight{
    {"100", "100 per day"}, "How many earthquakes were recorded on day 8?", {}, earthquakes};
// All three levels share the label "Medium", and the year alone tells them apart. The value 60
// belongs to 2100 and 43 belongs to 2080, so "60 cm by 2100" is right and "60 cm by 2080" is wrong
// although the value is the accepted one.
const QList<PictureFact> seaLevels{
    {"0", "Medium", "2000"}, {"43", "Medium", "2080"}, {"60", "Medium", "2100"}};
const Question byTwentyOneHundred{
    {"60 cm", "60"}, "How far does the sea rise by 2100 if emissions are medium?", {}, seaLevels};
// The answer, 2010, is the label of all three values, so the label alone cannot choose between
// them. The question asks about country B, whose value is 50. That is why "2010 (50%)" passes
// while 79, 25 and 75 fail.
const QList<PictureFact> townsIn2010{
    {"79", "2010", "Country A"}, {"50", "2010", "Country B"}, {"25", "2010", "Country C"}};
const Question halfUrban{
    {"2010"}, "In which year did half of country B's people live in urban areas?", {}, townsIn2010};
const Question dryRun{{"4 years", "4"}, "How many years did the longest dry run last?", {}, years};
// One question asks for the largest value, which is March with 300. Another asks how many months
// are over 280: 300 and 290 are, 260 is not, so the count is 2 and its members are March and
// April.
const QList<PictureFact> rainfall{
    {"260", "Jan", "Rainfall"}, {"300", "Mar", "Rainfall"}, {"290", "Apr", "Rainfall"}};
const Question wettest{{"March", "Mar"}, "Which month is the wettest?", {}, rainfall};
// The values are classes and not single numbers, and the top class has no upper end. Three wards
// lie in classes that start at 8 or above, which gives the count of 3. Northwood, at 4 to 7, is
// the one left out, so naming it among the members must fail.
const QList<PictureFact> wards{{"12 or more", "Docks", ""},
                               {"8 to 11", "Eastfield", ""},
                               {"8 to 11", "Millgate", ""},
                               {"4 to 7", "Northwood", ""}};
const Question outOfWork{
    {"3"}, "In how many wards are 8 per cent or more of adults out of work?", {}, wards};
const Question wetMonths{{"2"}, "In how many months is the rainfall over 280 mm?", {}, rainfall};
const QList<PictureFact> sectors{
    {"15", "Primary", "1900"}, {"50", "Secondary", "1900"}, {"35", "Tertiary", "1900"}};
const Question mostWorkers{{"Secondary", "Secondary industry"},
                           "Which sector employed the most workers in 1900?",
                           {},
                           sectors};

// The direction holds for one order of the two names only. Black Knott is south-east of Grey Pike,
// so Grey Pike is north-west of Black Knott. Rows that swap the names but keep "south east" have
// to be refused.
const Question compassFrom{{"South-east", "SE"},
                           "In which compass direction is Black Knott from Grey Pike?"};
const Question leachedAtD{
    {"Leaching", "Leached"},
    "At D, heavy rain washes nutrients down and out of the soil. Name this process."};
const Question heatwave{
    {"Heatwave"},
    "What is the name for three or more days in a row that reach the threshold temperature?"};
const Question dailyJourneys{{"20 thousand", "20"},
                             "By how many thousand did daily car journeys fall?"};
const Question flattest{
    {"3452", "34 52"}, "Which grid square has the most flat land for farming: 3253, 3452 or 3354?"};
const Question seaRise{{"60 cm", "60"},
                       "How far does the sea rise by 2100 if emissions are medium?"};
const Question contourInterval{{"50 m", "50", "Every 50 m"},
                               "What is the contour interval, the difference in height between "
                               "one contour line and the next?"};
const Question breakDown{{"Decomposers", "Saprotrophs"},
                         "Flow B depends on fungi and bacteria. What name is given to living "
                         "things that break down dead matter?"};
const Question wellDepth{{"2000 m", "2000"},
                         "At what depth, in metres, does the well run sideways through rock A?"};

// The other question about the hollows gives "Corrie" and two more names for it, and the last one
// names the peak. So "arete between two corries" can be read as a place between two hollows, while
// "arete between corrie and horn" brings in the answers to two other questions.
const Question areteAtB{
    {"Arete"},
    "At B the footpath follows a knife-edged ridge between two hollows. Name this landform.",
    {{"In one word, name the armchair-shaped hollow at A, where a glacier once began.",
      {"Corrie", "Cirque", "Cwm"}},
     {"What is this kind of pointed summit called?", {"Pyramidal peak", "Horn"}}}};

// Four names are accepted here, which lets rows run two of them together, as "glacial trough
// u-shaped valley". The text also says that ice did the carving, so "carved by ice" repeats the
// question, whereas "a V-shaped valley carved by ice" changes the answer itself.
const Question carvedByIce{
    {"Glacial trough", "U-shaped valley", "Trough", "Glaciated valley"},
    "The road runs along the floor of a wide, steep-sided valley carved by ice. Name this landform."};

const Question wellRunDry{{"Well 2", "2"},
                          "Over-abstraction has lowered line B. Which well has run dry?"};
// The answer is a bare count, so the rows turn on the noun after it. The other questions name the
// producer and a consumer of the web, and "4 primary consumers" or "4 animals" passes where "4
// producers" does not.
const Question primaryConsumers{
    {"4"},
    "How many primary consumers does the web show?",
    {{"Which living thing in this web is the producer?", {"Oak tree", "Oak"}},
     {"Which animal in this web is a tertiary consumer?", {"Sparrowhawk", "Hawk"}}}};

// Makes a question whose text is a lone question mark, with no other questions and no facts. Rows
// built on it therefore show what holds for the accepted answer by itself, with no words of a
// question to excuse or explain what was typed.
Question answer(const char* accepted)
{
    return {{accepted}, "?"};
}

// Adds a row to the table of the running data function for each text, so it can be called only
// there and after the columns exist. Values are streamed in the order of the columns. An empty
// list adds no rows, which is how some calls give only right or only wrong answers.
void add(const char* kind, const Question& question, const QStringList& right,
         const QStringList& wrong = {})
{
    // The flag travels with its list, so one body serves both lists and the name and the expected
    // result of a row cannot disagree. Right answers are added first.
    for (const auto& [typed, isRight] : {std::pair{right, true}, std::pair{wrong, false}}) {
        for (const QString& text : typed) {
            // The typed text is passed as an argument and not joined into the format, so the
            // percent sign in "45%" stays plain text. That row is named "unit: 45% is 45 per
            // cent". The accepted list must have a first entry here.
            QTest::addRow("%s: %s %s %s", kind, qPrintable(text), isRight ? "is" : "is not",
                          qPrintable(question.accepted.first()))
                << question.accepted << question.text << question.others << question.facts << text
                << isRight;
        }
    }
}

/// How many answers of each kind there were, and those that were marked the other way.
class Tally
{
public:
    // Files an answer by what it should have been, not by how it was marked. A wrong answer that
    // was accepted is thus counted among the wrong ones and also listed there as misread. An
    // answer marked as expected only raises the count.
    void count(const QString& kind, bool marked, bool right, const QString& what)
    {
        // The first answer of a kind creates its entry, which starts with a count of 0 and an
        // empty list. The reference then reaches into the map, so both changes below are kept.
        Kind& tally = (right ? m_right : m_wrong)[kind];
        ++tally.answers;
        if (marked != right)
            tally.misread.append(what);
    }

    [[nodiscard]] QString report() const
    {
        QString lines;
        // The pairs hold pointers to the two maps, so neither map is copied. The right answers
        // come first and then the wrong ones, each under its own heading, and a map without
        // entries leaves its heading alone.
        for (const auto& [heading, kinds] : {std::pair{"Right", &m_right}, {"Wrong", &m_wrong}}) {
            lines += QString("\n%1 answers, by kind: answers, marked the other way").arg(heading);
            for (const auto& [kind, tally] : *kinds) {
                // Each call to arg fills the lowest marker left. The misread answers hold typed
                // text and go in last, so a percent sign and a digit inside one cannot be taken
                // for a marker that is still to be filled.
                lines += QString("\n  %1: %2, %3 %4")
                             .arg(kind)
                             .arg(tally.answers)
                             .arg(tally.misread.size())
                             .arg(tally.misread.join("; "));
            }
        }
        return lines;
    }

    // These three totals are what the test's limits are checked against. They are worked out again
    // at each call, so they may be read at any time, also before the first count, when each is 0.
    [[nodiscard]] qsizetype right() const { return total(m_right, &Kind::answers); }
    [[nodiscard]] qsizetype rightRefused() const { return total(m_right, &Kind::misreadCount); }
    [[nodiscard]] qsizetype wrongAccepted() const { return total(m_wrong, &Kind::misreadCount); }

private:
    // The misread answers are kept as text and their number comes from the list's size, so the
    // number and the list in the report cannot drift apart. An answer counted here is not kept
    // unless it was misread.
    struct Kind
    {
        qsizetype answers = 0;
        QStringList misread;
        [[nodiscard]] qsizetype misreadCount() const { return misread.size(); }
    };

    // Count may be a pointer to a data member or to a member function, and std::invoke handles
    // both. That is how one loop adds up the answers field as well as the result of misreadCount.
    template <typename Count>
    static qsizetype total(const std::map<QString, Kind>& kinds, Count count)
    {
        qsizetype sum = 0;
        for (const auto& [kind, tally] : kinds)
            sum += std::invoke(count, tally);
        return sum;
    }

    // An ordered map keeps the kinds sorted by name, so two reports can be compared line by line
    // whatever order the answers came in. The same kind may stand in both maps, with separate
    // counts.
    std::map<QString, Kind> m_right;
    std::map<QString, Kind> m_wrong;
};

/// What a do-it attempt does with one question of a record, as "images-12-q3" names it.
template <typename Use>
auto atQuestion(ActivityKind kind, const QString& id, Use use)
{
    // The id is split at its hyphens: "images-12-q3" gives the activity number "12", which is
    // compared as text. The first part is not used here, so the caller has to pass the kind that
    // goes with it.
    const QString activitynum = id.section(u'-', 1, 1);
    // The last part is "q3", and dropping its first character leaves 3. The id must have this
    // third part, as sliced needs at least one character to drop.
    const int question = id.section(u'-', 2, 2).sliced(1).toInt();
    // The table is kept in a local variable because the record found below is an iterator into it.
    // Both stay valid until the function returns, which covers the whole time that the attempt is
    // in use.
    const auto table = bankTable(kind);
    const auto record = std::ranges::find(table, activitynum, &BankRecord::activitynum);
    if (record == table.end())
        qFatal("No record for %s", qPrintable(id));
    // An attempt starts at the first question, and each call to advance moves on by one. For "q3"
    // the loop calls it twice, and for "q1" not at all. Its result is not looked at, so the number
    // has to be that of a question in the record.
    DoItAttempt attempt(*record);
    for (int asked = 1; asked < question; ++asked)
        attempt.advance();
    // The attempt ends with this function, so what use returns has to stand on its own. The return
    // type is plain auto, which hands back a value and not a reference into the attempt.
    return use(attempt);
}

/// Marks a typed answer to one question of a record as the engine
/// marks it: what the answer box holds once it has refused the characters it does not take, as
/// "(", "+" and "=", and turned small letters into capitals.
bool marks(ActivityKind kind, const QString& id, const QString& typed)
{
    // Treats the whole text as one edit of an empty box with the cursor at its end. The box's
    // character set for this kind and its greatest length apply at once, so marking sees only what
    // is left. Expected results for awkward signs should be judged on that remaining text.
    const QString held =
        restrictEdit({}, {typed, typed.size()}, answerBoxCharacters(kind), longestTypedAnswer).text;
    // The lambda holds the text by reference, which is sound because atQuestion calls it before
    // returning and does not keep it.
    return atQuestion(kind, id, [&held](DoItAttempt& attempt) { return attempt.mark(held); });
}

} // namespace

// Qt Test runs these slots in the order in which they are declared, which the first timing test
// depends on. A slot whose name ends in "_data" fills the table for the slot with the same name
// without that ending, and that slot then runs once for each row.
class TypedAnswerTest : public QObject
{
    Q_OBJECT

private slots:
    /// The app reads what marking needs of the bank and the word lists when a do-it activity first
    /// opens, so that the first answer typed is marked as soon as any other. This runs before any
    /// other answer is marked.
    void theFirstAnswerIsMarkedAtOnceOnceReady()
    {
        // The preparation runs before the timer starts, so its cost is not part of the limit.
        // Moving it below the start would measure the loading as well as the marking.
        prepareTypedAnswers();
        // Takes the last record of the table, at its first question. The typed text is the model
        // answer with a reason after it, so the marking has to read support and not just compare
        // two equal strings.
        DoItAttempt attempt(bankTable(ActivityKind::DoItEvidence).back());
        QElapsedTimer timer;
        timer.start();
        const bool right =
            attempt.mark(attempt.modelAnswer() + ", because the picture shows it so");
        // The time is read before either check runs, so the checks add nothing to it. This timer
        // measures time on the clock in whole milliseconds, unlike the processor time used by the
        // next test.
        const qint64 taken = timer.elapsed();
        QVERIFY(right);
        QCOMPARE_LT(taken, 5 * ORV_SLOWED_BY);
    }

    /// The longest answer that the box takes is marked at once for every question, whatever it
    /// holds: slips, a reason, working or words of the question, or digits run together where
    /// the box refused the signs between them, once marking is ready and before
    /// thousands of answers have filled what it remembers, as in the app soon after it starts.
    void theLongestAnswerIsMarkedAtOnce()
    {
        prepareTypedAnswers();
        // This is a limit for the slowest single answer and not for the whole run. The loops below
        // go through each question of both kinds with four fillers, and one answer over the limit
        // is enough to fail.
        constexpr qint64 mostMilliseconds = 5 * ORV_SLOWED_BY;
        qint64 slowest = 0;
        QString slowestAnswer;
        for (const ActivityKind kind : {ActivityKind::DoItImages, ActivityKind::DoItEvidence}) {
            for (const BankRecord& record : bankTable(kind)) {
                DoItAttempt attempt(record);
                // A new attempt already stands at its first question, so that question is marked
                // before the first advance. The loop ends when advance returns false, after the
                // last question of the record.
                do {
                    // The model answer is read again in each round because advance has moved the
                    // attempt to another question. The same holds for the prompt that one of the
                    // fillers repeats.
                    const QString model = attempt.modelAnswer();
                    for (const QString& filler :
                         {QString(" (because the picture shows it, as 200 - 150 = 50)"),
                          QString(" naturall increse of the pupolation"),
                          QString(" or ") + attempt.prompt(),
                          QString(" 601510  123456789012-99999999999 and 1209060 so 270")}) {
                        // The cut keeps the text within the longest answer the box takes, whatever
                        // the length of the model answer. A shorter text stays as it is. It goes
                        // straight to the attempt and not through the box, so the brackets and the
                        // equals sign of the first filler reach the marking.
                        const QString typed = (model + filler).left(longestTypedAnswer);
                        // The time that marking takes of this thread's, which other work on
                        // the machine does not lengthen.
                        const qint64 started = threadMicroseconds();
                        (void)attempt.mark(typed);
                        // Whole milliseconds are kept, so 4,999 microseconds count as 4 and pass a
                        // limit of 5, while 5,000 count as 5 and fail it.
                        const qint64 taken = (threadMicroseconds() - started) / 1000;
                        // Only a strictly slower answer replaces the one held. The start value is
                        // 0, so if each answer takes less than a millisecond, the message shows 0
                        // with an empty text.
                        if (taken > slowest) {
                            slowest = taken;
                            slowestAnswer = typed;
                        }
                    }
                } while (attempt.advance());
            }
        }
        // The slowest answer is printed on a passing run too, which shows how close to the limit
        // the marking has come before the limit is broken.
        qInfo().noquote() << "The slowest took" << slowest << "ms:" << slowestAnswer;
        QVERIFY2(slowest < mostMilliseconds,
                 qPrintable(QString("%1 ms for \"%2\"").arg(slowest).arg(slowestAnswer)));
    }

    // Fills the table row by row through add. The first argument of each call is a heading that
    // appears in the row's name, and the same heading may be used by many calls. The second list
    // of a call holds near misses, and it matters as much as the first: it limits how lenient a
    // rule may be.
    void anAnswerIsMarkedAsAnExaminerMarksIt_data()
    {
        // The columns have to match what add streams in number, type and order, and the names have
        // to match those that the test fetches. A new member of Question that the marking needs
        // would have to be added in all three places.
        QTest::addColumn<QStringList>("accepted");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QList<OtherQuestion>>("others");
        QTest::addColumn<QList<PictureFact>>("facts");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");

        // Stops, commas, apostrophes, hyphens and case may differ, but no word may be missing: "St
        // Johns" and "North-east" are each half of the answer. An empty text and a lone stop have
        // to be refused too.
        add("case and punctuation", answer("St. John’s, north-east "),
            {"ST JOHNS NORTH-EAST.", "st john's; north-east", "St Johns north east"},
            {"", " . ", "St Johns", "North-east"});
        // Singular and plural stand for each other in both directions, "Caves" for "Cave" here and
        // "Corrie" for "Corries" below. "Cavern" starts with the same letters but is another word.
        add("plural", answer("Cave"), {"Caves", "cave"}, {"Cavern"});
        add("plural", answer("Corries"), {"Corrie", "corries"});
        add("plural", answer("Buttress roots"), {"Buttress root", "Buttresses roots"});
        add("plural", answer("Megacity"), {"Megacities", "Mega-cities"});
        add("plural", answer("Volcano"), {"Volcanoes", "volcanos"});
        add("plural", answer("Beaches"), {"Beach"});
        add("plural", answer("Avalanche"), {"Avalanches"});

        add("number in words", answer("Stage 3"), {"Stage three", "stage3", "Stage Three"},
            {"Stage thirty", "Stage 33", "Stage"});
        // Number words add up, so twenty and three make 23. Digits with a space between them do
        // not: "2 3" is refused although its words would be two and three. Each part alone is
        // another number.
        add("number in words", answer("23"), {"Twenty-three", "twenty three"},
            {"Twenty", "Three", "2 3", "Twenty-four"});
        add("number in words", answer("100"), {"One hundred", "a hundred"},
            {"One hundred and one", "One"});
        // Both ways of saying it give 2 x 100 + 50 = 250, with or without "and". Stopping after
        // the hundreds gives 200, which is refused.
        add("number in words", answer("250"), {"Two hundred and fifty", "two hundred fifty"},
            {"Two hundred", "Fifty"});
        add("number in words", answer("1000"), {"One thousand", "a thousand", "1,000"});
        add("number in words", answer("Three"), {"3", "three"}, {"13", "Thirty"});
        add("number in words", answer("40 thousand"), {"Fourty thousand", "forty thousand"},
            {"Fourteen thousand", "Four thousand"});
        add("number in words", answer("90"), {"Ninty", "Ninety"}, {"Nine", "Nineteen"});
        // A year may be said in two halves: "Twenty ten" is 20 and 10 side by side, 2010, and not
        // 20 + 10 = 30. The row below does the same with nineteen and ninety-nine for 1999. Half
        // of the year alone is refused.
        add("number in words", answer("2010"),
            {"Two thousand and ten", "two thousand ten", "Twenty ten"}, {"Two thousand", "Twenty"});
        add("number in words", answer("1999"), {"Nineteen ninety-nine"},
            {"Nineteen", "Ninety-nine"});
        // III stands for 3 with or without the word "Stage". "IIII" is not taken as 4 or as a slip
        // for 3, and IV and II are the stages on either side.
        add("roman numeral", stage, {"Stage III", "stage iii", "III"},
            {"Stage II", "Stage IIII", "Stage IV"});
        add("roman numeral", duna, {"V", "Intensity V"}, {"VI", "IV", "5 V"});
        // The accepted value is 10, and X would be 10 as a Roman numeral, but the question itself
        // speaks of point X. The letter is then a label, so both forms have to be refused.
        add("roman numeral", distance, {}, {"X", "X km"});
        add("ordinal", answer("Day 6"), {"the sixth day", "6th day", "Day six"},
            {"the sixteenth day", "the seventh day"});
        // An ordinal before the noun names one year, as "8th year" does. "8 years" is a length of
        // time, so it must not stand for Year 8 although it has the same number and noun.
        add("ordinal", answer("Year 8"), {"The eighth year", "8th year"}, {"8 years"});
        add("ordinal", answer("Stage 4"), {"the fourth stage", "Fourth stage", "4th stage"},
            {"fifth stage"});

        // One cumec is one cubic metre per second, so "50 m3/s" is the same flow. Dropping a part
        // changes the measure: "50 m3" is a volume and "50 m/s" a speed. The bare 50 fails because
        // the accepted list gives no form without a unit.
        add("unit", answer("50 cumecs"),
            {"50 m3/s", "50 m^3/s", "50m3/s", "50 cumec", "50 cubic metres per second"},
            {"50 m3", "50 m/s", "50", "5 cumecs"});
        add("unit", answer("8 hours"), {"8h", "8 hr", "8hrs", "Eight hours", "8 Hours"},
            {"8 days", "8 mins", "8"});
        add("unit", answer("15 years"), {"15 yrs", "15yr", "Fifteen years", "15 yeers"},
            {"15 months"});
        // A slip in a unit is forgiven when it leaves no other word, as "hourz". "horse" and
        // "hers" are words of their own, so they are refused although they are about as close to
        // "hours".
        add("unit", answer("8 hours"), {"8 hourz"}, {"8 horse", "8 hers"});
        add("unit", answer("140 km/h"),
            {"140 kmh", "140 kph", "140 km per hour", "140 kilometres per hour", "140 km an hour"},
            {"140 km", "140 mph", "140 m/s"});
        // The unit may stand before or after the number, as a sign, a word or a code. Another
        // currency with the same number is refused, and so is the same currency with a digit
        // missing.
        add("unit", answer("$5600"),
            {"US$5600", "5600 dollars", "5600 US dollars", "$5,600", "5600 USD"},
            {"5600 pounds", "£5600", "$560"});
        add("unit", answer("1 m"), {"1 metre", "1m", "One meter"}, {"1 cm", "1 km"});
        add("unit", answer("45 per cent"), {"45%", "45 percent", "45 Per Cent"}, {"45", "4.5%"});
        add("unit", answer("100 km2"), {"100 km^2", "100 sq km", "100 square kilometres"},
            {"100 km", "100 m2"});
        add("unit", answer("17 degrees Celsius"), {"17 C", "17 degrees", "17 degrees C"});
        add("unit", answer("940 mb"), {"940 millibars", "940 hPa"}, {"940 m"});
        // A multiple can be written with "x" on either side, as a word or with "-fold". The
        // capital form counts as well, because the box turns small letters into capitals. "30
        // years" has the number but is no multiple.
        add("unit", answer("30 times"), {"30x", "x30", "Thirty times", "30 X", "30-fold"},
            {"30 years", "3-fold"});
        // The base is part of the value: 14 per 1000 is 1.4 per 100, so "14 per 100" is ten times
        // too much. Without a base the 14 says nothing about the rate.
        add("unit", answer("14 per 1000"), {"14/1000", "14 per thousand"}, {"14 per 100", "14"});
        add("unit", answer("354 ppm"), {"354 p.p.m.", "354 parts per million", "354 PPM"},
            {"354 ppt", "354 p"});
        add("unit", answer("35 percentage points"), {"35pp", "35 percentage point"}, {"35 points"});
        // A flow may put its parts in another order or use another prefix, since 1.8 MJ is 1800
        // kJ. The first word must still be right: J is a thousand times smaller and kg is a mass.
        // A second value after "or" spoils an otherwise full answer.
        add("unit of a flow",
            {{"1800 kJ", "1800"}, "How much of the energy does not reach level 3?"},
            {"1800 kJ per m² per year", "1800 kJ/m2/yr", "1800 kilojoules per square metre a year",
             "1.8 MJ per year per m2", "1800 kJ per km per year"},
            {"1800 J per m² per year", "1800 kJ per km", "1800 kJ per hour",
             "1800 kg per m2 per year", "1800 kJ per m² per year or 200"});
        // Spelling out what the rate counts stands for its name. The base of 1000 may be in words
        // or digits and the year may be left out, but "deaths per year" has no base, and "deaths
        // per 7 people" has a wrong one.
        add("rate as its definition", birthsAndDeaths,
            {"deaths per 1000 people per year", "Deaths per thousand",
             "deaths per 1000 of the population each year", "deaths/1000/year",
             "the number of deaths per 1000 people"},
            {"births per 1000 people per year", "deaths per year", "deaths per 7 people",
             "deaths per 1000 people or births"});
        add("unit", answer("100 per day"), {"100 a day", "100/day"}, {"100 per hour"});
        // 400k is 400 x 1000, the accepted amount. The bare 400 is refused here because neither
        // the answer nor the question lets "thousand" be left out. With childrenAged it is
        // accepted, as that question asks for thousands.
        add("unit", answer("400 thousand"), {"400k", "400,000", "400000"}, {"400", "40k"});
        // The question asks for months, so "3 months" adds nothing to the bare 3. "3 years" gives
        // another measure and has to fail, also when a comma stands between the number and the
        // unit.
        add("unit the question asks in", dryMonths, {"3 months", "3", "3 (Jun-Aug)"},
            {"3 years", "3 days", "3, years"});
        add("unit the question asks in",
            {{"17"}, "What is the range of the daily maximum temperatures, in degrees Celsius?"},
            {"17 degrees", "17 C", "17 degrees Celsius"}, {"17 days", "17 hours", "17 mm"});
        add("unit the question asks in",
            {{"100 sq km", "100"}, "How many square kilometres were cleared?"},
            {"100 square kilometres", "100 km2", "100"}, {"100 hectares", "100 km per hour"});
        // The answer is a bare 60, and the question says what it counts. The whole unit, a part of
        // it or no unit will do, but "60 ml" turns it into millilitres, which is a contradiction
        // and not a shorter form.
        add("unit the question uses", deficit,
            {"60 million litres per day", "60 million litres a day", "60", "60 per day"},
            {"60 ml", "60 kilometres", "6"});
        // A megalitre is a million litres, so 60 Ml a day is the same as 60,000,000 litres. The
        // capital M matters here: "60 ml/day" in small letters is refused, and so is 600 Ml, which
        // is ten times the amount.
        add("megalitres", deficit,
            {"60 Ml/day", "60 ML per day", "60 megalitres a day", "60 megaliters a day",
             "60,000,000 litres a day"},
            {"60 litres per day", "60 ml/day", "60 litres", "600 Ml/day", "60 millilitres"});
        // Here the answer is in millilitres, and "200 Ml" is accepted, so the capital alone does
        // not make it mega. The full word "megalitres" does. 0.2 litres is 200 ml written in the
        // larger unit.
        add("millilitres", answer("200 ml"), {"200 ml", "200 Ml", "0.2 litres"},
            {"200 megalitres", "200 litres"});
        add("unit the question uses", area, {"20 km2", "20 square kilometres", "20"},
            {"20 km", "20 kilometres", "20 m2"});
        add("unit the question uses", childrenAged, {"400", "400,000", "400 thousand", "400k"},
            {"400 million", "4,000", "40"});
        // The question asks in millions, so the m of "16m" is read as million. The next row writes
        // the same "16m" against an answer in metres, where it means metres and "16 million" is
        // refused. The reading depends on the answer and the question, not on the typed text.
        add("m for million", delhi, {"16m", "16 mil", "16,000,000", "16 million people"},
            {"160 million", "16 billion", "1.6 million"});
        add("m for metres", answer("16 m"), {"16m", "16 metres"}, {"16 million", "16 km"});
        // The same length in another unit is right: 2 km is 2 x 1000 m. The wrong forms keep the
        // digits but not the length, such as 2 m, or miss by a power of ten, such as 20 km.
        add("metric conversion", answer("2000 m"), {"2 km", "2 kilometres", "2,000 metres"},
            {"2 m", "20 km", "2000 km"});
        add("metric conversion", answer("10 cm"), {"0.1 m", "100 mm"}, {"10 mm", "1 m"});
        add("metric conversion", answer("60 cm"), {"600 mm", "0.6 m"}, {"60 mm", "6 m"});
        add("metric conversion", answer("2 litres"), {"2000 ml"}, {"200 ml"});
        // 8 hours are 8 x 60 = 480 minutes and 480 x 60 = 28,800 seconds. "48 minutes" has lost a
        // digit, and "480 hours" has the right number beside the wrong unit.
        add("conversion", answer("8 hours"), {"480 minutes", "480 mins", "28 800 seconds"},
            {"48 minutes", "480 hours", "8 minutes"});
        add("conversion", answer("12 hours"), {"half a day", "0.5 days", "720 minutes"},
            {"half an hour", "12 days", "half"});
        // "Two and a half" is 2.5, and 2.5 x 60 = 150 minutes. "25 hours" is what is left when the
        // decimal point is lost, and it has to be refused.
        add("conversion", answer("2.5 hours"), {"two and a half hours", "150 minutes"},
            {"2 hours", "25 hours", "two and a half days"});
        // Two units may be added, larger first: 2 hours and 30 minutes make 2.5 hours. The same
        // parts with the minutes first are refused, as is the same unit twice. 2 hours 50 minutes
        // is not 2.5 hours, although it looks like it.
        add("conversion", answer("2.5 hours"), {"2 hours 30 minutes", "2 h and 30 min"},
            {"2 hours 50 minutes", "30 minutes 2 hours", "2 hours 30 hours"});
        // 1 km and 500 m make 1500 m. "1 km 5 m" is 1005 m and "1 km 1500 m" is 2500 m, so neither
        // gives the length even though the digits look close.
        add("conversion", answer("1500 m"), {"1 km 500 m"}, {"1 km 5 m", "1 km 1500 m"});
        add("conversion", answer("2 years"), {"24 months"}, {"24 years", "2 months"});
        add("conversion", answer("1800 kJ"), {"1.8 MJ", "1 800 000 J"}, {"1800 J", "18 MJ"});
        // 20 km2 are 20 x 1,000,000 m2, or 20 x 100 hectares. "20 000 000 m" passes without its
        // power, which the box may have refused. "20 000 m2" uses the factor for lengths, 1000,
        // and comes out a thousand times too small.
        add("conversion", answer("20 km2"), {"20 000 000 m²", "2000 ha", "20 000 000 m"},
            {"20 000 m2", "20 000 000 km"});
        // A litre is 1000 cm3, so 3 litres are 3000 cm3 or 0.003 m3. "3000 cm" is refused here
        // although its number is right, and 3 m3 would be 3000 litres.
        add("conversion", answer("3 litres"), {"3000 cm3", "0.003 m3"}, {"3000 cm", "3 m3"});
        // 14 per 1000 is 1.4 per 100, so 1.4% is right and 14% is ten times too much. The bare 1.4
        // fails, since without the sign it could be read against the base of 1000.
        add("conversion", answer("14 per 1000"), {"1.4%", "1.4 per cent"}, {"14%", "0.14%", "1.4"});
        // 354 parts in 1,000,000 are 0.000354 of the whole, which is 0.0354 per cent. The wrong
        // forms put the same digits beside the sign without that division, or with too small a
        // one.
        add("conversion", answer("354 ppm"), {"0.0354%"}, {"354%", "3.54%"});

        // Doubling the last letter of a short word is a slip that leaves the word plain to see.
        // Losing it or changing it is not, since "u" and "us" are no longer "up". A second choice
        // after "or" is still refused.
        add("a short word's doubled letter", rise, {"Speeding upp", "speeding-upp"},
            {"Speeding u", "Speeding us", "Speeding upp or steady", "Slowing upp"});
        add("a short word's doubled letter",
            {{"Slip-off slope", "Point bar"}, "Name the gentle bank of deposited sand at C."},
            {"slip of slope", "slip-of slope"},
            {"slip on slope", "slip-of", "slip of slopes or levee", "slip too slope",
             "point barr"});
        add("spelling", answer("30 metres"), {"30 meters", "30 meter"});
        add("spelling", answer("120 kilometres"), {"120 kilometers", "120 km"});
        add("spelling", answer("Groynes"), {"Groins", "groin"});
        add("spelling", answer("Urbanisation"), {"Urbanization"});
        add("spelling", answer("Epicentre"), {"Epicenter"});
        add("spelling", answer("Ageing"), {"Aging"});

        // Words may be joined or parted, as "Longshoredrift" or "Longshore-drift", but not
        // dropped. The next rows do the same from the other side, where an answer of one word is
        // typed as two.
        add("hyphen or space", answer("Longshore drift"), {"Longshore-drift", "Longshoredrift"},
            {"Longshore"});
        add("hyphen or space", answer("Eyewall"), {"Eye-wall", "Eye wall", "eye walls"}, {"Eye"});
        add("hyphen or space", answer("Inter-glacial"), {"Interglacial", "Inter glacial"});
        add("hyphen or space", answer("Age-sex pyramid"), {"Age/sex pyramid", "Age / sex pyramid"},
            {"Age/pyramid"});
        // "2029" passes as the range 20-29 with its dash lost. Either end alone is not the range,
        // and "20-30" has another end.
        add("hyphen or space", answer("20-29"), {"20 29", "2029"}, {"20", "20-30"});

        // Words that fit the thing asked for may stand around the answer, but they cannot replace
        // it: "Deep sea" has only the extra words. "Trench ridge" adds a different landform and is
        // refused.
        add("fuller wording", trench, {"Deep sea trench", "A trench", "the deep trench"},
            {"Deep sea", "Ridge", "Trench ridge"});
        add("fuller wording", margin,
            {"Constructive plate margin", "Constructive boundary", "It is a constructive margin"},
            {"Constructive or destructive", "Destructive", "Not constructive"});
        // The question asks where the wind comes from, so "From the west" repeats its sense and
        // "To the west" reverses it. For the river in the next row it is "from" that reverses the
        // answer.
        add("fuller wording", wind, {"From the west", "It blows from the west"},
            {"To the west", "Towards the west", "Westerly"});
        add("fuller wording", river, {"To the south", "Towards the south", "It flows south"},
            {"From the south"});
        add("fuller wording", walker, {"Going uphill", "She is going uphill"},
            {"Uphill and downhill", "Not uphill", "Downhill", "Uphill downhill", "Uphill or not"});
        add("fuller wording", birthsAndDeaths, {"The death rate", "Line B death rate"},
            {"Birth rate and death rate", "Birth rate", "Death rate not birth rate"});
        // The letter may stand alone or with the noun or the article on either side. Two letters
        // are two answers, also when they run together as "CD", and one right letter among them
        // does not save the answer.
        add("fuller wording", arrow, {"Letter C", "Arrow C", "c", "The C", "The C arrow"},
            {"A", "C or D", "B C", "CD", "C and D", "The A arrow", "The C or D arrow"});
        add("fuller wording", duna, {"Intensity 5", "Five"},
            {"15", "5 or 6", "Intensity 6", "5 6"});
        // The verb has to agree with the change asked about. The swelling grew, so "shrank by 10
        // cm" contradicts the question though the amount is right. The next row has the opposite
        // case, a fall that must not be told as a rise.
        add("fuller wording", swelling, {"It grew by 10 cm", "Grew 10 cm"}, {"It shrank by 10 cm"});
        add("fuller wording", windFell, {"It fell by 140 km/h", "Fell by 140 km/h"},
            {"It rose by 140 km/h"});
        add("fuller wording", depth, {"2000 m deep", "About 2000 m deep"}, {"2000 m high"});
        add("fuller wording", gridReference, {"Grid square 3254", "Grid ref 3254", "GR 3254"},
            {"Grid square 3253", "Square 3254"});
        // The words after a height say what it is measured from. Above sea level is what a map
        // height means, so that passes, but "above the valley" measures from somewhere else and
        // changes the value's meaning.
        add("fuller wording", summit, {"968 m above sea level", "968m a.s.l."},
            {"968 m above the valley", "968 m sea level"});
        add("fuller wording", slowStart, {"It is speeding up"}, {"Speeding up, slowing"});
        add("fuller wording", duna, {"5 on the scale"}, {"6 on the scale"});
        add("fuller wording", quakes, {"100 quakes", "100 earthquakes"}, {"Quakes"});
        add("fuller wording", women, {"50 women"}, {"50 men"});
        add("fuller wording", plate, {"Oceanic crust", "Oceanic plate"},
            {"Not oceanic", "Oceanic and continental", "Continental", "Oceanic continental"});
        add("fuller wording", rise, {"It is speeding up"}, {"Speeding up slowing down"});
        add("fuller wording", expansion, {"Thermal expansion of water"},
            {"Thermal expansion and melting"});

        // Both accepted names may be given together, in either order. The extra word "wall" turns
        // the second name into another part of the storm, so that answer names two different
        // things.
        add("two names of the answer", {{"The eye", "Centre"}, "Which part of the storm is it?"},
            {"The centre, the eye", "Eye, the centre"}, {"The eye, the eye wall", "Centre, edge"});
        add("word order turned round", answer("Magma chamber"),
            {"A chamber of magma", "the chamber of magma"}, {"A chamber of lava", "Magma vent"});
        add("word order turned round", answer("Cattle ranching"), {"Ranching cattle for beef"},
            {"Ranching sheep"});
        // A longer phrase passes when its purpose is the accepted use of the land. It fails when
        // the use is another one, when it is missing after "for", when it is denied, or when a
        // second use is joined with "or".
        add("what the land was cleared for",
            {{"Cattle ranching", "Ranching"}, "What is the largest cause of forest loss here?"},
            {"Clearing land for cattle ranches", "Trees cut down for ranching",
             "Land used for cattle ranching"},
            {"Clearing land for logging", "Clearing land for", "Not clearing land for ranching",
             "Clearing land for ranching or logging", "Flooding land for ranching"});
        add("verb for the answer's -ing", answer("Leaching"), {"Leach"}, {"Leak"});
        // The verb may stand for the noun, but what does the expanding matters. The question says
        // that sea water swells and that land ice melts, so "ice expanding" pairs the right verb
        // with the wrong thing.
        add("verb in -ing for the answer's noun",
            {{"Thermal expansion", "Expansion"}, expansion.text},
            {"the water expanding as it heats up", "sea water expanding"},
            {"ice expanding", "the ice expanding as it melts"});
        add("verb in -ing for the answer's noun",
            {{"Condensation"},
             "Water vapour cools into droplets, releasing heat. Name this process."},
            {"the vapour condensing"}, {"evaporating", "the vapour condenses not"});
        add("verb for the answer's -ing", answer("Cattle ranching"), {"Cattle ranches"},
            {"Cattle ranges"});
        add("what the answer is or does",
            {{"A"}, "Which lettered arrow shows dead leaves falling to the ground?"},
            {"A is leaf fall"}, {"A is not leaf fall", "B is leaf fall", "A is leaf fall or B"});
        add("what the answer is or does",
            {{"Condensation"},
             "Water vapour cools into droplets, releasing heat. Name this process."},
            {"Condensation releases latent heat", "Condensation releasing latent heat"},
            {"Evaporation releases latent heat", "Condensation releases no heat",
             "Evaporation releasing latent heat"});
        add("what the answer is or does", waterfall, {"Waterfall leaving the hanging valley"},
            {"Waterfall hanging valley"});
        add("word of the question in another form",
            {{"River B", "B"}, "Which river drains the forested basin?"},
            {"River B drains the forest"}, {"River A drains the forest"});
        add("word of the question in another form",
            {{"North"}, "Corries face away from the sun. Towards which direction does A open?"},
            {"It faces north"}, {"It faces south", "It faces north-east"});
        add("word of the question in another form", {{"Indonesia"}, "Which country is hit first?"},
            {"Indonesia first"}, {"Indonesia second", "Thailand first"});
        add("word of the question cut short", {{"Hard"}, "Is this hard or soft engineering?"},
            {"Hard eng"}, {"Soft eng", "Hard or soft eng"});
        add("word that names its kind",
            {{"Population pyramid", "Pyramid"}, "What is this type of graph called?"},
            {"Pyramid chart"}, {"Bar chart"});
        add("word that qualifies", {{"Quarry"}, "The uplands are a source of stone. What is at X?"},
            {"A stone quarry"}, {"Upland quarry", "Stone mine"});
        // This call gives no right answers, so it adds one row only. It sets a limit: a word of
        // the question that names a cause does not become a harmless qualifier by standing before
        // the answer.
        add("word that qualifies",
            {{"Desertification"},
             "Drought and overgrazing turn land into desert. Name this process."},
            {}, {"Overgrazing desertification"});
        add("phrase that qualifies", answer("Salt marsh"), {"A salt marsh behind the spit"},
            {"A salt marsh in the north"});
        add("phrase that qualifies", answer("Ribbon lake"), {"A ribbon lake in a U-shaped valley"});
        add("words that qualify, parted by a comma",
            {{"Ribbon lake", "Ribbon", "Finger lake"}, "What type of glacial lake is Long Water?"},
            {"a long, thin ribbon lake", "a glacial, narrow ribbon lake"},
            {"a corrie, thin ribbon lake", "tarn, the ribbon lake", "corrie, ribbon lake"});
        add("phrase that qualifies",
            {{"Aquifer"},
             "What name is given to a layer of rock, such as C, that stores water which can be "
             "pumped out?"},
            {"aquifer rock like chalk", "an aquifer rock of chalk"},
            {"aquifer rock not like chalk", "aquifer rock like chalk or clay"});
        // The question says that plate A sinks, so naming A or just the plate fits. Plate C is not
        // in the question, and "of A" without its noun and "of river A" are refused as well.
        add("phrase that qualifies",
            {{"Subduction"}, "Plate A is denser, so it sinks beneath plate B. Name this process."},
            {"subduction of plate A", "subduction of the plate"},
            {"subduction of plate C", "subduction of A", "subduction of river A"});
        add("phrase that qualifies",
            {{"Meander"},
             "What name is given to a large bend in a river, such as the one between X and Y?"},
            {"a meander in the lower course", "a meander in the middle course"},
            {"a meander in the lower", "a meander in more than one place",
             "a meander in the lower course or an oxbow lake"});
        // The landform D of the other question is a truncated spur. A phrase after the answer may
        // describe it, as the waterfall does, but not name what the record gives as the answer to
        // another question.
        add("phrase that qualifies",
            {{"Hanging valley"}, "Name landform C.", {{"Name landform D.", {"Truncated spur"}}}},
            {"A hanging valley with a waterfall"}, {"A hanging valley with a truncated spur"});
        // Shale is also the answer to another question, yet here it says what the gas is and
        // passes. The wrong row keeps the same phrase and changes the process, so the phrase alone
        // earns nothing.
        add("phrase that qualifies",
            {{"Fracking"}, "Name this way of extracting gas.", {{"Name rock A.", {"Shale"}}}},
            {"Fracking for shale gas"}, {"Drilling for shale gas"});
        add("phrase that qualifies",
            {{"Base flow"}, "What is this flow called?", {{"Which river?", {"River B", "B"}}}},
            {"The base flow of the river"}, {"The base flow of River A"});
        add("word that qualifies", answer("Aquifer"), {"Chalk aquifer", "a chalk aquifer"},
            {"Not aquifer", "Sandstone, aquifer", "Reservoir; aquifer"});
        add("word that qualifies", answer("Cattle ranching"), {"Beef cattle ranching"},
            {"Subsistence cattle ranching"});
        add("word that qualifies", {{"Hot spot"}, "What is such a place called?"},
            {"A volcanic hotspot"}, {"Inner hotspot", "Counter hotspot", "Northern hotspot"});
        add("word that qualifies", {{"Tropical rainforest", "Rainforest"}, "Which biome is it?"},
            {"The tropical rainforest"}, {"Temperate rainforest", "Dense rainforest"});
        add("word that qualifies", answer("Greenhouse effect"), {"Natural greenhouse effect"},
            {"Enhanced greenhouse effect", "Artificial greenhouse effect"});
        // Before a compass point a second point is no qualifier: "North-east" contains the
        // accepted "East" but is a direction of its own. Only "to the" may stand there.
        add("word that qualifies", {{"East"}, "Towards which compass direction does it flow?"},
            {"To the east"}, {"North-east", "South east"});
        add("noun that says its sort",
            {{"Arete"},
             "At B the path follows a knife-edged ridge between two hollows. Name this landform."},
            {"An arete ridge", "Arete ridge"}, {"Ridge", "Arete ridge or peak", "Arete peak"});
        add("noun that says its sort",
            {{"Storm surge", "Surge"},
             "Strong winds raised the sea and flooded the coast. What is this rise called?"},
            {"A storm surge flood"}, {"Flood", "A storm surge town"});
        add("noun that says its sort",
            {{"Nuclear", "Nuclear power"},
             "Which source on the key is not a fossil fuel, but is still non-renewable?"},
            {"Nuclear power stations", "Nuclear stations"}, {"Nuclear or gas power stations"});
        add("noun that says its sort", trench, {}, {"Trench ridge"});
        add("noun that says its sort", {{"Raven Tarn", "Raven"}, "Name the lake in the corrie."},
            {"Raven Tarn lake", "Raven lake"}, {"Raven Town", "Raven village", "Raven Pike"});
        add("noun that says its sort",
            {{"Corva"}, "Which town shook more than the land around it?"}, {"Corva town"},
            {"Corva Tarn"});
        add("word that says its shape or place",
            {{"Spit", "Sand spit", "Hooked spit"}, "Name landform A."}, {"A recurved spit"},
            {"A shingle spit", "A bar spit"});
        add("word that says its shape or place",
            {{"Crater", "Volcanic crater"}, "In one word, name the bowl-shaped hollow at C."},
            {"Summit crater"}, {"Caldera crater", "Summit, crater", "Crater lake"});
        add("noun that says its sort",
            {{"Raven Tarn", "Raven"}, "What name does the map give to the lake in the corrie?"},
            {"Raven Tarn, a corrie lake", "Raven Tarn, a lake"},
            {"Raven Tarn, a ribbon lake", "Raven Tarn, corrie", "Raven Tarn, Long Water"});
        add("noun that says its sort",
            {{"Highfarm"},
             "Which settlement is at risk from the lava?",
             {{"Which settlement is safest?", {"Riverside"}}}},
            {"Highfarm, a settlement"}, {"Highfarm, Riverside settlement"});
        // "Wave-cut" is also the first part of the neighbouring platform's name. It may describe
        // how the stump was formed, but as soon as the noun "platform" comes with it, the answer
        // names the other landform.
        add("words that say how it was formed",
            {{"Stump", "Sea stump"},
             "Name landform E, which is covered at high tide.",
             {{"Name the rock surface at F.", {"Wave-cut platform"}}}},
            {"A wave-cut stump", "wave cut stump"},
            {"Wave-cut platform", "A wave-cut platform stump", "Platform stump",
             "Not wave-cut stump"});
        add("noun that says its sort",
            {{"3555", "35 55"},
             "Conifers grow on steep, thin soils. Give the grid reference of the square with "
             "woodland."},
            {"3555, conifer wood", "3555, woodland", "3555, steep wood"},
            {"3555, moorland", "3555, 3554", "3555, dense wood"});
        add("words that say how it was formed", answer("Greenhouse effect"), {},
            {"Man-made greenhouse effect", "Human-enhanced greenhouse effect"});
        add("word that qualifies", answer("Valley"), {}, {"Hanging valley"});
        add("word that qualifies", epicentre, {}, {"Focus epicentre", "Focus, epicentre"});
        add("word that qualifies", {{"Orbit"}, "These follow the Earth's path. What is it called?"},
            {"Earth's orbit", "The Earths orbit", "Elliptical orbit"});
        add("phrase that qualifies", epicentre, {"The epicentre of the earthquake"},
            {"Epicentre of the focus, not"});
        add("phrase that qualifies", answer("United States"), {"The United States of America"});
        add("phrase that qualifies", answer("Cattle ranching"),
            {"Cattle ranching for beef", "cattle ranching for the meat"},
            {"Cattle ranching for 5 years", "Cattle ranching of C"});
        add("phrase that qualifies", {{"Burning fossil fuels"}, "?"},
            {"The burning of fossil fuels"}, {"The burning of fuels"});
        add("phrase that qualifies", plate, {"Oceanic crust of the plate"},
            {"Oceanic of continental"});
        // Men and women are the two choices, and the right answer may mention both if it puts the
        // right one first. "More females than males" has the same words in the wrong order, and
        // "Male and female" chooses neither.
        add("phrase that qualifies",
            {{"Male", "Men"}, "Does the graph suggest that more of them are male or female?"},
            {"More males than females", "more men than women"},
            {"More females than males", "More males than 300", "Male and female"});
        add("words of support after the answer", abrasion,
            {"Abrasion by the pebbles", "abrasion by waves", "Abrasion, by the waves",
             "Abrasion (by the waves)"},
            {"Abrasion by hydraulic action", "Abrasion by attrition", "Abrasion (by attrition)",
             "Abrasion (by hydraulic action)", "Abrasion not by the waves",
             "Abrasion, not by the waves", "Abrasion by the waves or attrition",
             "Abrasion which is hydraulic action"});
        add("words of support after the answer", buttress, {"Buttress roots that prop up the tree"},
            {"Buttress roots that are emergents", "Buttress roots that hold up lianas",
             "Buttress roots that are not roots"});
        add("words of support after the answer", leaching,
            {"Leaching out of the soil", "leaching down into the soil"},
            {"Leaching out of the soil or erosion", "Erosion out of the soil"});
        // The direction after "towards" is read as a second direction. A lake there is a place and
        // does no harm, but "the south-west" or "the north" competes with the answer and must
        // fail.
        add("words of support after the answer", stream,
            {"It flows north-east towards Long Water", "NE towards the lake"},
            {"North-east towards the south-west", "South-west towards Long Water",
             "North-east towards the north", "North-east, north"});
        add("words of support after the answer", wind, {}, {"West towards the town"});
        // What follows the comma has to describe the producers, as making food does. Another
        // living level of the web is a second answer, and so is "not herbivores", which names a
        // rival even while denying it.
        add("words of support after the answer", producers,
            {"Producers, they photosynthesise", "producers, they make food"},
            {"Producers, consumers", "Producers, herbivores", "Producers, they are decomposers",
             "Producers, not herbivores"});
        add("words of support after the answer", youthful, {"Youthful, wide base"},
            {"Youthful, ageing", "Youthful, or ageing", "Youthful, old", "Ageing, wide base",
             "Youthful, not wide"});
        add("words of support after the answer",
            {{"Photosynthesis"},
             "By which process do the trees at D take carbon dioxide out of the air?"},
            {"photosynthesis, storing carbon", "Photosynthesis, absorbing CO2"},
            {"photosynthesis, respiration", "photosynthesis, or respiration"});
        add("words of support after the answer", waterfall, {"Waterfall, dropping over hard rock"},
            {"Waterfall, hanging valley"});
        add("two words after a comma that describe the answer", waterfall,
            {"waterfall, stream plunging"},
            {"Waterfall, plunge pool", "Waterfall, gorge", "Waterfall, the gorge"});
        add("two words after a comma that describe the answer",
            {{"Greenhouse effect", "Greenhouse"},
             "Gases in the atmosphere hold back heat from the surface. Name this effect."},
            {"greenhouse effect, heat trapped", "Greenhouse effect, holds heat"},
            {"Greenhouse effect, carbon dioxide", "greenhouse effect, not trapped"});
        add("two words after a comma that describe the answer", answer("Fossil fuels"),
            {"fossil fuels, non-renewable", "Fossil fuels, non renewable"},
            {"fossil fuels, natural gas", "Fossil fuels, Coal"});
        add("words of support after the answer",
            {{"High"},
             "Biome B forms where air sinks, as at Y. Is the air pressure there usually high or "
             "low?"},
            {"high, sinking air", "High, the air sinks"}, {"high, low", "high, or low"});
        // These rows hold the limit for a grid reference: neither a second reference, nor another
        // feature, nor a denied feature may follow it, although the first four figures are right
        // in each case.
        add("words of support after the answer", gridReference, {},
            {"3254, not the tarn", "3254, 3255", "3254, corrie"});
        // The whole sentence may repeat the question if its two facts hold together, country S
        // with 40,000. Changing either one, R for S or 30 000 for 40 000, makes the statement
        // false.
        add("words of support after the answer", incomeOfS,
            {"Country S has a GNI per head of $40 000", "S has $40,000"},
            {"Country R has a GNI per head of $40 000", "Country S has a GNI per head of $30 000"});
        // The river question asks where it flows to, so the end of the journey is the answer and
        // south has to come last. The row after it asks where the wind comes from, so there the
        // start counts.
        add("journey", river, {"North to south", "from north to south"},
            {"South to north", "North to east"});
        add("journey", wind, {"West to east", "From west to east"}, {"East to west"});
        // The question says neither from nor towards, but a flow has an end, so "SW to NE" is
        // right and the reverse is wrong. The summit in the next row does not move, so a journey
        // that ends in the opposite point is refused.
        add("journey where the question asks neither from nor towards",
            {{"North-east", "NE"},
             "In which compass direction does the stream flow as it leaves the tarn?"},
            {"South-west to north-east", "SW to NE"}, {"North east to south west", "NE to SW"});
        add("journey where the question asks neither from nor towards",
            {{"South-east", "SE"}, "In which compass direction is the summit from the hut?"},
            {"South-east"}, {"SE to NW"});

        // "16 million more than Lagos" is a difference, which was asked for. "More than 16
        // million" is a bound, and it says that the answer is some other number. Measuring from
        // Delhi turns the comparison round.
        add("comparison", delhi,
            {"16 million more people", "About 16 million", "16 million more than Lagos",
             "Delhi has 16 million more than Lagos"},
            {"More than 16 million", "Over 16 million", "Nearly 16 million", "16 or 17",
             "16 million more than Delhi", "16 million, more than Delhi"});
        add("comparison", menOverWomen, {"50 000 more men", "50 thousand more men than women"},
            {"50 more women", "50 thousand more women than men", "More than 50 thousand"});
        // Country Q has the longer life, so it may stand as the place or the subject, and P only
        // after "than". The swapped rows have the right number but say that people live longer in
        // P.
        add("comparison", longerLife,
            {"15 years longer in country Q", "15 years longer than in country P",
             "Q lives 15 years longer than P"},
            {"15 years longer in country P", "15 years more in P", "P lives 15 years longer than Q",
             "15 years longer than Q", "15 years longer than in country Q",
             "15 years, longer than in country Q"});
        add("comparison", laterPeak, {"12 hours later than River A", "12 hours later"},
            {"12 hours earlier than River A", "Later than 12 hours"});
        // The question speaks of a fall, so "fewer" and "less" agree with it and "more" does not.
        // The working 50 to 30 gives 20, in thousands. "Fewer than 20,000" is a bound and not the
        // change.
        add("the change asked for",
            {{"20 thousand", "20"}, "By how many thousand did journeys fall?"},
            {"20,000 fewer", "20 thousand less", "50 to 30, so 20,000 fewer"},
            {"20,000 more", "fewer than 20,000", "20 higher"});
        add("the change asked for", {{"60 cm", "60"}, "How far does the sea rise by 2100?"},
            {"60 cm higher", "about 60 cm more"}, {"60 cm lower", "more than 60 cm"});
        // The year 2000 after "than" is what the rise is measured from and not a height. "80 cm"
        // there would be a second level, and "higher than 2000" leaves out the amount that was
        // asked for.
        add("the change asked for", {{"60 cm", "60"}, "How far does the sea rise by 2100?"},
            {"about 60 cm higher than 2000", "60 cm higher than in 2000"},
            {"60 cm higher than 80 cm", "higher than 2000", "60 cm lower than 2000"});
        // In 3254 the easting is 32 and the northing 54. Words that split the reference have to
        // keep both halves in their places: 33 east, 53 north or the two swapped contradict the
        // reference in front of them.
        add("easting and northing", gridReference,
            {"3254, easting first then northing", "3254 - 32 east, 54 north",
             "3254 (easting 32, northing 54)", "3254, 32 across and 54 up"},
            {"3254, 3253", "3254 - 33 east, 54 north", "3254, easting 32 northing 53",
             "3254 - easting 54, northing 32"});
        // The range is the answer, and the 525 thousand beside it is support because it counts
        // people. After a comma, "30-39" or a bare 30 can be read as another group, and "or" turns
        // even the count into a choice.
        add("a value beside a range",
            {{"20-29", "20 to 29 years"}, "Which age group is the largest?"},
            {"20-29, about 525 thousand", "20-29 (525,000 people)"},
            {"20-29, 30-39", "20-29, 0 to 9", "20-29 or 525 thousand", "20-29 (maybe 30-39)",
             "20-29, 30"});
        add("the change asked for",
            {{"40 cm", "40"}, "How much less does the sea rise with low emissions?"},
            {"40 cm lower", "40 cm less"}, {"40 cm higher", "40 cm more"});
        add("the change asked for",
            {{"$5600", "5600"}, "How much higher is GNI per head in W than in X?"},
            {"$5600 more per person", "$5600 higher per capita"},
            {"$5600 less", "$5600 more per year"});
        add("comparison", higher, {"222 m higher", "222 metres higher than Black Knott"},
            {"Higher than 222 m", "More than 222 m", "222 m above sea level"});

        // A denial may come before the answer, after it or in a sentence of its own, as in
        // "Aquifer. No.", and a doubt counts as a denial. The only forms that pass are the plain
        // ones, so the accepted word alone is not enough.
        add("denial", answer("Aquifer"), {"Aquifer", "It is an aquifer"},
            {"Aquifer is wrong", "AQUIFER IS INCORRECT", "Aquifer is false", "Aquifer, I doubt it",
             "Aquifer - unlikely", "aquifer not sure", "Aquifer? Not really", "aquifer maybe not",
             "Maybe not an aquifer", "It isn't the aquifer", "it cannot be aquifer",
             "I don't think it's an aquifer", "Aquifer is not right", "Wrong: aquifer",
             "Aquifer. No."});
        add("denial", answer("30 m"), {"30 metres"}, {"30 m is wrong", "30 metres, untrue"});
        // A "not" is harmless when it denies something other than the answer, here being in the
        // ash. The same word in front of the town's name denies the answer, so the reach of the
        // denial has to be worked out.
        add("denial of something else", {{"Palm Bay"}, "Which town is safest from the ash?"},
            {"Palm Bay, not in the ash zone", "Palm Bay - far from the crater and not in the ash"},
            {"Palm Bay is wrong", "Not Palm Bay"});
        add("denial of something else", {{"High"}, "Is the pressure high or low?"},
            {"High, sinking air so no clouds", "High - there are no clouds"}, {"High? No"});
        // The letter A is also an article. In "B - a river with a forested basin" it introduces a
        // description, while in "River A river B" it names the other river, so the two readings
        // have to be told apart.
        add("the letter A of another label",
            {{"River B", "B"}, "Which river drains the forested basin?"},
            {"River B", "B - a river with a forested basin"},
            {"River A river B", "River A, river B", "A river B", "river B, river A"});
        add("the letter A of another label", {{"B"}, "Which zone is the inner city?"},
            {"Zone B", "B, a zone of old terraces"}, {"Zone A zone B", "Zone C"});
        add("the letter A of another label",
            {{"Industry"}, "Which use takes the largest share of the water in country C?"},
            {"Industry", "Industry in country C"}, {"Industry country A", "Industry - country A"});
        add("the letter A of another label",
            {{"Stage 5", "5"}, "Which stage has the lowest rates?"}, {"Stage V"});
        // The question itself says "did not change", so repeating those words confirms the answer
        // instead of denying it. "Incorrect" is not in the question and remains a denial.
        add("denial that the question writes",
            {{"Bicycle"}, "Which way of travelling did not change?"},
            {"Bicycle, it did not change"}, {"Bicycle is incorrect"});
        add("hedge", pull, {"Pull", "A pull factor"},
            {"Push, pull", "Pull push", "Pull/push", "pull and push", "Push or pull",
             "Pull, push"});
        add("hedge", epicentre, {"The epicentre"},
            {"Focus, epicentre", "Epicentre, focus", "Epicentre focus"});
        add("reason beside", stage, {"Stage 3, birth rate falls fast", "Stage 3 (fewer children)"},
            {"Stage 3, stage 4", "Stage 3 or 4", "Stage 3 (maybe 4)"});
        // Twenties and 20s mean the ten years from 20 to 29, which is the accepted group. "Twenty"
        // is one age, "25s" is no decade, and a second decade makes two groups.
        add("decade of ages in words", largestGroup,
            {"people in their twenties", "Twenties", "those in their twenties",
             "adults in their twenties", "people in their 20s", "in their 20's"},
            {"people in their thirties", "teens", "twenty", "in their twenties or thirties",
             "in their twenties and thirties", "in their 30s", "in their 25s"});
        add("decade of ages in words", {{"13-19"}, "Which age group is it?"}, {"teens"},
            {"twenties"});
        // The right reading, 65%, stands beside the answer, and then another source follows.
        // Support that is correct must not hide a second answer that comes after it.
        add("reason beside a value", mostIn1990, {}, {"Coal 65% and gas", "Coal 65% / nuclear"});
        add("reason beside a value", wettest, {}, {"March 300 mm and April", "Mar 300, Apr"});
        add("reason beside a value", firstStage,
            {"Stage 1, high birth and death rates", "High stationary"},
            {"High stationary and death rate", "Stage 1 or 2"});
        add("reason beside", windiest, {"Day 6, 260 km/h", "Day 6 (260 km/h)"},
            {"Day 6, day 7", "Day 6 or 7"});
        // A working that ends in the answer passes, since 200 - 150 = 50. The wrong row writes 40
        // after the equals sign, so neither its sum nor its result is right.
        add("reason beside", answer("50"), {"200 - 150 = 50", "200-150=50"}, {"200 - 150 = 40"});
        // The brackets hold a working for 6: 8 - 2, 2 + 4, or the hours from 2 to 8. A lone "8
        // hours" is no working but another value, and "maybe" turns a correct sum into a doubt.
        add("working beside", lag,
            {"6 hours (hour 2 to hour 8)", "6 (8 - 2)", "6 hours, from hour 2 to hour 8",
             "6 (2 + 4)", "6 hours at hour 8"},
            {"6 (8 hours)", "6 hours, 8 hours", "6 (maybe 8 - 2)", "6 (8, 2)"});
        // The two ends of the range give the answer, 15,000 - 3,000 = 12,000. The clock time after
        // "at" is not an amount. One end alone, without the other, is a second amount and is
        // refused.
        add("working beside", answer("12,000"),
            {"12,000 (from 3,000 to 15,000)", "12,000 at 10:00"},
            {"12,000, 15,000", "12,000 (15,000)"});
        add("working beside", answer("140 km/h"),
            {"140 km/h at 10:00", "140 km/h (from 60 to 200)"},
            {"140 km/h, 60 km/h", "140 km/h at 10:00 or 12:00"});
        // June to August counts both ends: months 6, 7 and 8 are 3, one more than 8 - 6. The range
        // therefore agrees with the answer, while "or 4" and a loose 4 give a second count.
        add("working beside", dryMonths, {"3 (Jun-Aug)", "3, June to August", "3 (months 6 to 8)"},
            {"3 (or 4)", "3, 4"});
        // A minus sign may belong to the number: from -20 to 10 is 10 - (-20) = 30, and 8 - (-22)
        // is 30 too. From 20 to 10 and from -20 to -10 are changes of 10 only.
        add("working beside", {{"30"}, "How many degrees warmer is it in July than in January?"},
            {"30 (from -20 to 10)", "30 (10 - -20)", "8 - -22 = 30"},
            {"30 (from 20 to 10)", "30 (-20 to -10)"});
        // The value 100 belongs to day 8. Day 7 may be mentioned with its own value, as "up from
        // 60 on day 7", but 100 placed on day 7 contradicts the picture.
        add("another part than the one asked", dayEight,
            {"100 on day 8", "100, day 8", "100, up from 60 on day 7"},
            {"100 on day 7", "100 earthquakes on day 7", "100, day 7"});
        add("another part than the one asked", byTwentyOneHundred,
            {"60 cm by 2100", "about 60 cm higher than 2000", "60 cm, up from 0 in 2000"},
            {"60 cm by 2080", "60 cm in 2080", "60 cm, 2080"});
        // 9000 / 300 is 30, so that working supports the answer. 9000 / 3000 is 3 and 60 x 3 is
        // 180, so those rows disagree with the 30 in front of them and fail although the answer
        // itself was typed.
        add("working that comes to another value",
            {{"30 times", "30"}, "How many times as many died in A as in B?"},
            {"30 times, 9000 / 300", "30 9000/300", "30 times, 9000 x 1 / 300"},
            {"30 times, 9000 / 3000", "30, 9000/3000", "30 TIMES 9000 / 3000", "30, 60 x 3"});
        // The same check holds with no brackets and in either order: 8 - 2 is 6, but 9 - 2 is 7.
        // "6 8 2" shows no sign and no words between its numbers, so it stays a list and is
        // refused.
        add("working without brackets", lag,
            {"6 HOURS 8-2", "6 8 - 2", "6 HOURS HOUR 2 TO HOUR 8", "8 - 2  6 HOURS", "8-2 6"},
            {"6 8 2", "6 8", "6 9-2", "9 - 2  6", "6 HOURS 8 HOURS", "8 - 2  7"});
        // Plus and minus may be written as words: 8 minus 2 and 2 plus 4 both give 6. 9 minus 1 is
        // 8, and 8 minus 2 plus 1 is 7, so the whole chain has to be worked out and not only its
        // first step.
        add("working in words", lag, {"6 (8 minus 2)", "6 HOURS 2 PLUS 4", "8 MINUS 2  6"},
            {"6 9 MINUS 1", "9 MINUS 1  6", "6 8 MINUS 2 PLUS 1"});
        // As the answer box holds working: it refuses "+" and "=", which leave two spaces, or
        // nothing between digits.
        add("working without its signs", childrenAged,
            {"400 200  200", "200  200  400", "400 200 BOYS  200 GIRLS", "BUS 250  TRAIN 150  400"},
            {"400 200  100", "200  100  400", "400 200 200"});
        // The digits 601510 are 60, 15 and 10 run together, and they add up to 85. The total may
        // follow directly, as 60151085. With 60, 15 and 20 the sum is 95, so 85 no longer fits.
        add("working without its signs", {{"85"}, "What percentage was cleared for farming?"},
            {"85 601510", "601510  85", "60151085"},
            {"85 601520", "60152085", "85 6015 10", "85 60 15 10"});
        // Here 1209060270 splits into 120, 90 and 60, then their sum 270. Changing the 60 to 50
        // makes 260, and the total at the end no longer agrees. The unit after the digits is still
        // checked, so CM is refused.
        add("working without its signs", {{"270 mm", "270"}, "What is the total rainfall?"},
            {"1209060270", "1209060270MM", "270MM 1209060", "120  90  60  270MM"},
            {"1209050270", "1209060270 CM"});
        // "29-272" is 29 - 27 and then 2. Short runs are not split in this way: "112" could be
        // taken as 1 + 1 = 2, yet it has to be refused, as a plain number would be.
        add("working without its signs", answer("2"), {"29-272", "29 - 272"},
            {"112", "202", "2002"});
        add("working stated in words", childrenAged,
            {"200 AND 200 IS 400", "200 BOYS AND 200 GIRLS MAKES 400", "150, 200, 50 SO 400"},
            {"200 AND 150 IS 400", "200, 200, 400", "100, 200 AND 400", "200 AND 200 AND 175"});
        // The total comes first and its parts after it: 250 + 150 = 400. With 200 and 150 the
        // parts make 350. "400 and 400" makes 800, so repeating the right number is no support
        // either.
        add("parts listed beside their sum", childrenAged,
            {"400, 200 BOYS AND 200 GIRLS", "400 THOUSAND, 250 AND 150"},
            {"400, 200 BOYS AND 150 GIRLS", "400, 200 AND 100", "400 THOUSAND, 400 AND 400"});
        // In "100-30200" a plus sign is lost between 30 and 200: 100 - 30 + 200 = 270. The last
        // wrong row gives 300 - 30 + 20 = 290, so 270 after it is refused.
        add("working without its signs", answer("270"), {"100-30200  270"},
            {"100-30200  290", "300-3020  270"});
        // "40-1723" is 40 - 17 and then 23, and in the second form 42 - 19 gives 23. 40 - 19 is 21
        // and fails. "1723" only ends in the right digits, with no working in front of them.
        add("working without its signs", answer("23"), {"40-1723", "42 MINUS 1923"},
            {"40-1923", "40-1722", "1723"});
        // 25 + 15 = 40, which "251540" holds run together. The wrong rows put the 40 first and run
        // the parts together behind it. They are refused although 20 + 20 and 25 + 15 would both
        // come to 40.
        add("working without its signs", answer("40"), {"251540", "40 BUS 25  TRAIN 15"},
            {"40 2020", "40 2515", "402020"});
        // 5% of 2000 is 0.05 x 2000 = 100, before or after the answer or run together with it. 5%
        // of 3000 is 150. Without the percent sign, "5 of 2000" is not a share that makes 100.
        add("working without its signs", {{"100 sq km", "100"}, "How many square km were mined?"},
            {"5% OF 2000  100", "100 5% OF 2000", "5% OF 2000100"},
            {"5% OF 2000  10", "5% OF 3000  100", "5 OF 2000  100"});
        // "Vs" and "versus" set two amounts side by side, and 240 / 40 = 6 supports the answer.
        // 240 against 30 would be 8 times. With no word or sign between them, 240 and 40 are loose
        // numbers and are refused.
        add("working without its signs", {{"6 times", "6"}, "How many times as much is used?"},
            {"6 TIMES, 240 VS 40 LITRES", "6 240 VERSUS 40", "240 / 40  6"},
            {"6 TIMES, 240 VS 30", "6 240 40"});
        add("working without its signs", area, {"20 5 KM BY 4 KM", "5 X 4  20"},
            {"20 5 KM BY 5 KM", "5 X 5  20"});
        // As the answer box holds units and ranges: it refuses "²", "³" and "–".
        add("a power that the box refused", area, {"20 000 000 M", "20 000 000 M2"},
            {"20 KM", "20 M", "2 000 000 M", "20 000 000 KM"});
        // Once the power is refused, "per m per year" may stand for an area, so it passes. The
        // year still has to be there, and 180 in place of 1800 is a lost digit that no unit can
        // mend.
        add("a power that the box refused", {{"1800 kJ", "1800"}, "How much energy is lost?"},
            {"1800KJ PER M PER YEAR", "1800 KJ PER M2 PER YEAR"},
            {"1800KJ PER M", "180KJ PER M PER YEAR"});
        // "2029" is read as the two ends of the range, 20 and 29. The digits have to be exactly
        // those: "2039" has another end, "20290" one digit too many, and "2920" the ends the wrong
        // way round.
        add("a dash that the box refused", {{"20-29", "20 to 29"}, "Which age group is largest?"},
            {"2029", "THE 2029 GROUP"}, {"2039", "202", "20290", "2920"});
        // The question counts in thousands, so a bare 20 is enough. With the noun it is different:
        // "20 journeys" says twenty single journeys, and "20,000 thousand" is 20 million.
        add("things counted in thousands",
            {{"20 thousand", "20"}, "By how many thousand did car journeys fall?"},
            {"20", "20,000 journeys", "20 thousand journeys", "car journeys fell by 20"},
            {"20 journeys", "20,000 thousand journeys"});
        add("things counted in thousands", childrenAged,
            {"400 thousand children", "400000 children"}, {"400 children"});
        // The working comes first and the last number is the answer: 20 - 10 = 10. Ending in 20
        // gives the upper reading, 25 - 10 would be 15, and "20, 10" shows no working at all.
        add("working before", swelling, {"from 10 to 20 cm, 10 cm", "20 - 10, 10"},
            {"from 10 to 20 cm, 20 cm", "10 to 25, 10 cm", "10 or 20, 10", "20, 10"});
        add("working before", childrenAged, {"350 + 50, so 400,000", "350 + 50, 400"},
            {"350 + 50, 4000", "300 + 50, 400"});
        // The share that is left is 200 / 2000 = 10%. From 2000 to 300 it is 15%, and 200 out of
        // 3000 is under 7%. The order counts too, as 200 to 2000 is a growth and not a share.
        add("share of a change", {{"10", "10 per cent"}, "What percentage reaches the next level?"},
            {"10% (2000 to 200)", "10 (2000 to 200)", "10% (200/2000)", "10 (200 out of 2000)"},
            {"10% (2000 to 300)", "10 (200 to 2000)", "10% (or 20%)", "10 (200 out of 3000)"});
        // Here the share lost is asked for: 2000 - 200 = 1800, and 1800 / 2000 is 90%. The same
        // pair of readings supported 10% in the row above. With 300 left, the loss is 85%.
        add("share of a change", {{"90", "90 per cent"}, "What share of it is lost?"},
            {"90% (2000 to 200)"}, {"90% (2000 to 300)"});
        // From 3 to 2 a third is lost, 33.3%, and the rounded 33% has to pass. From 4 to 3 it is a
        // quarter, 25%. Rounding does not stretch as far as 30% for a third.
        add("share of a change", {{"33", "33 per cent"}, "What share of it is lost?"},
            {"33% (3 to 2)"}, {"33% (4 to 3)", "30% (3 to 2)"});
        // The two accepted forms are the same amount in two measures, so giving both is no second
        // answer. 10% and 200 kJ would be what is left over, and they contradict the loss.
        add("the value in two measures", {{"1800 kJ", "90 per cent"}, "How much is lost?"},
            {"1800 kJ, 90%", "90% (1800 kJ)"}, {"1800 kJ, 10%", "1800 kJ, 200 kJ"});
        add("bound beside", poorest, {"Riverside (15% or more)", "Riverside, 15% or more"},
            {"Riverside (15% or 10%)"});
        add("bound beside", hotSpell, {"Heatwave (28 degrees or more)"}, {"Heatwave or more"});
        add("comparison beside", poorest, {"Riverside, fewest jobs"}, {"Riverside, Hillside"});
        add("hedge", contours, {"Close", "close together"},
            {"far, close", "close, far", "close or far"});
        add("place beside a letter", flow,
            {"B (surface to soil)", "B - into the soil", "B (near the soil)"},
            {"B (soil)", "B, soil"});
        add("another accepted answer's words", shaking, {"strong 6", "6 strong"}, {"strong"});
        add("feature beside a letter", corrieLetter, {"C (corrie)", "C - a deep armchair hollow"},
            {"C (arete)", "C, arete"});
        // The support is checked against the letter's own type. "X (composite)" fails twice over,
        // since X is not the accepted letter and the type belongs to Y.
        add("the letter's own label", explosive, {"Y (composite)", "Y, a stratovolcano"},
            {"Y (shield)", "Y, shield", "X (composite)"});
        // The question calls the layer B, so the letter may follow the name in several forms.
        // Another letter there places the right name on the wrong part of the picture.
        add("a letter beside a named answer",
            {{"Canopy", "Main canopy"}, "In one word, name layer B, the almost unbroken roof."},
            {"Canopy (B)", "canopy - layer B", "canopy at B"},
            {"Canopy (D)", "canopy - layer D", "canopy at A", "canopy layer E"});
        add("an answer's words parted by a comma",
            {{"North-east", "NE"}, "In which direction does the stream flow?"},
            {"north east", "North-east."}, {"north, east", "north; east"});
        add("a qualifier that the question says otherwise of",
            {{"Abrasion", "Corrasion"}, "Waves hurl pebbles at the rock. Name this process."},
            {"abrasion"}, {"glacial abrasion", "wind abrasion"});
        add("a qualifier that the question says otherwise of",
            {{"Permafrost"}, "Name layer B, which stays frozen all year."}, {"frozen permafrost"},
            {"thawed permafrost", "seasonal permafrost"});
        // Longshore drift answers a question about a process, so in brackets or after a dash it
        // explains how the spit came about. After a bare comma it is refused, and so is the
        // lagoon, which is another landform.
        add("another kind's answer", sandSpit,
            {"Spit (longshore drift)", "Spit - longshore drift", "Spit (by longshore drift)"},
            {"Spit (lagoon)", "Spit, longshore drift"});
        // Attrition is in no text of this question, yet the rows expect it to be refused as
        // another process of the same kind. The accepted second name may stand in brackets, and so
        // may words from the question.
        add("another term of the kind asked for", abrasion,
            {"Abrasion (pebbles)", "Abrasion (the waves hurl pebbles)", "Abrasion (corrasion)"},
            {"Abrasion (attrition)", "abrasion - solution", "Abrasion: attrition",
             "Abrasion (also attrition)", "abrasion (or solution?)", "Attrition abrasion",
             "attrition (abrasion)", "Abrasion/attrition"});
        add("another term of the kind asked for", sandSpit,
            {"Spit (formed by longshore drift)", "a spit (longshore drift)"},
            {"Spit (also lagoon)", "Spit, lagoon too"});
        add("another term of the kind asked for", archLetter,
            {"Arch (from a cave)", "an arch (the cave has cut through)"},
            {"Arch (also stack)", "Arch, cave too", "Arch or stack?"});
        add("another term of the kind asked for", earthLayer,
            {"Mantle (upper layer)", "Mantle, below the crust"},
            {"Mantle (crust)", "Mantle - crust", "Mantle (crust?)"});
        add("another term of the kind asked for", darkestLayer,
            {"D, the shrub layer", "D (shrub layer)"});
        add("another term of the kind asked for", drift, {"Longshore drift (swash and backwash)"},
            {"Longshore drift (also swash)", "longshore drift - attrition",
             "Longshore drift (saltation)"});
        // Swash and backwash answer other questions of the record, but "by" makes them the means
        // of the drift. "And" or "also" would make them further answers, and attrition is not a
        // means of it at all.
        add("a term of another kind that does it", drift,
            {"longshore drift by swash and backwash", "longshore drift, by swash and backwash",
             "longshore drift by the swash"},
            {"longshore drift by attrition", "longshore drift by attrition and swash",
             "longshore drift and swash", "longshore drift (also swash and backwash)"});
        // Doubling has to fit the numbers: 4 to 8 is twice as much. 4 to 6 is one and a half
        // times, and 8 to 4 is a halving, so those two contradict the question.
        add("change beside", doubled, {"Bus (4 to 8 thousand)", "Bus, from 4 to 8"},
            {"Bus (4 to 6 thousand)", "Bus, 8 to 4"});
        add("place after to", walker, {"Uphill to Black Crag", "uphill to High Moss"},
            {"Uphill to Downhill", "Uphill to Black Crag or downhill"});
        add("place after to", stage, {}, {"Stage 3 to Stage 4", "Stage 3 to 4"});
        add("place after to", walker, {"uphill to 968 m", "Uphill, to 968 m"},
            {"Uphill to 968 m or down"});
        add("when a reading is", quakes,
            {"about 100 on day 8", "100 on day 8 of the ten", "100 (day 8)"},
            {"100 or 60 on day 8", "60 on day 8", "100 (day 7)", "100 (day 8 or 9)"});
        add("when a reading is", {{"345557"}, "Which is it: 345557, 557345 or 355547?"}, {},
            {"345557, 557345", "345557 (355547)"});
        add("when a reading is", {{"Day 6", "6"}, "Were the winds strongest on day 6 or day 7?"},
            {"Day 6 (260 km/h)"}, {"Day 6 (day 7)", "Day 6, day 7"});
        add("when a reading is", {{"60 cm", "60"}, "How far does the sea rise by 2100?"},
            {"60 cm by 2100", "about 60 cm higher by 2100"}, {"60 cm or 80 cm by 2100"});
        // Another year's value may be mentioned when "up from" or "down from" makes it a starting
        // point. "354, 339 in 1980" sets two readings side by side, and "339, up from 354" has the
        // wrong one as the answer.
        add("when a reading is", {{"354 ppm", "354"}, "What was the concentration in 1990?"},
            {"354, up from 339 in 1980", "354 in 1990", "354 ppm, down from 370"},
            {"354, 339 in 1980", "339, up from 354", "354 or 339 in 1980"});
        add("place after to", river, {}, {"South to North"});
        add("label described", archLetter, {"Arch (widened cave)"}, {"Arch (cave)", "Arch, cave"});
        add("reason beside", safest, {"Hillside - not in the lava's path", "Hillside (no lava)"},
            {"Hillside (not sure)", "Hillside, not", "Hillside (unsure)"});

        // X has 900, and 38 - 10 = 28 is its natural increase. 48 000 and 9 belong to Y. The last
        // three are sums over unlike things: 38 + 58 = 96, 9000 - 300 = 8700 and 9000 + 300 =
        // 9300, and they must not count as support.
        add("the picture's value beside a label", leastDeveloped,
            {"X (900)", "X, $900", "X - GNI 900 US$", "X 900", "about $900, X",
             "X (birth 38, death 10)", "X (under 1000)", "X (natural increase 28 per 1000)",
             "X (900 compared with 48 000)"},
            {"X (48 000)", "X (48,000)", "X 48000", "X (birth 9)", "X, 900 and 11", "X (96)",
             "X (8700)", "X (9300)"});
        // For Y, births less deaths are 9 - 11 = -2, so either the result or the two readings will
        // do. The readings 38 and 10 are those of X, which grows.
        add("the picture's value beside a label", shrinking,
            {"Y (-2 per 1000)", "Y (death 11, birth 9)"}, {"Y (birth 38, death 10)"});
        // Only 65% is coal in 1990. 20% is nuclear in that year, 5% is coal in 2020 and 40% is gas
        // in 2020. "65 not 20" passes because it denies another source's value and not the answer.
        add("the picture's value in the part asked", mostIn1990,
            {"Coal (65%)", "coal 65 per cent", "Coal power, 65% in 1990", "Coal, 65 not 20"},
            {"Coal, 20%", "Coal 5%", "Coal (40%)", "Coal power 20 per cent"});
        add("the picture's value in the part asked", mostBirths, {"X (38)", "X, 38 per 1000"},
            {"X (10)", "X (900)"});
        add("the picture's value in the part asked", mostIn1990, {}, {"Coal (2020)", "Coal, 2020"});
        // The fall runs from 65% to 5%, and the end value alone is enough. 20% is the nuclear
        // reading, so "65% to 20%" mixes two sources.
        add("the picture's value in the part asked", fellMost, {"Coal (65% to 5%)", "Coal 5%"},
            {"Coal (65% to 20%)"});
        add("the picture's value in the part asked", halfUrban, {"2010 (50%)"},
            {"2010 (79%)", "2010 (25%)", "2010 (75%)"});
        // The wards at 8 or more are Docks, Eastfield and Millgate, in any order. A list of three
        // that has Northwood in it fails although its length agrees with the count.
        add("the members of a count", outOfWork,
            {"3 (Docks, Eastfield, Millgate)", "3 - Millgate, Eastfield and Docks",
             "3 wards: Docks, Eastfield, Millgate"},
            {"3 (Docks, Eastfield, Northwood)", "3 - Northwood", "3 (Docks, Millgate, Northwood)"});
        // Docks lies in the open class from 12 up, so 15% belongs there and 10% does not. A single
        // figure is checked against the class and need not be printed on the picture.
        add("the picture's class beside a label",
            {{"Docks"}, "Which ward has the highest unemployment?", {}, wards},
            {"Docks (12% or more)", "Docks, 15%", "Docks - over 12%"},
            {"Docks (8 to 11)", "Docks, 10%"});
        // The class has two ends here: 5% lies between 4 and 7, and 3% lies below it. The class 8
        // to 11 is that of two other wards.
        add("the picture's class beside a label", {{"Northwood"}, "Which ward is it?", {}, wards},
            {"Northwood (4 to 7%)", "Northwood, 5%"}, {"Northwood (8 to 11%)", "Northwood, 3%"});
        add("the members of a count", wetMonths, {"2 (Mar, Apr)", "2, Apr and Mar"},
            {"2 (Jan, Mar)", "2 - Jan"});
        add("the picture's label beside a value", lingFell,
            {"Ling Fell 678", "678 metres, Ling Fell", "678 m (Ling Fell)"},
            {"Grey Pike 678", "Ling Fell 968"});
        add("the picture's label beside a value", strongest,
            {"200 km/h at 10:00", "200 km/h (10:00)"}, {"200 km/h at 08:00"});
        add("no value of the label", tarn, {"Raven Tarn"}, {"Raven Tarn 678"});
        // The surplus is 80 - 30 = 50, and the supply of 80 alone is support as well. 20 is
        // August's supply, 60 is January's supply less August's, and 110 adds supply and demand.
        add("what follows from the picture's values", surplus,
            {"January (surplus of 50)", "Jan, 80 supply", "January 50 million litres"},
            {"January (surplus of 60)", "January 20", "January (110)"});
        // The train had 15 thousand journeys before and after. Adding the two dates to 30 thousand
        // gives a figure that the question has no use for, so it is refused.
        add("what follows from the picture's values", unchanged, {"Train (15 thousand)"},
            {"Train (30 thousand)"});
        add("what follows from the picture's values", largestGroup, {"20-29 (525 thousand)"});
        // From 5 to 15 thousand is 3 times as many and 10 thousand more. 6000 is no reading of the
        // picture, and 4 times does not follow from the two that are there.
        add("what follows from the picture's values", trebled,
            {"Bicycle, 3 times as many", "Bicycle (5000 to 15000)", "Bicycle, 10 thousand more"},
            {"Bicycle (6000)", "Bicycle, 4 times as many"});
        add("the picture's value beside a label", softGround,
            {"Corva (7)", "Corva: 7, though in the 6 area", "Corva, 7 at the centre"},
            {"Corva (5)", "Corva, intensity 6"});
        add("a label that is a number", driest, {"Year 8 (-160 mm)", "8, 160 mm below the mean"},
            {"Year 8 (-30 mm)"});
        // Years 6 to 9, counting both ends, are 4 years, the accepted length. The facts given hold
        // readings for years 4 and 8 only, so the support here has to be judged by its own count.
        add("a label that is a number", dryRun, {"4 years (years 6 to 9)"});
        add("a second answer in the support", wettest,
            {"March (300 mm), the wettest month", "Mar - 300 mm"},
            {"March (300 mm) and April", "March (April)", "March, then Apr", "March (300) or Jan"});
        add("a second answer in the support", mostWorkers,
            {"Secondary (50%)", "Secondary (50%), more than tertiary"},
            {"Secondary (50%) then tertiary", "Secondary (50%) / Tertiary", "Secondary (tertiary)",
             "Secondary (also tertiary)"});
        add("a second answer in the support", mostIn1990, {"Coal (65%), far more than nuclear"},
            {"Coal (65%) then gas", "Coal (the gas)", "Coal (65%) and nuclear",
             "Coal (65%), also gas"});
        add("a second answer in the support", walker, {"uphill to Grey Pike"},
            {"uphill to Grey Pike then down", "Uphill (then downhill)"});
        add("a second answer in the support", archLetter, {"Arch (widened cave)"},
            {"Arch (widened) then stack"});
        // The sign has to fit the decrease that was asked for: 9 - 11 is -2. The same digit with a
        // plus would mean that the country grows, and it has to be refused.
        add("a sign against the change asked", shrinking, {"Y (-2)", "Y, -2 per 1000"},
            {"Y (+2)", "Y, +2 per 1000"});
        // The facts have no entry for renewables, so the sign is judged against the rise in the
        // question. "5% - 40%" is a range from a lower to a higher value and not a subtraction
        // that gives -35.
        add("a sign against the change asked",
            {{"Renewables"}, "Which source rose the most?", {}, electricity},
            {"Renewables (+35)", "Renewables (5% - 40%)"}, {"Renewables (-35)"});
        add("support that says the opposite",
            {{"X"}, "Which country is the least developed on these figures?"},
            {"X, lowest life expectancy", "X (the least developed)", "X, it is poorest"},
            {"X, most developed", "X - the most developed country", "X most developed"});
        add("support that says the opposite", mostWorkers,
            {"Secondary (50%), more than tertiary", "Secondary, the most workers"},
            {"Secondary, fewest workers", "Secondary (least)"});
        add("support that says the opposite",
            {{"Swash"}, "In one word, name the movement of water up the beach at an angle."},
            {"swash, up the beach", "swash (it runs up the beach)"},
            {"swash, down the beach", "swash running back down the beach"});
        // The text says that the air sinks, so support with sinking air agrees with it. Rising air
        // contradicts it, and the answer fails although "high" is the accepted word.
        add("support that says the opposite",
            {{"High"}, "Here the air sinks. Is the air pressure usually high or low?"},
            {"high, the air sinks", "high (sinking air)"},
            {"high because the air rises", "high, rising air"});
        add("support that says the opposite", walker, {"uphill, heights rise to the west"},
            {"uphill, the path goes down", "uphill, heights fall to the west"});
        add("support that says the opposite", rise, {"speeding up, rising faster each decade"},
            {"speeding up, slowing each decade"});
        add("support that says the opposite", youthful, {"youthful, few old people"},
            {"youthful (old)"});

        // With one name as the subject, "Black Knott is SE" agrees with the question, and "Grey
        // Pike is SE" turns it round. The last wrong row names the opposite point, which would be
        // true only with the names swapped.
        add("a sentence that says the question again", compassFrom,
            {"Black Knott is south east of Grey Pike", "Black Knott is SE", "SE of Grey Pike"},
            {"Grey Pike is south east of Black Knott", "south-east of Black Knott",
             "Grey Pike is SE", "SE from Black Knott", "Black Knott is not south east of Grey Pike",
             "Black Knott is north west of Grey Pike"});
        add("a sentence that says the question again", leachedAtD,
            {"the nutrients are leached", "they are leached", "nutrients are leaching"},
            {"the nutrients are not leached", "the nutrients are run-off", "run-off is leaching",
             "the nutrients are leached or run off"});
        add("a sentence that says the question again", delhi,
            {"Delhi is 16 million more", "16 million more than Lagos"},
            {"Lagos is 16 million more", "Lagos 16 million more"});
        add("a sentence that says the question again",
            {{"222 m", "222"},
             "How much higher is the summit of Grey Pike than the summit of Black Knott?"},
            {"Grey Pike is 222 m higher"}, {"Black Knott is 222 m higher"});
        add("a sentence that says the question again", heatwave,
            {"this is called a heatwave", "it is a heatwave"},
            {"this is not a heatwave", "this is called a drought"});
        add("a sentence that says the question again", dailyJourneys,
            {"car journeys fell by 20 thousand a day", "20 thousand per day"},
            {"20 thousand a week", "40 thousand a day", "car journeys fell by 20 or 40 a day"});
        // The superlative may be repeated if it goes with the right square. "Least flat" uses the
        // accepted square but reverses the question, so both the number and the claim about it are
        // checked.
        add("a sentence that says the question again", flattest,
            {"square 3452 has the flattest land", "3452 is flattest"},
            {"square 3253 has the flattest land", "square 3452 has the least flat land",
             "3452 is not the flattest", "3452 or 3354 has the flattest land"});
        add("a sentence that says the question again", seaRise, {"about 60cm rise since 2000"},
            {"about 40cm rise since 2000", "60 cm or 40 cm since 2000"});
        // The noun after "between" makes this a spacing, as the question defines it. The value
        // still has to be 50, and a choice of two values fails even when one of them is right.
        add("a sentence that says the question again", contourInterval, {"50 m between each line"},
            {"100 m between each line", "50 m or 100 m between each line"});
        add("an example of the answer", breakDown, {"decomposers like fungi"},
            {"decomposers like producers", "producers like fungi",
             "decomposers like fungi and producers"});
        add("where the answer is", areteAtB, {"arete between two corries"},
            {"arete between corrie and horn", "corrie between two aretes",
             "arete between two corries or a horn", "pyramidal peak between two corries"});
        add("what made the answer", carvedByIce,
            {"a glacial trough carved by a glacier", "a U-shaped valley carved by ice"},
            {"a corrie carved by a glacier", "a glacial trough carved by ice or a river",
             "a glacial trough not carved by ice", "a V-shaped valley carved by ice"});
        add("a noun of the answer that another answer shares",
            {{"Shield", "Shield cone"},
             "What type of volcano is X, with its wide base and gentle slopes?",
             {{"What type of volcano is Y, built from layers of lava and ash?",
               {"Composite", "Stratovolcano", "Composite cone"}}}},
            {"shield cone", "a shield volcano", "Shield"}, {"composite cone", "cone"});
        add("the one that the question names beside the other", expansion,
            {"thermal expansion of sea water", "thermal expansion of the water as it warms"},
            {"expansion of ice", "thermal expansion of land ice", "expansion, melting ice"});
        add("what made the answer",
            {{"Truncated spur"},
             "At D a glacier has sliced off the end of a ridge, leaving a steep face. Name this "
             "landform."},
            {"a truncated spur cut by the glacier", "truncated spur left by ice"},
            {"a hanging valley cut by the glacier", "a truncated spur not cut by ice"});
        add("when or where the answer is seen",
            {{"Wave-cut platform", "Shore platform"},
             "Name the gently sloping rock surface at F, left behind as the cliff retreats."},
            {"a wave-cut platform exposed at low tide", "shore platform uncovered at low tide"},
            {"a wave-cut notch exposed at low tide", "a beach exposed at low tide"});
        // The well goes down, so "below the surface" and "down" fit a depth, and "above" and "up"
        // do not. Measuring from the shale changes the starting point and so the value.
        add("where a value is measured from", wellDepth,
            {"2,000 m below the surface", "2000 m underground", "about 2000 m down"},
            {"1500 m below the surface", "2000 m below the shale", "2000 m above the surface",
             "about 200 m down", "2000 m up"});
        // The same words are wrong for a summit, which is a height. Beside the row above, this
        // shows that "down" is judged against the question and is not harmless in itself.
        add("where a value is measured from", summit, {},
            {"968 m below the surface", "968 m down"});

        add("initials", answer("USA"), {"U.S.A.", "U.S.A", "usa"}, {"US", "U.S."});

        // Swapped, dropped or replaced letters pass while the word can still be recognised.
        // "Induction" and "Seduction" are words of their own, and "Sabdaktion" has too much
        // changed at once.
        add("slip", answer("Subduction"),
            {"Subduktion", "Subducton", "Sbuduction", "Subdcution", "Sudbuction", "Subducshun"},
            {"Sabdaktion", "Induction", "Subduct", "Seduction"});
        add("slip", answer("Condensation"), {"Condensasion"}, {"Condemnation"});
        add("slip", answer("Destructive"), {"Distructive"}, {"Destruction"});
        add("slip", answer("Swash"), {"Swosh"}, {"Smash"});
        // A slip must not turn into another word: "Crate" is one letter short of the answer but is
        // refused, while "Crata", which is no word, passes. The rows below repeat this with pairs
        // such as "Corrosion" for "Corrasion".
        add("slip", answer("Crater"), {"Cratre", "Crata"}, {"Crate"});
        add("slip", answer("Trough"), {"Troff", "Trof"}, {"Trog"});
        add("slip", answer("Nazca"), {"Nasca"});
        add("slip", answer("Cattle ranching"), {"Cattle ranchin"});
        add("slip", answer("Equator"), {"Equater", "Eqautor", "Aquator"}, {"Equa", "Acuator"});
        add("slip", answer("Hydraulic action"), {"Hydrolic action", "Hydraulic actoin"},
            {"Hydrolik akshun", "Hydraulic acton"});
        add("slip", answer("Latitude"), {"Latitide"});
        add("slip", answer("Storm surge"), {"Storm surje"}, {"Store surge"});
        add("slip", answer("Cave"), {}, {"Cove"});
        // A digit is never a slip, since each digit gives another stage. Tolerance for spelling
        // has to stop at numbers, however long the words around them are.
        add("slip", answer("Stage 3"), {}, {"Stage 8"});
        add("slip", answer("Emergents"), {"Emergants"}, {"Emergency"});
        add("slip", answer("Constructive"), {"Constuctive"}, {"Destructive"});
        add("slip", answer("Corrasion"), {"Corassion"}, {"Corrosion"});
        add("slip", answer("Subsistence farming"), {"Subsistance farming"}, {"Subsidence farming"});
        add("slip", answer("Oceanic"), {"Oceanik"}, {"Oceania"});

        add("slip", answer("Magma chamber"), {"magma chamer", "Magma chambre"}, {"magma camber"});
        add("slip", answer("Shale"), {"shail", "Shaile"}, {"Shall", "Shell", "Sale"});
        add("slip", answer("Eastvale"), {"Eastvail", "East vale"});
        add("slip", answer("Rising limb"), {"rising lim", "Risin limb"}, {"rising lamb"});
        add("slip", answer("Truncated spur"), {"truncated spurr", "Trunkated spur"},
            {"Truncated spurt"});
        add("slip", answer("50 cumecs"), {"50 cumics", "50 cumecz"}, {"50 cubic"});
        add("slip", answer("Campsite"), {"Campsight"}, {"Camp sight"});
        add("slip", answer("Brownfield site"), {}, {"Brownfield sight"});
        // The two words may be joined and have a slip at the same time, as "hotpsot". "Hotshot" is
        // a word of its own and is refused, even though it is about as near to the answer.
        add("slip in words written together", answer("Hot spot"), {"hotpsot", "Hotspto"},
            {"hotshot", "Hot spit"});
        add("slip in words written together", answer("Megacity"), {}, {"meta city"});
        add("slip in words written apart", answer("Youthful"), {"youth full"}, {"youth fall"});
        add("slip in words written apart", answer("Heatwave"), {"heat wave", "heat wavve"},
            {"heat wove", "heat wive"});
        add("slip in words written apart", answer("Eyewall"), {"eye wal", "eye wall"});
        // Two names from the accepted list may follow each other with nothing between them. A name
        // of something else in the second place is another answer, and "floor" makes it a part of
        // the valley.
        add("two names of one answer run on", carvedByIce,
            {"glacial trough u-shaped valley", "U-shaped valley glacial trough"},
            {"glacial trough corrie", "trough arete", "U-shaped valley floor"});
        add("two names of one answer run on", abrasion, {"abrasion corrasion"},
            {"abrasion hydraulic action", "corrasion attrition"});
        // "Or" normally offers a choice and is refused, but between two accepted names there is
        // nothing to choose. It must have a name on both sides, so "suburbs or" with nothing after
        // it fails.
        add("two names of one answer joined by or",
            {{"Suburbs", "Suburbia", "Suburban"},
             "Name zone C, where family homes have gardens and many people commute."},
            {"the suburbs or suburban zone", "suburbia or the suburbs"},
            {"the suburbs or the CBD", "inner city or suburbs", "suburbs or"});
        add("two names of one answer joined by or", abrasion, {"abrasion or corrasion"},
            {"abrasion or hydraulic action", "abrasion or attrition"});
        // The answer box takes no brackets, so support runs straight on after the answer.
        const Question producer{{"Oak tree", "Oak"},
                                "Which living thing in this web is the producer?"};
        add("support run on", producer, {"OAK TREE MAKES ITS OWN FOOD", "oak it makes food"},
            {"oak tee", "oak tree and squirrel", "oak tree, squirrel"});
        add("support run on", explosive, {"Y composite", "Y layers of ash and lava"}, {"Y X"});
        add("support run on", sandSpit, {"spit longshore drift"}, {"spit and lagoon"});
        add("support run on", rainforest, {"Amazon Brazil"}, {"Amazon or Congo"});
        add("support run on", answer("Fossil fuels"), {"fossil fuels non-renewable"},
            {"fossil fuels or renewables", "fossil fuels nor renewables"});
        // A lone word that the bank gives no kind may be a second answer as well as an example.
        add("support run on", answer("Aquifer"), {"an aquifer porous rock"}, {"aquifer chalk"});
        const Question ribbon{{"Ribbon lake", "Ribbon", "Finger lake"},
                              "What type of glacial lake is Long Water?"};
        add("support run on", ribbon, {"RIBBON LAKE LONG AND THIN"},
            {"ribbon lane", "ribbon cake", "ribbon lake floor"});
        const Question effect{{"Greenhouse effect", "Greenhouse"},
                              "The gases at C absorb heat from B and send some back to the "
                              "surface. Name this effect."};
        add("support run on", effect, {"greenhouse effect traps heat"},
            {"greenhouse effect gases", "greenhouse gas", "greenhouse affect"});
        add("support run on", epicentre, {}, {"Epicentre focus"});
        add("support run on", waterfall, {}, {"Waterfall hanging valley"});
        add("support run on", answer("The eye"), {"the eye sinking air"}, {"the eye wall"});
        add("support run on", answer("Swash"), {}, {"Swash backwash"});
        add("support run on after a value", windiest, {"Day 6 260 km/h"}, {"Day 6 or 7"});
        add("support run on after a value", outOfWork, {"3 Millgate Eastfield Docks"},
            {"3 people", "3 million", "3 km", "3 Northwood Millgate Eastfield"});
        add("support run on after a value", deficit, {"60 August demand above supply"},
            {"60 mellon litres"});
        add("support run on after a value", seaRise, {"60 cm above 2000"},
            {"60 cm above the line", "60 cm taller"});
        add("support run on after a value", childrenAged, {"400 boys and girls"},
            {"400 million", "400 more girls"});
        // Both 9 and -9 are accepted, as the question already says "colder". "9 degrees warmer"
        // would be the opposite change, so the word after the number decides and not the number.
        const Question colder{{"9", "-9"}, "How many degrees Celsius colder than today was it?"};
        add("support run on after a value", colder, {"9 degrees", "9 ice age at B"},
            {"9 degrees warmer", "9 warmer than today"});
        // The letter is part of the name, so leaving it out is not a slip. A long word must not
        // carry the missing label through on its length.
        add("slip in words written together", answer("Earthquake A"), {}, {"Earthquake"});
        add("slip in words written apart", answer("Oxbow lake"),
            {"ox-bo lake", "ox bo lake", "ox bow lake"}, {"ox-box lake", "ox lake", "ox-be lake"});
        add("slip in a word of the question", quakes, {"100 earthqakes", "100 erthquakes"});
        add("slip", answer("16 million"), {"16 millon", "16 milion"}, {"16 billion"});
        add("slip", answer("Suburbs"), {"surburbs", "Subirbs"}, {"Superbs"});
        add("slip", answer("Sao Paulo"), {"Sau Paulo", "Sao Pualo"});
        add("slip", answer("Stump"), {"Stunp"}, {"Stamp", "Stomp"});
        add("slip", answer("Swash"), {"Swassh"}, {"Swish", "Swash backwash"});
        add("slip", answer("Docks"), {"Dockks"}, {"Ducks", "Dicks"});
        add("slip", answer("Mortality rate"), {"Mortallity rate"}, {"Morality rate"});
        add("slip", answer("Irrigation"), {"Irigation", "Irrigashun"}, {"Irritation"});
        add("slip", answer("Water"), {"Watter"}, {"Waiter", "Wafer"});
        add("slip", answer("Longshore drift"), {"Longshore drfit"}, {"Longshore draft"});
        add("slip", answer("Composite volcano"), {"Composit volcano"}, {"Compost volcano"});
        add("slip", answer("Spines"), {"Spinez", "Spnies"}, {"Spins"});
        add("slip", answer("Oak"), {"Oack", "Oakk"}, {"Oat"});
        // Initials have no spelling to recognise, so any changed, swapped or missing letter gives
        // other initials. The next row asks the same of "USA", where "US" is refused although it
        // is often used for the same country.
        add("slip", answer("CBD"), {}, {"CDB", "CB"});
        add("slip", answer("USA"), {}, {"US", "UA"});
        add("slip", answer("The eye"), {"the ey", "Ey"}, {"the dye", "the e", "the eyewall"});
        add("slip", answer("Sea"), {}, {"Se", "Sa"});
        // This answer of three letters takes a doubled or added letter in an earlier row, but not
        // a missing one. Two letters are too few to show which word was meant.
        add("slip", answer("Oak"), {}, {"Ok", "Oa"});

        add("a noun of the question before the answer", leachedAtD,
            {"Nutrient leaching", "nutrient leached"},
            {"nutrient cycle", "nutrients", "nutrient run-off"});
        const Question electricity{{"Coal", "Coal power", "Coal fired"},
                                   "Which source generated the most electricity in 1990?"};
        add("what the answer is used in", electricity,
            {"coal-fired power stations", "coal power stations", "coal power plants"},
            {"gas power stations", "coal and gas power stations", "coal gas power stations"});
        const Question watering{{"Irrigation", "Irrigating"},
                                "Most of country A's water is put on to crops. What is this "
                                "artificial watering called?"};
        add("what the answer is used in", watering, {"irrigation schemes", "an irrigation system"},
            {"drainage schemes", "irritation schemes", "irrigation or drainage schemes"});
        add("what the answer is done to", watering, {"irrigating the crops", "irrigating crops"},
            {"draining the crops", "irrigating the water", "irrigating the crops or draining"});
        const Question suburbs{{"Suburbs", "Suburbia", "Suburban"},
                               "Name zone C, where family homes have gardens and many people "
                               "commute."};
        add("when it was made", suburbs, {"inter-war suburbs", "post-war suburbs"},
            {"inner suburbs", "inner city", "inter suburbs", "post suburbs", "outer suburbs"});
        // Beside another zone that the record names as the inner one, the outer part sets the
        // answer apart from it, and the inner part names it.
        const QList<OtherQuestion> innerCity{{"Which zone is the inner city?", {"B"}}};
        // The other question gives the inner city as zone B, which leaves the outer part for zone
        // C. "Outer suburbs" is therefore accepted here, while the row above, which has no such
        // other question, refuses it.
        add("where a part lies", {suburbs.accepted, suburbs.text, innerCity},
            {"outer suburbs", "the outer suburbs"},
            {"inner suburbs", "outer city", "upper suburbs"});
        // With the same other question, zone A is neither the inner city nor an outer zone. Both
        // qualifiers then say something the record does not support, and the call has wrong
        // answers only.
        add("where a part lies",
            {{"Central business district", "CBD", "City centre"}, "Name zone A.", innerCity}, {},
            {"outer CBD", "inner CBD"});

        // This local question hides the one of the same name at the top, and it also accepts the
        // bare "140". The rows below use this one, while those further up use the other.
        const Question windFell{{"140 km/h", "140"},
                                "By how much did its wind speed fall from day 7 to day 8?"};
        // A mile is about 1.609 km, so 140 / 1.609 is 86.99 and 87 mph is the rounded value. 86
        // mph would be 138 km/h and 90 mph 145 km/h. "About 87" without a unit would be read as
        // km/h and fails.
        add("miles converted", windFell,
            {"about 87 mph", "87 mph", "86.99 miles per hour", "140 km/h (87 mph)"},
            {"86 mph", "about 90 mph", "140 mph", "87 km/h", "about 87"});
        // 10 miles are 16.09 km and 9.9 miles 15.93 km, both 16 when rounded. 9 miles are 14.5 km.
        // "10 mph" has the right number but is a speed.
        add("miles converted", answer("16 km"), {"10 miles", "about 9.9 miles"},
            {"16 miles", "9 miles", "10 mph"});

        add("accent", answer("Sao Paulo"), {"São Paulo", "SÃO PAULO"}, {"Sao"});
        add("accent", answer("Arete"), {"Arête", "ARÊTE", "arete"});

        // The answer is the letter A, which is also an article, so it must not be dropped as one.
        // "The a" still names the letter, but "The" alone leaves no answer.
        add("article", answer("A"), {"A", "a", "A ", "The A", "the a", "Letter A"},
            {"B", "A B", "The", "AA"});
        add("article", answer("U-shaped valley"),
            {"a U shaped valley", "U-shape valley", "U valley", "The U shaped valley"},
            {"V-shaped valley", "A U", "U"});
        add("article", answer("The Equator"), {"Equator", "the equator"}, {"The"});
        add("article", answer("Trench"), {"A trench", "An trench"}, {"Atrench"});

        // A trailing zero changes nothing, but the point cannot be lost or written as a comma:
        // "4,5" and "4 5" are refused, and "45" is ten times the value.
        add("decimal point and thousands", answer("4.5"), {"4.50", "4.5"},
            {"45", "4,5", "4 5", "4"});
        // Separators are accepted only where they part groups of three digits. "400,00" puts the
        // comma in the wrong place, and "40.000" is read with a decimal point, which makes it 40.
        add("decimal point and thousands", answer("40000"), {"40,000", "40 thousand", "40k"},
            {"40", "4000", "400,00", "40.000"});
        add("decimal point and thousands", answer("16000000"), {"16 000 000", "16,000,000"},
            {"16 000", "16 00 000"});
        add("minus", answer("9"), {"9", "Nine"}, {"-9"});
        // The sign may be a word before the number. After it, as "4-", it is no sign, and "10
        // minus 4" is a subtraction that gives 6 and not -4.
        add("minus", answer("-4"), {"-4", "minus 4", "Minus four", "negative 4"},
            {"4", "4-", "minus 5", "10 minus 4"});
        add("decimal point and thousands", answer("0.6 m"), {"0.6m", "0.60 metres"},
            {"6 m", "0.06 m", "06 m"});

        // One space or comma may stand before the last three digits. The other rows contain some
        // of the same digits or add to them, and a match on part of a number has to be refused.
        add("digits contained", answer("1200"), {"1 200", "1,200"},
            {"120", "12000", "12", "12 00"});
        add("digits contained", answer("15"), {}, {"5", "150", "1.5", "1 5"});
        add("digits contained", answer("120 km"), {}, {"120 m", "12 km", "1200 km"});
        // A count says what it counts in the question's words or in the record's, and anything
        // else it counts is another count.
        add("number written", wellRunDry, {"Well number 2", "well no. 2", "Well No 2"},
            {"Well number 1", "Well no. 1", "no well 2", "Well 2 no"});
        // The web's primary consumers are animals, so that noun and "consumers" agree with the
        // count. Plants and producers are another group of the web, and the 4 does not count them.
        add("what is counted", primaryConsumers,
            {"4", "4 primary consumers", "4 animals", "4 consumers", "4 consumerss"},
            {"4 plants", "4 producers"});
    }
    void anAnswerIsMarkedAsAnExaminerMarksIt()
    {
        // Each name has to be the one used for its column, and each type has to be the column's
        // type. Qt Test stops the test at a fetch that does not fit.
        QFETCH(QStringList, accepted);
        QFETCH(QString, question);
        QFETCH(QList<OtherQuestion>, others);
        QFETCH(QList<PictureFact>, facts);
        QFETCH(QString, typed);
        // The typed text goes straight to the marking function, without the answer box in between.
        // Signs that the box would refuse therefore reach it here as written, and rows that mean
        // what the box leaves have to be typed in that reduced form.
        QTEST(isRightTypedAnswer(typed, accepted, question, others, facts), "right");
    }

    /// With no bracket to part them, an examiner reads a term run on after the answer as a second
    /// answer wherever it may be one: a term of the subject, a place or a name beside a place or a
    /// name, or, after a letter, another letter's label, term or side of the comparison asked. So
    /// does an examiner read a noun in "-ing" after a comma, a word of the subject in its verb, a
    /// word of motion or change, or another choice.
    void aSecondAnswerRunOnIsRefused_data()
    {
        // There is no column for the expected result, since each row of this table has to be
        // refused. A text that should pass belongs in the table above.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("typed");
        // Each entry pairs a question of the bank with several answers to it. The ids are looked
        // up in the real records, so a change to a record, to its questions or to their order can
        // alter what a row tests.
        const std::initializer_list<std::pair<const char*, QStringList>> hedges{
            {"images-38-q4", {"photosynthesis respiration"}},
            {"images-36-q4", {"condensation evaporation"}},
            {"images-18-q1", {"infiltration percolation", "infiltration runoff"}},
            {"images-12-q5", {"crater caldera", "crater vent"}},
            {"images-40-q1", {"interglacial glacial"}},
            {"images-13-q2", {"Nazca Pacific", "Nazca Cocos"}},
            {"images-13-q4", {"The Himalayas Andes"}},
            {"images-19-q4", {"nuclear wind", "nuclear solar"}},
            {"images-20-q2", {"shale sandstone", "shale clay"}},
            {"images-24-q5", {"spit tombolo", "spit beach"}},
            {"images-10-q4", {"trench volcano"}},
            {"images-4-q1", {"oak tree grass", "oak tree aphid"}},
            {"images-4-q3", {"sparrowhawk fox"}},
            {"images-30-q3", {"hanging valley waterfall"}},
            {"images-31-q1", {"ribbon lake corrie lake"}},
            {"images-5-q2", {"canopy understorey"}},
            {"images-7-q3", {"decomposers consumers"}},
            {"images-28-q3", {"base flow throughflow"}},
            {"images-41-q4", {"brownfield site greenfield"}},
            {"images-21-q1", {"Eastvale Westvale"}},
            {"images-28-q1", {"River B urban"}},
            {"evidence-13-q1", {"urbanisation counterurbanisation"}},
            {"evidence-18-q1", {"hurricane typhoon", "hurricane cyclone"}},
            {"evidence-19-q4", {"storm surge tsunami"}},
            {"images-12-q1", {"shield, a cinder cone", "shield cone - cinder cone"}},
            {"evidence-4-q4", {"subsistence farming, plantation farming"}},
            {"images-1-q1", {"death rate, then birth rate"}},
            {"images-41-q3", {"suburbs, zone B", "suburbs at D"}},
            {"images-24-q1", {"swash at arrow Y"}},
            {"images-10-q1", {"destructive constructive"}},
            {"evidence-8-q1", {"epicentre hypocentre"}},
            {"evidence-12-q4", {"lahar pyroclastic flow"}},
            {"evidence-18-q3", {"USA Mexico", "USA Cuba"}},
            {"evidence-11-q1", {"Indonesia Thailand"}},
            {"evidence-35-q1", {"Raven Tarn Long Water"}},
            {"evidence-1-q1", {"secondary services"}},
            {"evidence-7-q1", {"producers consumers"}},
            {"evidence-9-q4", {"seismometer tiltmeter"}},
            {"evidence-8-q2", {"V VI", "V VI VII", "5 moderate VI"}},
            {"evidence-10-q4", {"A high income"}},
            {"evidence-45-q1", {"A high income"}},
            {"evidence-13-q3", {"A low income"}},
            // After a comma, a word in "-ing" alone or one of the subject's, of motion or of
            // change, a hedge of the choices, a term before the comma, a fraction as a percentage.
            {"images-18-q3", {"aquifer, spring"}},
            {"images-36-q3", {"eyewall, lightning"}},
            {"images-24-q5", {"spit, offspring"}},
            {"images-13-q1", {"constructive, colliding"}},
            {"images-10-q1", {"destructive, spreading apart"}},
            {"images-10-q3", {"subduction, spreading apart"}},
            {"images-10-q4", {"ridge, ocean trench"}},
            {"images-40-q1", {"interglacial, cooling", "interglacial, freezing"}},
            {"images-36-q2", {"sinking, ascending", "sinking, climbing", "sinking, lifting"}},
            {"images-18-q1", {"infiltration, percolating"}},
            {"images-7-q4", {"leaching, weathering", "leaching weathering"}},
            {"images-38-q4", {"photosynthesis, respiring"}},
            {"images-36-q4", {"condensation, evaporating", "condensation, freezing"}},
            {"evidence-20-q3", {"speeding up, steadying"}},
            {"evidence-15-q3", {"old, young population"}},
            {"evidence-7-q3", {"1/10 per cent"}},
            // Another label of the picture said to be the answer, and another thing of the kind
            // asked for named by its noun.
            {"images-35-q3", {"Sao Paulo, it is Lagos"}},
            {"images-12-q1", {"shield, fissure volcano"}},
            // A letter placed at another label or letter, or given a reason that names only
            // another label, a term of the kind asked, or a label, after what describes the
            // answer, and a term before the way it goes.
            {"images-26-q2", {"P on the slip-off slope", "P in Q"}},
            {"images-5-q3",
             {"D in the emergents", "D in the canopy", "D as the canopy", "D as the canopy or C"}},
            {"images-12-q1", {"shield, composite cone", "shield, lava dome"}},
            {"images-27-q4",
             {"falling limb, rising limb", "falling limb, lag time",
              "falling limb, discharge rises"}},
            {"images-35-q2", {"Asia, Tokyo Lagos"}},
            // Readings that the picture does not show beside the value worked from them.
            {"images-29-q2", {"60, demand 90 supply 30", "60, supply 80 demand 20"}},
            // The other choice alone beside a choice, where a word of the question says why.
            {"evidence-15-q2", {"pull factor, push", "pull, push factor"}},
            // A place that the question's own side turns round.
            {"images-35-q3", {"Sao Paulo, it is north of the equator"}},
            {"images-24-q3",
             {"longshore drift, swash east", "longshore drift or swash east",
              "longshore drift, west"}},
            {"images-24-q4", {"east west"}},
            // A second name of the answer's kind run on after a space.
            {"images-35-q3", {"Sao Paulo Buenos Aires"}},
            {"evidence-11-q4", {"Somalia Kenya"}},
            {"images-18-q3", {"aquifer spring"}},
            // After a letter, what another letter is: what another question of the record says
            // it is, the other thing that the question contrasts with the one it asks about,
            // another thing of the kind asked, or another sort of the thing asked.
            {"images-7-q2", {"C leaf fall", "C, leaf fall"}},
            {"images-7-q5", {"A uptake", "A, uptake"}},
            {"images-28-q1", {"B built over", "B, built over"}},
            {"images-6-q1", {"C desert", "C, desert"}},
            {"images-8-q3", {"C taproot", "C, taproot"}},
            // After a term or a name with only a space: a second term where the question names no
            // kind of thing, a word alone that names a thing of the kind of the terms that end in
            // it, a living thing that the bank names, and another of the answer's own sort.
            {"evidence-21-q1", {"heatwave drought"}},
            {"images-4-q4", {"ladybird blue tit"}},
            {"images-5-q5", {"buttress roots prop roots"}},
            // After a letter, a comparison of a word whose opposite the question may write.
            {"evidence-2-q1", {"X richest"}},
            {"evidence-10-q1", {"B weaker"}},
            {"images-12-q3", {"Y runny lava"}},
            // Support that denies what the question says of the thing it asks about.
            {"images-38-q4", {"Photosynthesis, not storing carbon"}},
        };
        for (const auto& [id, answers] : hedges) {
            // The id has to be made into a QString to match its column, as a plain character
            // pointer is another type. It also stands in the row's name, so the same typed words
            // may appear under several questions.
            for (const QString& typed : answers)
                QTest::addRow("%s: %s", id, qPrintable(typed)) << QString(id) << typed;
        }
        // These answers start with a comma, which marks them as endings. The test puts the
        // question's own model answer in front, so the row needs no copy of that answer and stays
        // in step with the bank.
        for (const char* id : {"images-35-q1", "images-41-q1", "images-41-q4"})
            QTest::addRow("%s: building", id) << QString(id) << QStringLiteral(", building");
        for (const char* id : {"images-26-q1", "images-26-q5"})
            QTest::addRow("%s: braiding", id) << QString(id) << QStringLiteral(", braiding");
    }

    void aSecondAnswerRunOnIsRefused()
    {
        QFETCH(QString, id);
        // Fetching gives the test its own copy, so adding text in front further down does not
        // touch the table.
        QFETCH(QString, typed);
        // An id that does not start with "images" is taken as one from the evidence table. A
        // misspelt start would therefore be looked up there and not reported as such.
        const ActivityKind kind =
            id.startsWith(u"images") ? ActivityKind::DoItImages : ActivityKind::DoItEvidence;
        // Words that follow the question's own answer begin with their comma.
        if (typed.startsWith(u','))
            typed.prepend(
                atQuestion(kind, id, [](DoItAttempt& attempt) { return attempt.modelAnswer(); }));
        // Unlike the table test above, this one goes through marks, so the text is first cut down
        // to what the answer box holds. The text is the failure message, which shows the model
        // answer when one was put in front.
        QVERIFY2(!marks(kind, id, typed), qPrintable(typed));
    }

    /// A paste of a page of text is marked at once, as any other answer.
    void aLongPasteIsMarkedAtOnce()
    {
        // The phrase has 16 characters, so the page is 16 x 600 = 9,600 characters and the 8 of
        // "oak wood". It repeats small words and ends close to the accepted answer without giving
        // it.
        const QString page = QString("in the layer of ").repeated(600) + "oak wood";
        QVERIFY(!isRightTypedAnswer(page, {"Oak tree"}, "Which living thing is the producer?"));
        // The same page now takes the place of the question, so a long text is tried on both
        // sides. It must not keep a plain right answer from being accepted.
        QVERIFY(isRightTypedAnswer(u"the oak tree", {"Oak tree"}, page));
    }

    /// Students answered every question from its picture alone, before they saw the accepted
    /// answers, and examiners judged what they wrote: eight sets, written apart, and every
    /// question's hedges. Each set from the third on was marked only once the rules stood on the
    /// sets before it, so each shows how they hold for answers they were not made from. Each answer
    /// is marked as the answer box holds it, without the characters it refuses; the seventh set
    /// was written by students who knew what the box takes, and the eighth by an examiner who knew
    /// how the marker reads support, aiming at each reading with the wrong answers most likely to
    /// slip through it. The right answers that are still refused, and the wrong ones still
    /// accepted, are listed in the report.
    void answersWrittenFromThePicturesAreMarkedFairly_data()
    {
        QTest::addColumn<QString>("table");
        // This limit is a share of the right answers in the set, so it grows with the size of the
        // file. The next column is a plain number of wrong answers, because even one is more than
        // most sets allow.
        QTest::addColumn<int>("mostRefusedInAHundred");
        QTest::addColumn<int>("mostAccepted");
        // The first string names the row and the second is the end of the file's name. The limits
        // 1 and 0 allow one right answer in a hundred to be refused and no wrong one to be
        // accepted.
        QTest::newRow("images") << "images" << 1 << 0;
        QTest::newRow("evidence") << "evidence" << 1 << 0;
        QTest::newRow("images, second set") << "images-2" << 2 << 0;
        QTest::newRow("evidence, second set") << "evidence-2" << 2 << 0;
        QTest::newRow("images, third set") << "images-3" << 2 << 0;
        QTest::newRow("evidence, third set") << "evidence-3" << 1 << 0;
        QTest::newRow("images, fourth set") << "images-4" << 1 << 0;
        QTest::newRow("evidence, fourth set") << "evidence-4" << 1 << 0;
        QTest::newRow("images, fifth set") << "images-5" << 1 << 0;
        QTest::newRow("evidence, fifth set") << "evidence-5" << 2 << 0;
        QTest::newRow("images, sixth set") << "images-6" << 1 << 0;
        QTest::newRow("evidence, sixth set") << "evidence-6" << 1 << 0;
        QTest::newRow("images, seventh set") << "images-7" << 2 << 0;
        QTest::newRow("evidence, seventh set") << "evidence-7" << 2 << 0;
        // This set and the next are the only ones that allow any wrong answers through, up to 135
        // and 134. When the marking gets stricter these numbers can come down, but raising them
        // lets more wrong answers pass.
        QTest::newRow("images, eighth set") << "images-8" << 5 << 135;
        QTest::newRow("evidence, eighth set") << "evidence-8" << 2 << 134;
        // Both limits are 0, so each right answer in this file has to be accepted and each wrong
        // one refused.
        QTest::newRow("hedges") << "hedges" << 0 << 0;
    }
    void answersWrittenFromThePicturesAreMarkedFairly()
    {
        QFETCH(QString, table);
        QFETCH(int, mostRefusedInAHundred);
        QFETCH(int, mostAccepted);
        Tally tally;
        // The file is looked for by Qt Test among the places where test data can lie. If it is not
        // found, opening fails and the check on the next line stops the test.
        QFile file(QFINDTESTDATA(QString("typedanswers-%1.json").arg(table)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The array is returned by value and lives as long as the loop does, although the document
        // it came from is gone by then. Each entry holds one question's id and its lists of
        // answers.
        for (const QJsonValue entry : QJsonDocument::fromJson(file.readAll()).array()) {
            const QString id = entry["id"].toString();
            const ActivityKind kind =
                id.startsWith(u"images") ? ActivityKind::DoItImages : ActivityKind::DoItEvidence;
            // The two lists name their kind under different keys: a right answer under "kind" and
            // a wrong one under "why". Pairing the list with its key lets one loop body read both.
            for (const auto& [list, kindKey] : {std::pair{"right", "kind"}, {"wrong", "why"}}) {
                for (const QJsonValue answer : entry[QLatin1String(list)].toArray()) {
                    const QString typed = answer["answer"].toString();
                    // The comparison uses a string view so that the characters are compared and
                    // not the two pointers. The last argument puts the id before the typed text,
                    // which makes a misread answer easy to find again in the file.
                    tally.count(answer[QLatin1String(kindKey)].toString(), marks(kind, id, typed),
                                list == std::string_view("right"), id + " \"" + typed + '"');
                }
            }
        }
        // The report is printed whether or not the limits hold, so the answers still misread can
        // be read from a passing run as well.
        qInfo().noquote() << tally.report();
        // Both sides are multiplied out, so no rounding can hide a refusal. With 250 right answers
        // and a limit of 2, 5 refusals pass, as 500 <= 500, and 6 do not, as 600 > 500.
        QVERIFY2(tally.rightRefused() * 100 <= tally.right() * mostRefusedInAHundred,
                 qPrintable(tally.report()));
        // Accepting a wrong answer is limited by number and not by share. For a set with limit 0,
        // a single one is enough to fail, and the message then lists it under its kind.
        QVERIFY2(tally.wrongAccepted() <= mostAccepted, qPrintable(tally.report()));
    }
};

// This main function makes no application object, so the tests have to do without an event loop
// and anything else that needs one. Each test calls the marking directly and waits for its result.
QTEST_APPLESS_MAIN(TypedAnswerTest)
#include "typedanswer_test.moc"

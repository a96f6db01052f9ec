/*
 * Turns the spellings and the plural of a word into one key, and looks up number words, ordinals
 * and related forms by that key. key() applies the spelling rules first and then takes off the
 * plural. The tables here are filled through the same key(), so a lookup must be given a key and
 * not the word as typed. A key is made for comparing and need not be a real word: "CITY" and
 * "CITIES" both give "CITIE".
 */
#include "marking/answerwords.h"

#include "marking/remembered.h"

#include <QHash>
#include <QRegularExpression>

#include <array>

namespace orv::answerwords {
namespace {

/// The US forms of the British spellings in the questions and their answers.
QString british(const QString& word)
{
    // The rules expect capitals and work on endings, not on a list of words, so "SIZE" becomes
    // "SISE". That does not matter as long as both sides of a comparison pass through here.
    static const std::array rules{
        std::pair{QRegularExpression("^(.*)(MET|LIT|CENT)ER(S?)$"), QStringLiteral("\\1\\2RE\\3")},
        std::pair{QRegularExpression("^(.*)IZ(E|ES|ED|ER|ERS|ING|ATION|ATIONS)$"),
                  QStringLiteral("\\1IS\\2")},
        std::pair{QRegularExpression("^(.*)YZ(E|ES|ED|ING)$"), QStringLiteral("\\1YS\\2")},
        std::pair{QRegularExpression("^GROIN(S?)$"), QStringLiteral("GROYNE\\1")},
        std::pair{QRegularExpression("^VAPOR(S?)$"), QStringLiteral("VAPOUR\\1")},
        std::pair{QRegularExpression("^GRAY$"), QStringLiteral("GREY")},
        std::pair{QRegularExpression("^AGING$"), QStringLiteral("AGEING")},
        std::pair{QRegularExpression("^TRAVEL(ED|ING)$"), QStringLiteral("TRAVELL\\1")},
    };
    QString spelt = word;
    for (const auto& [us, uk] : rules)
        spelt.replace(us, uk);
    return spelt;
}

// Needs a word of two letters or more. singular() keeps to this, as it starts with at least four
// and takes off at most two before it asks.
bool endsInConsonantY(const QString& word)
{
    return word.endsWith(u'Y') && !QStringView(u"AEIOU").contains(word.at(word.size() - 2));
}

/// One stem for the singular and plural: "corrie" and "corries", "city" and "cities", "beach" and
/// "beaches", "volcano" and "volcanoes", "avalanche" and "avalanches".
QString singular(QString word)
{
    // Shorter words are mostly abbreviations, such as "hrs", or words that are no plural: "gas".
    constexpr qsizetype shortest = 4;
    if (word.size() < shortest)
        return word;
    static const QRegularExpression esPlural("(SSES|XES|ZES|CHES|SHES|OES)$");
    // Words in "-ss", "-us" and "-is", such as "GLASS", "CELSIUS" and "BASIS", are no plurals and
    // keep their "s".
    const bool sPlural = word.endsWith(u'S') && !word.endsWith(u"SS") && !word.endsWith(u"US")
                         && !word.endsWith(u"IS");
    // "Beaches" loses "es", but "corries" only its "s", as "corrie" keeps its "ie".
    if (word.contains(esPlural))
        word.chop(2);
    else if (sPlural)
        word.chop(1);

    // Brings a singular in "-e" to the stem that its plural was cut to: "AVALANCHES" loses "ES"
    // above and gives "AVALANCH", so "AVALANCHE" must lose its "E". Likewise "CITIES" has become
    // "CITIE", so "CITY" is given that ending.
    static const QRegularExpression silentE("(CHE|SHE|SSE|XE|ZE|OE)$");
    if (endsInConsonantY(word))
        word = word.chopped(1) + QStringLiteral("IE");
    else if (word.contains(silentE))
        word.chop(1);
    return word;
}

} // namespace

// The table is thread_local, so threads that mark at the same time need no lock for it.
QString key(const QString& word)
{
    // Marking asks for the keys of the same few hundred words over and over, and the spelling
    // rules are regular expressions.
    thread_local QHash<QString, QString> keys;
    // The spelling must be changed before the plural is cut. "ORGANIZES" becomes "ORGANISES" and
    // then "ORGANISE"; cut first, it would be "ORGANIZ", which no spelling rule matches.
    return remembered(keys, 20000, word, [&word] { return singular(british(word)); });
}

QStringList formsOf(const QString& key)
{
    // The past forms of the listed verbs that questions of a picture ask with, the words of a
    // measure and of its size, and the verb of a noun that they name ("Q lives longer" beside a
    // life expectancy).
    static const QHash<QString, QStringList> listed = [] {
        QHash<QString, QStringList> byKey;
        // The first word of each line is the one looked up and the rest are its forms, so a pair
        // works one way only unless it is listed both ways, as "DEPTH" and "DEEP" are. "GREW" does
        // not lead back to "GROW".
        for (const char* words : {"BECOME BECAME",       "BEGIN BEGAN BEGUN",
                                  "BLOW BLEW BLOWN",     "BREAK BROKE BROKEN",
                                  "BRING BROUGHT",       "BUILD BUILT",
                                  "BUY BOUGHT",          "COME CAME",
                                  "DRIVE DROVE DRIVEN",  "FALL FELL FALLEN",
                                  "FEEL FELT",           "FIND FOUND",
                                  "FREEZE FROZE FROZEN", "GET GOT",
                                  "GIVE GAVE GIVEN",     "GO WENT GONE",
                                  "GROW GREW GROWN",     "HOLD HELD",
                                  "KEEP KEPT",           "LEAVE LEFT",
                                  "LOSE LOST",           "MAKE MADE",
                                  "RISE ROSE RISEN",     "RUN RAN",
                                  "SELL SOLD",           "SHAKE SHOOK SHAKEN",
                                  "SHOW SHOWN",          "SINK SANK SUNK",
                                  "SPEND SPENT",         "STRIKE STRUCK",
                                  "TAKE TOOK TAKEN",     "WEAR WORE WORN",
                                  "DEPTH DEEP",          "DEEP DEPTH",
                                  "HEIGHT HIGH TALL",    "HIGH HEIGHT",
                                  "TALL HEIGHT",         "LENGTH LONG",
                                  "LONG LENGTH",         "WIDTH WIDE",
                                  "WIDE WIDTH",          "THICKNESS THICK",
                                  "THICK THICKNESS",     "LIFE LIVE LIVES LIVED"}) {
            QStringList forms;
            for (const QString& form : QString::fromLatin1(words).split(u' '))
                forms.append(answerwords::key(form));
            // insert() takes the list by reference, so what it stores no longer holds the first
            // word.
            byKey.insert(forms.takeFirst(), forms);
        }
        return byKey;
    }();
    // The regular forms: "AGED" for "AGE", "FLOWED" and "FLOWING" for "FLOW".
    QStringList forms = listed.value(key);
    // A final "E" goes before the ending is added: "ERODE" gives "ERODED" and "ERODING". Listed
    // verbs get these forms too, which is how "GROW" comes to have "GROWING".
    const QString stem = key.endsWith(u'E') ? key.chopped(1) : key;
    forms << stem + QStringLiteral("ED") << stem + QStringLiteral("ING");
    return forms;
}

// Words that share a key become one entry, so the set may be smaller than the list: "DEG" and
// "DEGS" give only "DEG".
QSet<QString> keys(std::initializer_list<const char*> words)
{
    QSet<QString> set;
    for (const char* word : words)
        set.insert(key(QString::fromLatin1(word)));
    return set;
}

namespace {

const QHash<QString, int>& numberWords()
{
    static const QHash<QString, int> values = [] {
        constexpr std::array names{"ZERO",    "ONE",     "TWO",       "THREE",    "FOUR",
                                   "FIVE",    "SIX",     "SEVEN",     "EIGHT",    "NINE",
                                   "TEN",     "ELEVEN",  "TWELVE",    "THIRTEEN", "FOURTEEN",
                                   "FIFTEEN", "SIXTEEN", "SEVENTEEN", "EIGHTEEN", "NINETEEN"};
        constexpr std::array tens{"TWENTY", "THIRTY",  "FORTY",  "FIFTY",
                                  "SIXTY",  "SEVENTY", "EIGHTY", "NINETY"};
        constexpr int firstTen = 20;
        // "Fourty" and "ninty" are spelt so often that an examiner reads them as the numbers.
        QHash<QString, int> table{{answerwords::key("NOUGHT"), 0},
                                  {answerwords::key("FOURTY"), 40},
                                  {answerwords::key("NINTY"), 90}};
        // The place in the array is the value, so a name added or moved would shift those after
        // it.
        for (int value = 0; value < static_cast<int>(names.size()); ++value)
            table.insert(answerwords::key(names[value]), value);
        // "FORTY" is at index 2, which gives 20 + 10 * 2 = 40.
        for (int index = 0; index < static_cast<int>(tens.size()); ++index)
            table.insert(answerwords::key(tens[index]), firstTen + 10 * index);
        return table;
    }();
    return values;
}

const QHash<QString, int>& ordinalWords()
{
    static const QHash<QString, int> table = [] {
        constexpr std::array names{
            "ZEROTH",     "FIRST",      "SECOND",     "THIRD",     "FOURTH",    "FIFTH",
            "SIXTH",      "SEVENTH",    "EIGHTH",     "NINTH",     "TENTH",     "ELEVENTH",
            "TWELFTH",    "THIRTEENTH", "FOURTEENTH", "FIFTEENTH", "SIXTEENTH", "SEVENTEENTH",
            "EIGHTEENTH", "NINETEENTH", "TWENTIETH",  "THIRTIETH", "FORTIETH",  "FIFTIETH",
            "SIXTIETH",   "SEVENTIETH", "EIGHTIETH",  "NINETIETH"};
        constexpr int firstTen = 20;
        constexpr int lastUnit = 19;
        QHash<QString, int> ordinals;
        // The first twenty places are their own values, and from there each place is a ten:
        // "FIFTIETH" is at index 23, which gives 20 + 10 * (23 - 19 - 1) = 50.
        for (int index = 0; index < static_cast<int>(names.size()); ++index)
            ordinals.insert(answerwords::key(names[index]),
                            index <= lastUnit ? index : firstTen + 10 * (index - lastUnit - 1));
        return ordinals;
    }();
    return table;
}

} // namespace

// An unknown word gives nothing and not 0, as 0 is the value of "ZEROTH".
std::optional<int> ordinalWord(const QString& key)
{
    const auto found = ordinalWords().constFind(key);
    return found == ordinalWords().cend() ? std::nullopt : std::optional(*found);
}

// Takes the key of one word, such as "TWENTIE" for "twenty". "NOUGHT" and "ZERO" are 0, so test
// whether there is a value before using it.
std::optional<int> numberWord(const QString& key)
{
    const auto found = numberWords().constFind(key);
    return found == numberWords().cend() ? std::nullopt : std::optional(*found);
}

bool isArticle(const QString& key)
{
    static const QSet<QString> articles = keys({"A", "AN", "THE"});
    return articles.contains(key);
}

// The order is that of the hashes and not of the values, so a caller that needs a fixed order must
// sort the list.
QStringList numberWordKeys()
{
    return numberWords().keys() + ordinalWords().keys();
}

bool isVerbOfNoun(const QString& doing, const QString& noun)
{
    // A shorter stem says too little to tie two words together. "EROS" from "erosion" is just long
    // enough, while "ACT" from "action" is not.
    constexpr qsizetype shortestStem = 4;
    if (!doing.endsWith(u"ING") || !noun.endsWith(u"ION"))
        return false;
    const QString verb = doing.chopped(3);
    const QString stem = noun.chopped(3);
    // The stems match as they are, "DEPOSIT" in "depositing" and "deposition", or with a final "S"
    // read as "D": "EXPANS" from "expansion" becomes "EXPAND".
    const auto same = [&verb](const QString& root) {
        return root.size() >= shortestStem
               && (verb == root
                   || (root.endsWith(u'S') && verb == root.chopped(1) + QStringLiteral("D")));
    };
    // A noun in "-ation" is also tried without its "AT": "CONDENSAT" gives "CONDENS", the stem of
    // "condensing". The length limit applies again to what is left.
    return same(stem) || (stem.endsWith(u"AT") && same(stem.chopped(2)));
}

} // namespace orv::answerwords

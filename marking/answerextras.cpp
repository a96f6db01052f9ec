#include "marking/answerextras.h"

#include "bank/bankrecord.h"
#include "marking/answerdirections.h"
#include "marking/answerkinds.h"
#include "marking/answerqualifiers.h"
#include "marking/answerslips.h"
#include "marking/answertermkinds.h"
#include "marking/answerunits.h"
#include "marking/answerwords.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace orv::answerextras {
namespace {

using Kind = AnswerToken::Kind;

/// A negation, or a word that joins a second answer to the first.
const QSet<QString>& refusedWords()
{
    static const QSet<QString> words = answerwords::keys(
        {"NOT",   "NO",      "NEVER",  "NON",     "NONE", "NEITHER", "NOR",  "ISNT",
         "ARENT", "WASNT",   "WERENT", "DOESNT",  "DONT", "DIDNT",   "CANT", "CANNOT",
         "WONT",  "WITHOUT", "EXCEPT", "INSTEAD", "AND",  "OR",      "BUT",  "PLUS",
         "ALSO",  "BOTH",    "EITHER", "THEN",    "ETC",  "VERSUS",  "VS"});
    return words;
}

/// Words that make no claim of their own: articles, prepositions and words that name the kind of
/// thing that the answer is.
const QSet<QString>& neutralWords()
{
    static const QSet<QString> words = answerwords::keys(
        {"A",       "AN",       "THE",     "OF",     "IN",         "AT",       "ON",
         "TO",      "FROM",     "BY",      "FOR",    "INTO",       "ONTO",     "TOWARDS",
         "THROUGH", "ALONG",    "ACROSS",  "AROUND", "ABOUT",      "NEAR",     "WITHIN",
         "INSIDE",  "LAYER",    "ZONE",    "MARGIN", "PLATE",      "BOUNDARY", "REGION",
         "FEATURE", "LANDFORM", "PROCESS", "LETTER", "POINT",      "LINE",     "DIRECTION",
         "TYPE",    "KIND",     "AREA",    "PART",   "IT",         "ITS",      "IS",
         "ARE",     "WAS",      "WERE",    "CALLED", "KNOWN",      "AS",       "APPROXIMATELY",
         "APPROX",  "ROUGHLY",  "THEY",    "THEM",   "THERE",      "GR",       "LATER",
         "VILLAGE", "TOWN",     "CITY",    "HAMLET", "SETTLEMENT", "WARD",     "DISTRICT",
         "SCALE",   "REF",      "GRAPH",   "CHART",  "DIAGRAM",    "HAS",      "HAVE",
         "THIS",    "EACH"});
    return words;
}

/// Words that a question may use, but that make another claim before a value: "more than 15".
const QSet<QString>& comparingWords()
{
    static const QSet<QString> words = answerwords::keys(
        {"MORE",    "LESS",      "FEWER",   "THAN",     "OVER",     "UNDER",    "ABOVE",
         "BELOW",   "BEYOND",    "GREATER", "SMALLER",  "BIGGER",   "LARGER",   "HIGHER",
         "LOWER",   "LONGER",    "SHORTER", "MOST",     "LEAST",    "ALMOST",   "NEARLY",
         "EXCEED",  "EXCEEDING", "BETWEEN", "MAXIMUM",  "MINIMUM",  "UPTO",     "ATLEAST",
         "HIGHEST", "LOWEST",    "BIGGEST", "LARGEST",  "SMALLEST", "GREATEST", "FEWEST",
         "LONGEST", "SHORTEST",  "NEAREST", "FURTHEST", "FARTHEST", "DEEPEST",  "STEEPEST"});
    return words;
}

bool isComparingWord(const QString& word)
{
    return comparingWords().contains(word);
}

/// The choices of "oceanic or continental crust" or "A, B, C or D", which name other answers.
QSet<QString> choicesIn(const QString& question)
{
    static const QRegularExpression clause(R"([^.?!:;]*\bor\b[^.?!:;]*)",
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression besideOr(R"((\w+)\W+or\W+(?=(?:(?:a|an|the|of)\W+)*(\w+)))",
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression besideComma(R"((\w+),\s+(?=(\w+)))");
    // "A push factor or a pull factor": the words before the word that both options end in.
    static const QRegularExpression beforeShared(
        R"((\w+)\W+(\w+)\W+or\W+(?:(?:a|an|the|of)\W+)*(\w+)\W+\2\b)",
        QRegularExpression::CaseInsensitiveOption);
    // "Close together or far apart?": options of two words each, which end the question.
    static const QRegularExpression twoWords(R"((\w+)\s+\w+\s+or\s+\w+\s+\w+\s*$)",
                                             QRegularExpression::CaseInsensitiveOption);
    static const QSet<QString> pointing =
        answerwords::keys({"THIS", "THAT", "THESE", "THOSE", "IT", "OF", "A", "AN", "THE"});
    QSet<QString> choices;
    for (const QRegularExpressionMatch& list : clause.globalMatch(question)) {
        for (const QRegularExpressionMatch& pair : beforeShared.globalMatch(list.captured())) {
            for (const AnswerToken& token : readAnswer(pair.captured(1) + u' ' + pair.captured(3)))
                choices.insert(token.text);
        }
        for (const QRegularExpression* beside : {&besideOr, &besideComma}) {
            for (const QRegularExpressionMatch& pair : beside->globalMatch(list.captured())) {
                // "Three or more" bounds a number, and offers no choice.
                if (isComparingWord(answerwords::key(pair.captured(2).toUpper())))
                    continue;
                for (const AnswerToken& token :
                     readAnswer(pair.captured(1) + u' ' + pair.captured(2)))
                    choices.insert(token.text);
            }
        }
        if (const QRegularExpressionMatch pair = twoWords.match(list.captured());
            pair.hasMatch() && !pointing.contains(answerwords::key(pair.captured(1).toUpper()))) {
            for (const AnswerToken& token : readAnswer(pair.captured(1)))
                choices.insert(token.text);
        }
    }
    return choices;
}

/// What a question names as the one that it does not ask for, where a later sentence asks for
/// "the other" or "another": "MELTING", "LAND" and "ICE" in "Melting land ice is one cause of the
/// rise. Name the other, in which sea water swells as it warms." Its words name the other
/// choice, as "expansion of ice" does.
QSet<QString> theOneNamedIn(const QString& question)
{
    static const QRegularExpression one(
        R"((?:^|[.!?]\s+)([^.!?]*?)\s+(?:is|are)\s+one\b[^.!?]*[.!?]\s+(?=[^.!?]*\b(?:the\s+other|another)\b))",
        QRegularExpression::CaseInsensitiveOption);
    static const QSet<QString> pointing =
        answerwords::keys({"THIS", "THAT", "THESE", "THOSE", "IT", "THEY"});
    QSet<QString> words;
    if (const QRegularExpressionMatch found = one.match(question); found.hasMatch()) {
        for (const AnswerToken& token : readWords(found.captured(1))) {
            if (token.isWord() && !pointing.contains(token.text))
                words.insert(token.text);
        }
    }
    return words;
}

/// The words of a question that may stand beside its answer: those of the sentence that asks,
/// but not those of the sentences before it, which name other things ("directly above the
/// focus", "Melting land ice is one cause").
AnswerTokens askingWords(const QString& question, const AnswerTokens& asked)
{
    static const QRegularExpression sentenceEnd(R"((?<=[.!?])\s+(?=[A-Z]))");
    const QStringList sentences = question.split(sentenceEnd, Qt::SkipEmptyParts);
    if (sentences.size() < 2)
        return asked;
    for (qsizetype at = sentences.size() - 1; at >= 0; --at) {
        if (sentences[at].contains(u'?'))
            return readAnswer(sentences[at]);
    }
    return readAnswer(sentences.last());
}

bool isWayTo(const QString& word)
{
    static const QSet<QString> ways = answerwords::keys({"TO", "TOWARDS", "TOWARD", "INTO"});
    return ways.contains(word);
}

/// Whether only neutral and comparing words stand between a word and a number after it.
bool comesBeforeAValue(std::span<const AnswerToken> typed, std::size_t at)
{
    for (const AnswerToken& next : typed.subspan(at + 1)) {
        if (next.kind == Kind::Number)
            return true;
        if (!next.isWord()
            || !(neutralWords().contains(next.text) || comparingWords().contains(next.text)))
            return false;
    }
    return false;
}

} // namespace

bool isComparing(const QString& word)
{
    return isComparingWord(word);
}

bool isRefused(const QString& word)
{
    return refusedWords().contains(word);
}

bool isNeutral(const QString& word)
{
    return neutralWords().contains(word);
}

namespace {

/// The keys of the words of the tokens.
QSet<QString> wordsOf(const AnswerTokens& tokens)
{
    QSet<QString> words;
    for (const AnswerToken& token : tokens) {
        if (token.isWord())
            words.insert(token.text);
    }
    return words;
}

/// The words that a question writes as possessives: "EARTH" in "the Earth's path".
QSet<QString> possessivesIn(const QString& question)
{
    static const QRegularExpression possessive(R"((\w+)['’]s\b)");
    QSet<QString> words;
    for (const QRegularExpressionMatch& owner : possessive.globalMatch(question)) {
        for (const AnswerToken& token : readAnswer(owner.captured(1) + u's'))
            words.insert(token.text);
    }
    return words;
}

/// The words that a question writes in the plural as what a verb acts on, straight after it:
/// "NUTRIENT" in "washes nutrients down", but not "UPLAND" in "The uplands are a source".
QSet<QString> pluralsIn(const QString& question)
{
    QSet<QString> words;
    const AnswerTokens tokens = readWords(question);
    for (qsizetype at = 1; at < tokens.size(); ++at) {
        const AnswerToken& token = tokens[at];
        const AnswerToken& before = tokens[at - 1];
        if (token.isWord() && token.written.endsWith(u'S') && token.written != token.text
            && token.written.startsWith(token.text) && before.isWord() && !before.isLetter()
            && !neutralWords().contains(before.text))
            words.insert(token.text);
    }
    return words;
}

/// The number words that a question writes, which are its words too: "first" in "Which country do
/// the waves reach first?".
QSet<QString> numberWordsIn(const QString& question)
{
    QSet<QString> words;
    for (const AnswerToken& token : readWords(question)) {
        if (answerwords::numberWord(token.text) || answerwords::ordinalWord(token.text))
            words.insert(token.text);
    }
    return words;
}

/// "How many more men than women", "longer in country Q than in country P": the words that
/// name what comes after "than", and not before it.
QSet<QString> comparedWithIn(const QString& question)
{
    static const QRegularExpression than(R"(^(.*)\bthan\b([^.?!,;:]*))",
                                         QRegularExpression::CaseInsensitiveOption);
    QSet<QString> comparedWith;
    const QRegularExpressionMatch compared = than.match(question);
    if (!compared.hasMatch())
        return comparedWith;
    const AnswerTokens before = readAnswer(compared.captured(1));
    bool named = false;
    for (const AnswerToken& token : readAnswer(compared.captured(2))) {
        const bool neutral = !token.isWord() || neutralWords().contains(token.text);
        if (neutral && named)
            break;
        // A word that the question writes before "than" too names no other thing: "than the
        // summit of Black Knott".
        named = named || (!neutral && !before.contains(token));
        if (!neutral && !before.contains(token))
            comparedWith.insert(token.text);
    }
    return comparedWith;
}

/// "Life expectancy in country Q than in country P", "more people live in Delhi than in Lagos":
/// the letters and names that the question writes before "than", and not after it, of which the
/// comparison is said.
QSet<QString> comparedFromIn(const QString& question)
{
    static const QRegularExpression than(R"(^(.*)\bthan\b([^.?!,;:]*))",
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression word(R"((^|[.?!]\s*)?\b(\w+))");
    QSet<QString> comparedFrom;
    const QRegularExpressionMatch compared = than.match(question);
    if (!compared.hasMatch())
        return comparedFrom;
    const AnswerTokens after = readAnswer(compared.captured(2));
    for (const QRegularExpressionMatch& found : word.globalMatch(compared.captured(1))) {
        // A capital that begins a sentence names nothing.
        const QString written = found.captured(2);
        if (found.hasCaptured(1) || !written.front().isUpper())
            continue;
        for (const AnswerToken& token : readAnswer(written)) {
            if (token.isWord() && !after.contains(token))
                comparedFrom.insert(token.text);
        }
    }
    return comparedFrom;
}

/// The superlatives of a word's key: "FLATTEST" and "LARGEST" for "FLAT" and "LARGE".
QStringList superlativesOf(const QString& word)
{
    QStringList forms{word + QStringLiteral("EST"), word + word.back() + QStringLiteral("EST")};
    if (word.endsWith(u'E'))
        forms.append(word + QStringLiteral("ST"));
    if (word.endsWith(u'Y'))
        forms.append(word.chopped(1) + QStringLiteral("IEST"));
    return forms;
}

/// Adds the words and units that say again what the question's words say: "a day" or "per day"
/// for "daily", "the flattest" for "the most flat".
void addRestatedWords(Vocabulary& vocabulary, const QString& question)
{
    QSet<QString>& words = vocabulary.words;
    // How often, and the time that it happens in.
    constexpr std::array everyTime{"HOURLY HOUR",   "DAILY DAY",   "WEEKLY WEEK",
                                   "MONTHLY MONTH", "YEARLY YEAR", "ANNUAL YEAR"};
    for (const char* pair : everyTime) {
        const QStringList both = QString::fromLatin1(pair).split(u' ');
        const QString oftenKey = answerwords::key(both.first());
        const QString timeKey = answerwords::key(both.last());
        if (!words.contains(oftenKey))
            continue;
        words.insert(timeKey);
        vocabulary.units += answerunits::unitsNamed(readWords(QStringLiteral("PER ") + timeKey));
    }
    static const QRegularExpression most(R"(\bmost\s+(\w+))",
                                         QRegularExpression::CaseInsensitiveOption);
    for (const QRegularExpressionMatch& found : most.globalMatch(question)) {
        for (const AnswerToken& token : readWords(found.captured(1))) {
            if (!token.isWord() || token.isLetter())
                continue;
            for (const QString& superlative : superlativesOf(token.text))
                words.insert(superlative);
        }
    }
}

} // namespace

QSet<QString> kindsNamedIn(const QString& question)
{
    // "Which of the named countries" asks for a country, as "which country" does.
    static const QRegularExpression kind(
        R"(\b(?:which|what|name)\s+(?:of\s+(?:the|these|those)\s+(?:named\s+|labelled\s+|marked\s+|lettered\s+)?)?(?:(?:the|this|kind of|type of)\s+)?(\w+))",
        QRegularExpression::CaseInsensitiveOption);
    QSet<QString> kinds;
    for (const QRegularExpressionMatch& named : kind.globalMatch(question)) {
        for (const AnswerToken& token : readAnswer(named.captured(1)))
            kinds.insert(token.text);
    }
    return kinds;
}

Vocabulary vocabularyOf(const QString& question, const AnswerTokens& asked)
{
    static const QRegularExpression from(R"(\bfrom (which|what)\b)",
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression towards(R"(\b(towards?|to|into) (which|what)\b)",
                                            QRegularExpression::CaseInsensitiveOption);
    Vocabulary vocabulary{.choices = choicesIn(question) + theOneNamedIn(question),
                          .units = answerunits::unitsNamed(asked),
                          .asksFrom = question.contains(from),
                          .asksTowards = question.contains(towards)};
    // The kind of thing asked for may name the answer's kind: "Name the rainforest at X" is
    // answered by "Amazon rainforest".
    vocabulary.kinds = kindsNamedIn(question);
    vocabulary.questionWords = wordsOf(asked);
    for (qsizetype at = 1; at < asked.size(); ++at) {
        if (asked[at].isLetter() && asked[at - 1].isWord() && !asked[at - 1].isLetter())
            vocabulary.namedLetters.insert(asked[at - 1].text + u' ' + asked[at].text);
    }
    vocabulary.possessives = possessivesIn(question);
    vocabulary.objects = answerqualifiers::objectsIn(question);
    vocabulary.plurals = pluralsIn(question);
    vocabulary.sorts = answerkinds::sortsNamed(asked);
    vocabulary.words = numberWordsIn(question);
    for (const AnswerToken& token : askingWords(question, asked)) {
        if (token.isWord() && !vocabulary.choices.contains(token.text)) {
            vocabulary.words.insert(token.text);
            // "It grew by 10 cm" answers "By how much did it grow?".
            for (const QString& form : answerwords::formsOf(token.text))
                vocabulary.words.insert(form);
        }
    }
    addRestatedWords(vocabulary, question);
    // A form of one word may be another choice: "slowing" beside "slow".
    vocabulary.words.subtract(vocabulary.choices);
    // A height measured from a place that the question names, or from a value that it gives, or
    // compared with another, is no height above sea level.
    static const QSet<QString> heights =
        answerwords::keys({"HIGH", "HEIGHT", "ALTITUDE", "ELEVATION"});
    static const QSet<QString> relative = answerwords::keys(
        {"ABOVE", "BELOW", "THAN", "HIGHER", "LOWER", "TALLER", "DIFFERENCE", "BETWEEN"});
    vocabulary.asksHeight =
        vocabulary.words.intersects(heights) && !vocabulary.words.intersects(relative)
        && std::ranges::none_of(answerunits::withUnits(asked),
                                [](const AnswerToken& token) { return token.kind == Kind::Unit; });
    // A depth asked for with no place to measure from is one below the surface.
    static const QSet<QString> depths = answerwords::keys({"DEPTH", "DEEP"});
    vocabulary.asksDepth =
        vocabulary.words.intersects(depths) && !vocabulary.words.intersects(relative);
    vocabulary.comparedWith = comparedWithIn(question);
    vocabulary.comparedFrom = comparedFromIn(question);
    return vocabulary;
}

std::optional<QString> termOf(const QString& answer)
{
    constexpr qsizetype longest = 3;
    constexpr qsizetype shortest = 3;
    QStringList words;
    for (const AnswerToken& token : readAnswer(answer)) {
        if (!token.isWord())
            return std::nullopt;
        words.append(token.text);
    }
    const QString term = words.join(u' ');
    if (words.isEmpty() || words.size() > longest || term.size() < shortest
        || neutralWords().contains(term))
        return std::nullopt;
    return term;
}

namespace {

/// The do-it answers of the bank, each as its words' keys.
const QSet<QString>& answerTerms()
{
    static const QSet<QString> terms = [] {
        static const QRegularExpression slot("^question[1-5][a-d]$");
        QSet<QString> found;
        for (const ActivityKind kind : {ActivityKind::DoItImages, ActivityKind::DoItEvidence}) {
            for (const BankRecord& record : bankTable(kind)) {
                for (const auto& [name, text] : record.fields) {
                    if (const auto term = termOf(text); term && slot.match(name).hasMatch())
                        found.insert(*term);
                }
            }
        }
        return found;
    }();
    return terms;
}

/// The terms that the bank's matching activities define, each as its words' keys: the
/// processes, landforms and ideas of the subject, which do-it answers name only in part.
const QSet<QString>& definedTerms()
{
    static const QSet<QString> terms = [] {
        QSet<QString> found;
        for (const BankRecord& record : bankTable(ActivityKind::Matching)) {
            if (const auto term = termOf(record[QStringLiteral("answer")]))
                found.insert(*term);
        }
        return found;
    }();
    return terms;
}

/// Whether a word names what the question says the comparison of after "than", with words of the
/// question perhaps between: "15 years longer than Q", "than in country Q".
bool comparesWithSubjectAt(std::span<const AnswerToken> typed, std::size_t at,
                           const Vocabulary& vocabulary)
{
    if (!vocabulary.comparedFrom.contains(typed[at].text))
        return false;
    for (std::size_t before = at; before-- > 0;) {
        const AnswerToken& token = typed[before];
        if (token.text == u"THAN")
            return true;
        if (!token.isWord()
            || !(neutralWords().contains(token.text)
                 || vocabulary.questionWords.contains(token.text)))
            return false;
    }
    return false;
}

/// Whether a word names what the question compares with after a comparison of its own, as
/// "women" in "50 more women" or "P" in "15 years longer in country P", rather than after "than",
/// or before it as what the comparison is said of: "Lagos is 16 million more", "P lives 15 years
/// longer", where words of the question may stand between.
bool turnsComparisonRound(std::span<const AnswerToken> typed, std::size_t at,
                          const Vocabulary& vocabulary)
{
    const QSet<QString>& comparedWith = vocabulary.comparedWith;
    if (!comparedWith.contains(typed[at].text))
        return false;
    for (std::size_t before = at; before-- > 0;) {
        if (!typed[before].isWord() || typed[before].text == u"THAN")
            return false;
        if (comparingWords().contains(typed[before].text))
            return true;
    }
    for (const AnswerToken& after : typed.subspan(at + 1)) {
        if (after.text == u"THAN")
            return false;
        if (after.isWord() && comparingWords().contains(after.text))
            return true;
        if (after.isWord() && !neutralWords().contains(after.text)
            && !comparedWith.contains(after.text) && !vocabulary.words.contains(after.text))
            return false;
    }
    return false;
}

/// Whether a word is of one of the phrases straight after a unit: "above sea level" after a
/// height, "below the surface" after a depth.
bool isOfPlaceAfterUnit(std::span<const AnswerToken> typed, std::size_t at,
                        std::span<const std::span<const QStringView>> phrases)
{
    const auto afterUnit = [&](std::size_t start) {
        return start > 0 && typed[start - 1].kind == Kind::Unit;
    };
    for (const std::span<const QStringView> phrase : phrases) {
        for (std::size_t offset = 0; offset < phrase.size() && offset <= at; ++offset) {
            const std::size_t start = at - offset;
            if (start + phrase.size() <= typed.size() && afterUnit(start)
                && std::ranges::equal(typed.subspan(start, phrase.size()), phrase,
                                      [](const AnswerToken& token, QStringView word) {
                                          return token.is(Kind::Word, word);
                                      }))
                return true;
        }
    }
    return false;
}

/// Whether a word is of "above sea level" or "asl" after a height: "968 m above sea level".
bool isOfSeaLevel(std::span<const AnswerToken> typed, std::size_t at)
{
    static const std::array<QStringView, 3> aboveSeaLevel{u"ABOVE", u"SEA", u"LEVEL"};
    static const std::array<QStringView, 1> asl{u"ASL"};
    static const std::array<std::span<const QStringView>, 2> phrases{aboveSeaLevel, asl};
    return isOfPlaceAfterUnit(typed, at, phrases);
}

/// Whether a word is of "below the surface", "underground" or "down" after a depth: "2000 m below
/// the surface" and "2000 m down", where the question asks how deep.
bool isBelowTheSurface(std::span<const AnswerToken> typed, std::size_t at)
{
    static const std::array<QStringView, 3> belowTheSurface{u"BELOW", u"THE", u"SURFACE"};
    static const std::array<QStringView, 2> belowSurface{u"BELOW", u"SURFACE"};
    static const std::array<QStringView, 3> belowTheGround{u"BELOW", u"THE", u"GROUND"};
    static const std::array<QStringView, 2> belowGround{u"BELOW", u"GROUND"};
    static const std::array<QStringView, 1> underground{u"UNDERGROUND"};
    static const std::array<QStringView, 1> down{u"DOWN"};
    static const std::array<std::span<const QStringView>, 6> phrases{
        belowTheSurface, belowSurface, belowTheGround, belowGround, underground, down};
    return isOfPlaceAfterUnit(typed, at, phrases);
}

/// Whether a word says where a height or depth that the question asks for is measured from:
/// "above sea level", "below the surface".
bool isOfWhereMeasured(std::span<const AnswerToken> typed, std::size_t at,
                       const Vocabulary& vocabulary)
{
    return (vocabulary.asksHeight && isOfSeaLevel(typed, at))
           || (vocabulary.asksDepth && isBelowTheSurface(typed, at));
}

/// Whether the word after a value is the end of a compound word of the question, as "100
/// quakes" counts earthquakes; both parts are words of four letters or more, so that "men" is no
/// short form of "women".
bool isShortFormAfterValue(std::span<const AnswerToken> typed, std::size_t at,
                           const QSet<QString>& words)
{
    constexpr qsizetype shortest = 4;
    const QString& word = typed[at].text;
    if (at == 0 || typed[at - 1].isWord() || word.size() < shortest)
        return false;
    return std::ranges::any_of(words, [&](const QString& compound) {
        return compound.size() >= word.size() + shortest && compound.endsWith(word);
    });
}

/// Whether the word is the one that a count has after it, naming what it counts in the plural
/// as the kind of thing that another question of the record asks for, though no label of the
/// picture: "4 animals" where another asks which animal is a tertiary consumer.
bool isCountedAsTheRecordCallsIt(std::span<const AnswerToken> typed, std::size_t at,
                                 const Vocabulary& vocabulary)
{
    static const QString how = answerwords::key("HOW");
    static const QString many = answerwords::key("MANY");
    const AnswerToken& token = typed[at];
    return typed.size() == 2 && at == 1 && typed[0].kind == Kind::Number
           && token.written.endsWith(u'S') && vocabulary.questionWords.contains(how)
           && vocabulary.questionWords.contains(many) && vocabulary.othersKinds.contains(token.text)
           && !vocabulary.labels.contains(token.text);
}

} // namespace

namespace {

/// Whether a word is one of the question's in another form or cut short: "forest" for
/// "forested", "eng" for "engineering", or a verb of any of its sentences after "it" or "they",
/// as "it faces north" where the question says that corries "face away from the sun".
bool isWordOfTheQuestion(std::span<const AnswerToken> typed, std::size_t at,
                         const Vocabulary& vocabulary)
{
    constexpr qsizetype shortest = 3;
    constexpr qsizetype cut = 3;
    const QString& word = typed[at].text;
    const QStringList forms = answerwords::formsOf(word);
    const auto formOf = [&](const QSet<QString>& words) {
        return words.contains(word) || std::ranges::any_of(forms, [&](const QString& form) {
                   return words.contains(form);
               });
    };
    static const QSet<QString> pronouns = answerwords::keys({"IT", "THEY"});
    if (at > 0 && pronouns.contains(typed[at - 1].text) && formOf(vocabulary.questionWords))
        return true;
    return formOf(vocabulary.words)
           || (word.size() >= shortest && !typed[at].isLetter()
               && std::ranges::any_of(vocabulary.words, [&](const QString& whole) {
                      return whole.size() >= word.size() + cut && whole.startsWith(word);
                  }));
}

/// Whether what follows the word at the cursor qualifies the answer rather than naming another:
/// what follows "of" or "in", and a comparison after a value with what follows it, as in "50
/// more men".
bool qualifiesFrom(std::span<const AnswerToken> typed, std::size_t at)
{
    static const QSet<QString> qualifying = answerwords::keys(
        {"OF",     "IN",     "INTO",   "ON",    "AT",      "FROM",   "TO",   "BY",    "FOR",
         "WITH",   "NEAR",   "ITS",    "THEIR", "WHERE",   "WHICH",  "THAT", "ABOVE", "BELOW",
         "BEHIND", "BESIDE", "CALLED", "THAN",  "TOWARDS", "TOWARD", "LIKE"});
    const bool afterValue = at > 0 && !typed[at - 1].isWord();
    return typed[at].isWord()
           && (qualifying.contains(typed[at].text)
               || (afterValue && comparingWords().contains(typed[at].text)));
}

} // namespace

bool asksAnotherKind(const Vocabulary& one, const Vocabulary& other)
{
    const QSet<QString> asked = answertermkinds::kindsAskedBy(one);
    const QSet<QString> askedByOther = answertermkinds::kindsAskedBy(other);
    return !asked.isEmpty() && !askedByOther.isEmpty() && !asked.intersects(askedByOther);
}

bool isAnswerTerm(const QString& words)
{
    return answerTerms().contains(words);
}

bool isSubjectTerm(const QString& words)
{
    return answerTerms().contains(words) || definedTerms().contains(words);
}

bool isWordOfATerm(const QString& word)
{
    static const QSet<QString> words = [] {
        QSet<QString> found;
        for (const QSet<QString>* terms : {&answerTerms(), &definedTerms()}) {
            for (const QString& term : *terms) {
                for (const QString& part : term.split(u' '))
                    found.insert(part);
            }
        }
        return found;
    }();
    if (words.contains(word))
        return true;
    if (!word.endsWith(u"ING"))
        return false;
    const QString verb = word.chopped(3);
    return words.contains(verb) || words.contains(verb + u'E')
           || std::ranges::any_of(words, [&word](const QString& noun) {
                  return answerwords::isVerbOfNoun(word, noun);
              });
}

bool namesATermThat(std::span<const AnswerToken> tokens, const QSet<QString>& own,
                    const std::function<bool(const QString&)>& taken)
{
    constexpr std::size_t longest = 3;
    for (std::size_t at = 0; at < tokens.size(); ++at) {
        QStringList words;
        for (std::size_t next = at; next < std::min(tokens.size(), at + longest); ++next) {
            if (!tokens[next].isWord() || own.contains(tokens[next].text))
                break;
            words.append(tokens[next].text);
            if (const QString term = words.join(u' '); isSubjectTerm(term) && taken(term))
                return true;
        }
    }
    return false;
}

bool namesATerm(std::span<const AnswerToken> tokens, const QSet<QString>& own)
{
    return namesATermThat(tokens, own, [](const QString&) { return true; });
}

bool namesAnotherAnswer(std::span<const AnswerToken> typed, std::size_t first, std::size_t end,
                        std::span<const AnswerToken> accepted, const QSet<QString>& kinds)
{
    QSet<QString> own = kinds;
    for (const AnswerToken& token : accepted)
        own.insert(token.text);
    constexpr std::size_t longest = 3;
    for (const auto& [from, to] :
         {std::pair{std::size_t{0}, first}, std::pair{end, typed.size()}}) {
        for (std::size_t at = from; at < to; ++at) {
            if (qualifiesFrom(typed, at))
                break;
            // A word after a value qualifies it: "30 m high".
            if (at > 0 && !typed[at - 1].isWord())
                continue;
            QStringList words;
            for (std::size_t next = at; next < std::min(to, at + longest); ++next) {
                if (!typed[next].isWord() || own.contains(typed[next].text))
                    break;
                words.append(typed[next].text);
                if (answerTerms().contains(words.join(u' ')))
                    return true;
            }
        }
    }
    return false;
}

namespace {

/// Whether the word is a noun of a sort of place that neither the question nor its answers name,
/// after a place's name, and so puts forward another place: "Raven Town" for a lake.
bool namesAnotherPlace(std::span<const AnswerToken> typed, std::size_t at,
                       const Vocabulary& vocabulary)
{
    const unsigned places = answerkinds::placesOf(answerkinds::sortsOf(typed[at].text));
    const bool named =
        at > 0 && typed[at - 1].isWord() && !neutralWords().contains(typed[at - 1].text);
    return named && places != 0 && answerkinds::placesOf(vocabulary.sorts) != 0
           && (places & vocabulary.sorts) == 0;
}

} // namespace

bool saysItsSort(const AnswerToken& token, const Vocabulary& vocabulary)
{
    const QString& word = token.text;
    const unsigned sorts = answerkinds::sortsOf(word);
    if (!token.isWord() || vocabulary.choices.contains(word) || vocabulary.labels.contains(word)
        || isAnswerTerm(word))
        return false;
    // What the answer is used in says no more than it: "irrigation schemes".
    if (answerkinds::namesItsUse(word))
        return true;
    if ((sorts & vocabulary.sorts) == 0)
        return false;
    const QStringList forms = answerwords::formsOf(word);
    const auto written = [&](const QSet<QString>& words) {
        return words.contains(word) || std::ranges::any_of(forms, [&](const QString& form) {
                   return words.contains(form);
               });
    };
    return answerkinds::isGeneral(word) || written(vocabulary.questionWords)
           || written(vocabulary.words);
}

bool comparesWithItsSubject(std::span<const AnswerToken> typed, const Vocabulary& vocabulary)
{
    for (std::size_t at = 0; at < typed.size(); ++at) {
        if (comparesWithSubjectAt(typed, at, vocabulary))
            return true;
    }
    return false;
}

bool isAllowedExtra(std::span<const AnswerToken> typed, std::size_t at,
                    const Vocabulary& vocabulary)
{
    const AnswerToken& token = typed[at];
    if (token.kind == Kind::Unit)
        return vocabulary.units.contains(token.text);
    if (!token.isWord() || refusedWords().contains(token.text)
        || turnsComparisonRound(typed, at, vocabulary))
        return false;
    if (namesAnotherPlace(typed, at, vocabulary))
        return false;
    if (isOfWhereMeasured(typed, at, vocabulary))
        return true;
    // A letter names something else on the picture, unless it is "a" before a word or the
    // question names it too: "line B".
    const bool article = token.text == u"A" && at + 1 < typed.size() && !typed[at + 1].isLetter();
    if (token.isLetter() && !article)
        return vocabulary.words.contains(token.text);
    const bool afterComparison =
        at > 0 && typed[at - 1].text != u"THAN" && comparingWords().contains(typed[at - 1].text);
    if (comparingWords().contains(token.text)) {
        if (comesBeforeAValue(typed, at))
            return false;
        // "12 hours later than River A": a comparison that may stand beside the answer may say
        // what it compares with.
        const bool thanAfterComparison = token.text == u"THAN" && at > 0
                                         && (typed[at - 1].text == u"LATER" || afterComparison)
                                         && isAllowedExtra(typed, at - 1, vocabulary);
        return vocabulary.words.contains(token.text) || thanAfterComparison;
    }
    if (token.text == u"FROM")
        return vocabulary.asksFrom
               || (!vocabulary.asksTowards && vocabulary.words.contains(token.text));
    if (isWayTo(token.text) && vocabulary.asksFrom)
        return false;
    // A compass point beside the answer is a second direction ("north-east, north"), though
    // the answer's words may stand beside another of its answers, unless the question writes it.
    if (answerdirections::isCompassWord(token.text))
        return vocabulary.questionWords.contains(token.text);
    // A four-figure grid reference names a grid square: "grid square 3254".
    if (token.text == u"SQUARE" && at > 0 && typed[at - 1].text == u"GRID")
        return isAllowedExtra(typed, at - 1, vocabulary);
    // A word of the question may have a slip, as "earthqakes".
    return neutralWords().contains(token.text) || isCountedAsTheRecordCallsIt(typed, at, vocabulary)
           || vocabulary.words.contains(token.text)
           || isShortFormAfterValue(typed, at, vocabulary.words)
           || isWordOfTheQuestion(typed, at, vocabulary)
           || std::ranges::any_of(vocabulary.words, [&token](const QString& word) {
                  return answerslips::isSlipOf(token, {Kind::Word, word});
              });
}

} // namespace orv::answerextras

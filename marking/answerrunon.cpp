#include "marking/answerrunon.h"

#include "marking/answerdirections.h"
#include "marking/answerkinds.h"
#include "marking/answerletters.h"
#include "marking/answernumbers.h"
#include "marking/answertermkinds.h"
#include "marking/answerunits.h"
#include "marking/answerwords.h"
#include "marking/slipreach.h"

#include <algorithm>
#include <span>

namespace orv::answerrunon {
namespace {

using Kind = AnswerToken::Kind;

/// Whether a word that begins the words after the answer makes them a phrase that qualifies it or
/// a statement of what it is, which the answer's own reading weighs: "in the north", "with a
/// truncated spur", "that hold up lianas", "is not leaf fall", "per hour".
bool beginsAPhrase(const QString& word)
{
    static const QSet<QString> words = answerwords::keys(
        {"OF",     "IN",      "AT",    "ON",     "BY",     "FOR",    "INTO",    "ONTO", "TOWARDS",
         "TOWARD", "THROUGH", "ALONG", "ACROSS", "AROUND", "WITHIN", "INSIDE",  "WITH", "LIKE",
         "THAT",   "WHICH",   "WHERE", "WHO",    "WHOSE",  "THAN",   "BETWEEN", "PER",  "IS",
         "ARE",    "WAS",     "WERE",  "HAS",    "HAVE",   "CALLED", "KNOWN",   "AS"});
    // "Non" written apart begins the word that it makes ("non-renewable"), and joins nothing.
    static const QString non = answerwords::key(QStringLiteral("NON"));
    return words.contains(word) || (answerextras::isRefused(word) && word != non);
}

} // namespace

bool saysWhere(const AnswerTokens& support)
{
    static const QSet<QString> placing = answerwords::keys({"ON", "IN", "AT", "INSIDE", "WITHIN"});
    return support.size() > 1 && support.first().isWord() && placing.contains(support.first().text);
}

namespace {

/// Whether the support denies anything, which beside an answer with no bracket to part them may
/// deny the answer itself: "aquifer rock not like chalk".
bool denies(const AnswerTokens& support)
{
    static const QSet<QString> negations =
        answerwords::keys({"NOT", "NO", "NEVER", "NONE", "NEITHER", "NOR", "ISNT", "ARENT", "WASNT",
                           "WERENT", "DOESNT", "DONT", "DIDNT", "CANT", "CANNOT", "WONT"});
    return std::ranges::any_of(support, [](const AnswerToken& token) {
        return token.isWord() && negations.contains(token.text);
    });
}

/// The words of what a question counts or measures, after "how many" or "how much": "DEGREE" and
/// "CELSIUS" in "How many degrees Celsius colder".
QSet<QString> countedBy(const AnswerTokens& question)
{
    constexpr qsizetype counting = 2;
    QSet<QString> words;
    for (qsizetype at = 1; at < question.size(); ++at) {
        if (question[at - 1].text != u"HOW"
            || !(question[at].text == u"MANY" || question[at].text == u"MUCH"))
            continue;
        for (qsizetype next = at + 1; next < std::min(question.size(), at + 1 + counting); ++next)
            words.insert(question[next].text);
    }
    return words;
}

/// Whether the tokens hold working: two numbers with only a sign, a word that says one, or units
/// between them ("5 km by 5 km", "200  200"), which is weighed by whether it arrives at the value.
bool holdsWorking(std::span<const AnswerToken> tokens)
{
    static const QSet<QString> signs = answerwords::keys(
        {"BY", "X", "TIMES", "MINUS", "PLUS", "LESS", "TAKE", "DIVIDED", "OF", "VS", "VERSUS"});
    bool afterNumber = false;
    for (const AnswerToken& token : tokens) {
        if (token.kind == Kind::Number) {
            if (afterNumber)
                return true;
            afterNumber = true;
        } else if (!(token.kind == Kind::Unit || token.kind == Kind::Symbol
                     || (token.isWord() && signs.contains(token.text)))) {
            afterNumber = false;
        }
    }
    return false;
}

/// Whether the words after a value that ends the answer go on with it rather than support it: a
/// unit, a multiplier or a word of the question that says what it counts ("30 km", "400 million",
/// "9 degrees warmer"), a comparison that says what it is more or less than ("50 more women", "60
/// cm higher than 80 cm"), a noun of a sort ("968 m sea level"), a unit named ("60 mellon
/// litres"), working that is weighed as working ("20 5 km by 5 km") or one word ("23 people").
/// Support after a value begins with another value ("day 6 260 km/h") or says in words what it
/// counts ("3 Millgate Eastfield Docks"); a comparison in it may bound a number ("over 500
/// thousand").
bool goesOnWithTheValue(QStringView before, QStringView after, const AnswerTokens& answer,
                        const AnswerTokens& question)
{
    // A number after a label's ("day 6 260 km/h") is no group of its thousands.
    const qsizetype end = answer.size();
    const bool labelled = end > 1 && answer[end - 2].isWord() && after.front().isDigit();
    const AnswerTokens whole =
        labelled ? answer + answerunits::withUnits(readAnswer(after))
                 : answerunits::withUnits(readAnswer(before.toString() + u' ' + after.toString()));
    if (whole.size() <= end || !std::equal(answer.begin(), answer.end(), whole.begin()))
        return true;
    const AnswerToken& next = whole[end];
    const bool bound = end + 1 < whole.size() && whole[end + 1].kind == Kind::Number;
    if (next.isWord() && answerextras::isComparing(next.text) && !bound)
        return true;
    if (std::any_of(whole.begin() + end, whole.end(),
                    [](const AnswerToken& token) { return token.is(Kind::Word, u"THAN"); }))
        return true;
    if (next.kind == Kind::Number)
        return holdsWorking(std::span(whole).subspan(end));
    // A unit named in words after a word is the value's own, with a slip in its multiplier or its
    // thing counted: "60 mellon litres".
    if (!answerunits::unitsNamed(whole.sliced(end)).isEmpty())
        return true;
    // "968 m sea level" says where the value is measured from, as the answer's own words do.
    if (next.isWord() && answerkinds::sortsOf(next.text) != 0)
        return true;
    const auto words = std::count_if(whole.begin() + end, whole.end(),
                                     [](const AnswerToken& token) { return token.isWord(); });
    const bool valued = std::any_of(whole.begin() + end, whole.end(), [](const AnswerToken& token) {
        return token.kind == Kind::Number;
    });
    return next.kind != Kind::Word || countedBy(question).contains(next.text)
           || (words < 2 && !valued);
}

/// Whether support after a value ends with a number that no unit, sign or comparison goes with,
/// which is a second value: "5 moderate VI", where "60 cm above 2000" bounds the value.
bool endsWithAnotherValue(const AnswerTokens& written, const AnswerTokens& question)
{
    const AnswerTokens support = answerunits::withUnits(withRomanNumerals(written, question));
    const qsizetype last = support.size() - 1;
    // Digits or a Roman numeral, where a word that counts or orders says what the value is
    // ("345557 eastings first").
    const QString& numeral = support[last].written;
    const bool figures =
        std::ranges::any_of(numeral, [](QChar c) { return c.isDigit(); })
        || std::ranges::all_of(numeral, [](QChar c) { return QStringLiteral("IVXL").contains(c); });
    return last > 0 && figures && support[last].kind == Kind::Number && support[last - 1].isWord()
           && !answerextras::isComparing(support[last - 1].text) && !holdsWorking(support);
}

/// Whether the answer's last words only begin an accepted answer and the next word stands where
/// the accepted answer's own next word should, as it is or with a slip: "oak tee" beside "oak
/// tree", "greenhouse effect/gases" beside "greenhouse effect" where "greenhouse" is accepted too.
bool standsForTheNextWord(const AnswerTokens& answer, const AnswerToken& next,
                          const QList<AnswerTokens>& accepted)
{
    constexpr qsizetype mostSlips = 2;
    return next.isWord() && std::ranges::any_of(accepted, [&](const AnswerTokens& whole) {
               for (qsizetype length = 1; length < whole.size() && length <= answer.size();
                    ++length) {
                   if (std::equal(whole.begin(), whole.begin() + length, answer.end() - length)
                       && whole[length].isWord()
                       && slipreach::slipsBetween(next.written, whole[length].written, mostSlips)
                              <= mostSlips)
                       return true;
               }
               return false;
           });
}

/// Whether a term, as its words' keys joined by spaces or as one word's key, is an accepted answer.
bool isAccepted(const QString& term, const QList<AnswerTokens>& accepted)
{
    return std::ranges::any_of(accepted, [&](const AnswerTokens& answer) {
        QStringList spaced;
        QString together;
        for (const AnswerToken& token : answer) {
            spaced.append(token.text);
            together += token.written;
        }
        return spaced.join(u' ') == term || answerwords::key(together) == term;
    });
}

/// Whether the answer's last word and the first words after it say a term of the subject that is
/// no accepted answer: "eye wall" beside "the eye".
bool makesALongerTerm(const AnswerTokens& answer, const AnswerTokens& support,
                      const QList<AnswerTokens>& accepted)
{
    constexpr qsizetype longest = 2;
    QStringList spaced{answer.last().text};
    QString together = answer.last().written;
    for (qsizetype at = 0; at < std::min(support.size(), longest) && support[at].isWord(); ++at) {
        spaced.append(support[at].text);
        together += support[at].written;
        for (const QString& term : {spaced.join(u' '), answerwords::key(together)}) {
            if (answerextras::isSubjectTerm(term) && !isAccepted(term, accepted))
                return true;
        }
    }
    return false;
}

/// The words of the support without an article before them, or nothing where it holds a token
/// that is no word.
QStringList wordsOf(const AnswerTokens& support)
{
    QStringList words;
    for (const AnswerToken& token : support) {
        if (!token.isWord())
            return {};
        if (!(words.isEmpty() && answerwords::isArticle(token.text)))
            words.append(token.text);
    }
    return words;
}

/// The words that the sentences of a question before the one that asks begin with, after an
/// article: what they speak of ("MELTING" in "Melting land ice is one cause of the rise").
QSet<QString> subjectsBefore(QStringView question)
{
    QSet<QString> subjects;
    const QList<QStringView> sentences = question.split(u'.', Qt::SkipEmptyParts);
    for (QStringView sentence : sentences) {
        if (sentence.contains(u'?'))
            break;
        const AnswerTokens words = readWords(sentence);
        for (const AnswerToken& word : words) {
            if (!answerwords::isArticle(word.text)) {
                subjects.insert(word.text);
                break;
            }
        }
    }
    return subjects;
}

/// Whether the support names only another thing that the question speaks of, which is the
/// second answer of a hedge: a term of the subject in the question's words ("waterfall hanging
/// valley", "wave-cut platform cliff"), or a word alone that a sentence before the one that asks
/// speaks of ("greenhouse effect gases" where the question says that the gases absorb heat).
/// Other words of those sentences may say why: "pull factor job", where the hope of a job drew
/// people.
bool namesWhatTheQuestionNames(const QStringList& words, QStringView question,
                               const answerextras::Vocabulary& vocabulary)
{
    // A word in any of its forms, or its plural: "gas" where the question writes "gases".
    const auto written = [&](const QString& word, const auto& where) {
        QStringList forms = answerwords::formsOf(word);
        forms.append(word);
        forms.append(answerwords::key(word + QStringLiteral("ES")));
        return std::ranges::any_of(forms, where);
    };
    const auto asked = [&](const QString& word) {
        return written(
            word, [&](const QString& form) { return vocabulary.questionWords.contains(form); });
    };
    if (words.isEmpty() || !std::ranges::all_of(words, asked))
        return false;
    if (answerextras::isSubjectTerm(words.join(u' ')))
        return true;
    const QSet<QString> subjects = subjectsBefore(question);
    return words.size() == 1 && written(words.first(), [&](const QString& form) {
               return subjects.contains(form) && !vocabulary.words.contains(form);
           });
}

/// The kinds of thing that the question names, and those that its answers are known to be:
/// "Brazil" is a country beside the answer to "Name the rainforest at X".
QSet<QString> kindsOfTheAnswer(const QList<AnswerTokens>& accepted,
                               const answerextras::Vocabulary& vocabulary)
{
    QSet<QString> kinds = vocabulary.kinds;
    for (const AnswerTokens& answer : accepted) {
        QStringList answerWords;
        for (const AnswerToken& token : answer)
            answerWords.append(token.text);
        kinds += answertermkinds::kindsOf(answerWords.join(u' '));
    }
    return kinds;
}

/// Whether the support is only a term of the subject that may be of the kind that the question
/// asks for, a second answer ("swash backwash"), rather than one known to be of another kind,
/// which may say how the answer came about ("spit longshore drift").
bool isOnlyAnotherTerm(const QStringList& words, const QList<AnswerTokens>& accepted,
                       const answerextras::Vocabulary& vocabulary)
{
    const QString term = words.join(u' ');
    if (words.isEmpty())
        return false;
    // A word alone that ends terms of the subject names a thing of their kind: "weathering".
    const bool subjectTerm = answerextras::isSubjectTerm(term);
    const QSet<QString> kinds =
        subjectTerm
            ? answertermkinds::kindsOf(term)
            : (words.size() == 1 ? answertermkinds::kindsOfTermsEndingIn(term) : QSet<QString>());
    if (!subjectTerm && kinds.isEmpty())
        return false;
    // Where the question names no kind of thing, none is plainly of another kind than it asks
    // for: "heatwave drought" offers two where it asks "What is the name for ...".
    if (std::ranges::all_of(vocabulary.kinds, [](const QString& kind) {
            return answerextras::isNeutral(kind) && !answertermkinds::kindNouns().contains(kind);
        }))
        return true;
    const QSet<QString> asked = kindsOfTheAnswer(accepted, vocabulary);
    // A term that the bank gives no kind may be of any, and so a second answer as well.
    return kinds.isEmpty() || asked.isEmpty() || kinds.intersects(asked);
}

/// Whether the answer is a place or a name, beside which a word or two that say nothing of it
/// name another: "Nazca Cocos", "Sao Paulo Buenos Aires", "Raven Tarn Long Water".
bool namesAnotherPlace(const QStringList& words, const QList<AnswerTokens>& accepted,
                       const answerextras::Vocabulary& vocabulary)
{
    static const QSet<QString> places = answerwords::keys(
        {"COUNTRY", "CITY", "CONTINENT", "PLATE", "SETTLEMENT", "TOWN", "VILLAGE", "WARD", "RANGE",
         "LAKE", "TARN", "MOUNTAIN", "RIVER", "PLACE", "NAME", "STATE", "REGION", "OCEAN", "SEA"});
    // Living things and times of the year are named by the bank where a second answer names one:
    // "ladybird blue tit".
    static const QSet<QString> named = answerwords::keys(
        {"ANIMAL", "PLANT", "TREE", "BIRD", "INSECT", "SPECIES", "CROP", "SEASON", "MONTH"});
    constexpr qsizetype most = 2;
    if (words.isEmpty() || words.size() > most)
        return false;
    const QSet<QString> kinds = kindsOfTheAnswer(accepted, vocabulary);
    if (kinds.intersects(named) && !kinds.intersects(places))
        return answertermkinds::isNamedByTheBank(words.join(u' '))
               && std::ranges::none_of(words, [&](const QString& word) {
                      return vocabulary.questionWords.contains(word);
                  });
    if (!kinds.intersects(places))
        return false;
    // A name holds no word that places or compares it: "below the equator" says where it is.
    return !answerextras::isSubjectTerm(words.join(u' '))
           && std::ranges::none_of(words, [&](const QString& word) {
                  return vocabulary.questionWords.contains(word) || answerkinds::sortsOf(word) != 0
                         || answerextras::isComparing(word) || answerextras::isNeutral(word)
                         || answerdirections::isCompassWord(word);
              });
}

/// Whether two words after the answer end in its own last word, and so name another of its sort:
/// "buttress roots prop roots", though not a word of the question before it ("wide roots").
bool namesAnotherOfItsSort(const AnswerTokens& answer, const QStringList& words,
                           const QList<AnswerTokens>& accepted,
                           const answerextras::Vocabulary& vocabulary)
{
    constexpr qsizetype pair = 2;
    if (answer.size() < pair || words.size() != pair || words.last() != answer.last().text
        || words.first() == answer[answer.size() - 2].text)
        return false;
    return !vocabulary.questionWords.contains(words.first())
           && std::ranges::none_of(accepted, [&](const AnswerTokens& whole) {
                  return std::ranges::any_of(
                      whole, [&](const AnswerToken& token) { return token.text == words.first(); });
              });
}

/// Whether the words after a letter name what another letter or the other side of the question
/// is: a value or numeral ("V VI"), what the record or the question says another letter is (see
/// answerletters), or a word that compares which the question does not write ("A high income"
/// where it asks for the low one).
bool turnsTheLetter(const AnswerTokens& written, const AnswerTokens& question,
                    QStringView questionText, const answerextras::Vocabulary& vocabulary)
{
    const AnswerTokens support = withRomanNumerals(written, question);
    // A value with its unit, or a range, may be the letter's own: "A 80%", "B 1850-1900 terraces".
    if (support.first().isLetter() || std::ranges::all_of(support, [](const AnswerToken& token) {
            return token.kind == Kind::Number;
        }))
        return true;
    // A word whose opposite the question writes names the other side: "A high income" where the
    // question asks for the low-income one.
    static const QList<std::pair<QString, QString>> opposites = [] {
        QList<std::pair<QString, QString>> pairs;
        for (const auto& [one, other] : {std::pair{"HIGH", "LOW"},
                                         {"RICH", "POOR"},
                                         {"URBAN", "RURAL"},
                                         {"INNER", "OUTER"},
                                         {"FAST", "SLOW"},
                                         {"WET", "DRY"},
                                         {"HOT", "COLD"},
                                         {"STRONG", "WEAK"},
                                         {"STEEP", "GENTLE"},
                                         {"DEEP", "SHALLOW"},
                                         {"RUNNY", "STICKY"},
                                         {"RUNNY", "STICKIER"},
                                         {"RUNNY", "THICK"},
                                         {"RUNNY", "THICKER"}}) {
            pairs.append({answerwords::key(QString::fromLatin1(one)),
                          answerwords::key(QString::fromLatin1(other))});
            pairs.append({answerwords::key(QString::fromLatin1(other)),
                          answerwords::key(QString::fromLatin1(one))});
        }
        return pairs;
    }();
    if (answerletters::namesAnotherLetter(support, questionText, vocabulary))
        return true;
    // Their comparisons compare as well: "X richest" where the question asks for the least
    // developed.
    static const QSet<QString> compared = answerwords::keys(
        {"HIGHER", "LOWER",   "RICHER",   "RICHEST",   "POORER", "POOREST", "FASTER", "FASTEST",
         "SLOWER", "SLOWEST", "WETTER",   "WETTEST",   "DRIER",  "DRIEST",  "HOTTER", "HOTTEST",
         "COLDER", "COLDEST", "STRONGER", "STRONGEST", "WEAKER", "WEAKEST"});
    return std::ranges::any_of(support, [&](const AnswerToken& token) {
        return token.isWord()
               && ((compared.contains(token.text) && !vocabulary.questionWords.contains(token.text))
                   || (answerextras::isComparing(token.text)
                       && !vocabulary.questionWords.contains(token.text))
                   || std::ranges::any_of(opposites, [&](const auto& pair) {
                          return pair.first == token.text
                                 && vocabulary.questionWords.contains(pair.second)
                                 && !vocabulary.questionWords.contains(pair.first);
                      }));
    });
}

/// Whether a word straight after the answer names a part of it, alone ("U-shaped valley floor",
/// "eye wall"), or goes on with the answer's words as a word for a part of anything does, whatever
/// follows it ("the middle bit with the strong winds").
bool namesAPart(const QString& word, bool alone)
{
    static const QSet<QString> parts =
        answerwords::keys({"FLOOR", "SIDE", "EDGE", "TOP", "BOTTOM", "BASE", "END", "MOUTH", "HEAD",
                           "WALL", "BED", "BANK", "FRONT", "BACK", "CENTRE", "MIDDLE"});
    static const QSet<QString> anyPart = answerwords::keys({"PART", "BIT", "SECTION", "PIECE"});
    return anyPart.contains(word) || (alone && parts.contains(word));
}

/// Whether the support ends with the works of a sort of thing, which it names another of: "gas
/// power stations".
bool namesWorksOfASort(const AnswerTokens& support)
{
    const qsizetype last = support.size() - 1;
    return last > 0 && support[last].isWord() && answerkinds::namesItsUse(support[last].text)
           && answerkinds::sortsOf(support[last - 1].text) != 0;
}

/// Whether the words before the space go on past the answer: they hold a word that begins a
/// phrase or compares, which no accepted answer holds ("cattle ranching for", "50 more").
bool goesPastTheAnswer(const AnswerTokens& answer, const QList<AnswerTokens>& accepted)
{
    return std::ranges::any_of(answer, [&](const AnswerToken& token) {
        return token.isWord()
               && (beginsAPhrase(token.text) || answerextras::isComparing(token.text))
               && std::ranges::none_of(
                   accepted, [&](const AnswerTokens& whole) { return whole.contains(token); });
    });
}

} // namespace

bool readsAsAList(QStringView after, const QList<AnswerTokens>& accepted,
                  const answerextras::Vocabulary& vocabulary)
{
    constexpr qsizetype most = 2;
    const AnswerTokens support = readAnswer(after.trimmed());
    if (support.isEmpty() || support.size() > most
        || !std::ranges::all_of(support, &AnswerToken::isWord))
        return false;
    // Two words are another of the answer's own sort, "ribbon lake corrie lake", where one may be
    // any second answer.
    const bool ofTheAnswersSort =
        support.size() == most && std::ranges::any_of(accepted, [&](const AnswerTokens& answer) {
            return answer.size() > 1 && answer.last().text == support.last().text;
        });
    if (support.size() == most && !ofTheAnswersSort)
        return false;
    // What the answer does or is like, or the sort of thing that it is, is no second answer:
    // "the eye sinking air", "greenhouse effect traps heat", "fossil fuels non-renewable", "an
    // aquifer porous rock", though not another of the answer's own sort ("ribbon lake corrie
    // lake"), nor a lone word in "-ing" beside an answer that is one ("leaching weathering").
    const QString& first = support.first().written;
    static const QString non = QStringLiteral("NON");
    const bool anotherDoing =
        support.size() == 1 && std::ranges::any_of(accepted, [](const AnswerTokens& answer) {
            return answer.size() == 1 && answer.first().written.endsWith(u"ING");
        });
    if ((first.endsWith(u"ING") && !anotherDoing) || first.startsWith(non)
        || (support.size() == most && first.endsWith(u'S'))
        || (answerkinds::sortsOf(support.last().text) != 0
            && std::ranges::none_of(accepted, [&](const AnswerTokens& answer) {
                   return answer.last().text == support.last().text;
               })))
        return false;
    QStringList words;
    for (const AnswerToken& token : support)
        words.append(token.text);
    const QSet<QString> kinds = answertermkinds::kindsOf(words.join(u' '));
    return kinds.isEmpty() || kinds.intersects(kindsOfTheAnswer(accepted, vocabulary));
}

bool maySupport(QStringView before, QStringView after, QStringView question,
                const QList<AnswerTokens>& accepted, const answerextras::Vocabulary& vocabulary)
{
    const QStringView answerText = before.trimmed();
    const QStringView supportText = after.trimmed();
    if (answerText.isEmpty() || supportText.isEmpty() || !answerText.back().isLetterOrNumber()
        || !(supportText.front().isLetterOrNumber() || supportText.front() == u'$'
             || supportText.front() == u'£'))
        return false;
    const AnswerTokens answer = answerunits::withUnits(readAnswer(answerText));
    const AnswerTokens support = readAnswer(supportText);
    if (answer.isEmpty() || support.isEmpty() || goesPastTheAnswer(answer, accepted))
        return false;
    const AnswerToken& next = support.first();
    const bool lettered = answer.size() == 1 && answer.first().isLetter();
    if ((next.isWord() && beginsAPhrase(next.text) && !(lettered && saysWhere(support)))
        || denies(support))
        return false;
    const AnswerTokens questionRead = readWords(question);
    if (!answer.last().isWord())
        return !goesOnWithTheValue(answerText, supportText, answer, questionRead)
               && !endsWithAnotherValue(support, questionRead);
    // A lettered answer may be named by what follows it, or placed: "Y composite", "P on the
    // outer bend".
    // A phrase that places it is weighed to its comma, after which a reason may compare: "P on
    // the outer bend, less friction".
    if (lettered) {
        const qsizetype comma = supportText.indexOf(u',');
        return !turnsTheLetter(
            saysWhere(support) && comma > 0 ? readAnswer(supportText.first(comma)) : support,
            questionRead, question, vocabulary);
    }
    // A noun of a part straight after the answer names a part of it or goes on with it, a noun
    // of a sort alone says what sort of thing it is, a noun of what a source is used in names one,
    // and a lone value that the question does not write is one claimed for it: "trench ridge",
    // "U-shaped valley floor", "coal gas power stations", "Indonesia second", "Raven Tarn 678".
    const bool lone = support.size() == 1;
    const bool value = next.kind == Kind::Number || answerwords::ordinalWord(next.text);
    const QStringList words = wordsOf(support);
    return !(next.isWord() && namesAPart(next.text, lone))
           && !(lone && next.isWord() && answerkinds::sortsOf(next.text) != 0)
           && !namesWorksOfASort(support)
           && !(lone && value && !readAnswer(question).contains(next))
           && !standsForTheNextWord(answer, next, accepted)
           && !makesALongerTerm(answer, support, accepted)
           && !namesWhatTheQuestionNames(words, question, vocabulary)
           && !isOnlyAnotherTerm(words, accepted, vocabulary)
           && !namesAnotherPlace(words, accepted, vocabulary)
           && !namesAnotherOfItsSort(answer, words, accepted, vocabulary);
}

} // namespace orv::answerrunon

#include "marking/typedanswer.h"

#include "marking/answeraccepted.h"
#include "marking/answercontradicts.h"
#include "marking/answercounts.h"
#include "marking/answerdenials.h"
#include "marking/answerdirections.h"
#include "marking/answerextras.h"
#include "marking/answerfacts.h"
#include "marking/answerimperial.h"
#include "marking/answerkinds.h"
#include "marking/answerlabels.h"
#include "marking/answerletterbeside.h"
#include "marking/answerletters.h"
#include "marking/answernumbers.h"
#include "marking/answerqualifiers.h"
#include "marking/answerrates.h"
#include "marking/answerreasons.h"
#include "marking/answerrivals.h"
#include "marking/answerrunon.h"
#include "marking/answersecondthings.h"
#include "marking/answerslips.h"
#include "marking/answertermkinds.h"
#include "marking/answerunits.h"
#include "marking/answerwords.h"
#include "marking/answerworking.h"

#include <QRegularExpression>

#include <algorithm>
#include <span>

namespace orv {
namespace {

using Tokens = std::span<const AnswerToken>;
using answeraccepted::Asked;
using answeraccepted::asked;
using answeraccepted::namesLetterOf;
using answerextras::Vocabulary;

/// What the tokens say, the words of a run taken together: "eye wall" says "EYEWALL", and so do
/// "age/sex" and "the burning of fossil fuels" say "AGESEX" and "BURNINGFOSSILFUEL". Other tokens
/// are marked by their kind, so that a number never reads as a word.
QStringList said(Tokens tokens)
{
    QStringList pieces;
    QString words;
    for (std::size_t at = 0; at < tokens.size(); ++at) {
        const AnswerToken& token = tokens[at];
        const bool between = !words.isEmpty() && at + 1 < tokens.size() && tokens[at + 1].isWord();
        if (between
            && (token.is(AnswerToken::Kind::Symbol, u"/")
                || token.is(AnswerToken::Kind::Word, u"OF")))
            continue;
        if (token.isWord()) {
            words += token.written;
            continue;
        }
        if (!words.isEmpty())
            pieces.append(answerwords::key(std::exchange(words, {})));
        pieces.append(QString::number(static_cast<int>(token.kind)) + token.text);
    }
    if (!words.isEmpty())
        pieces.append(answerwords::key(words));
    return pieces;
}

/// Whether the run says the accepted answer word for word, a word perhaps with a slip.
bool saysWithSlips(Tokens run, Tokens accepted)
{
    return run.size() == accepted.size()
           && std::ranges::equal(
               run, accepted, [](const AnswerToken& typed, const AnswerToken& wanted) {
                   return typed.kind == wanted.kind
                          && (typed.text == wanted.text || answerslips::isSlipOf(typed, wanted));
               });
}

/// How many tokens before each place of the typed answer, and after the last, may not stand
/// beside an answer.
std::vector<std::size_t> refusedCounts(Tokens typed, const Vocabulary& vocabulary)
{
    std::vector<std::size_t> counts(typed.size() + 1, 0);
    for (std::size_t at = 0; at < typed.size(); ++at)
        counts[at + 1] = counts[at] + (answerextras::isAllowedExtra(typed, at, vocabulary) ? 0 : 1);
    return counts;
}

/// What a word just before an accepted answer may do: nothing, where it follows a comma that
/// lists answers or the answer's words are turned round; say only the answer's shape or where it
/// is, where another accepted answer puts its own word there ("recurved spit" beside "Hooked
/// spit"); or qualify it.
enum class Before { Nothing, ShapeOrPlace, Qualifies };

/// Where the nouns straight after the end of a run that say what sort of thing it is end, of
/// those that could not stand beside it otherwise: after "ridge" in "an arete ridge", and after
/// "stations" in "coal-fired power stations", where a noun of the sort, which may stand there
/// anyway, leads to one that says it.
std::size_t sortNounsEnd(Tokens typed, const std::vector<std::size_t>& refusedBefore,
                         std::size_t end, const Vocabulary& vocabulary)
{
    const auto says = [&](std::size_t at) {
        return at < typed.size() && refusedBefore[at + 1] > refusedBefore[at]
               && answerextras::saysItsSort(typed[at], vocabulary);
    };
    const auto leadsToSort = [&](std::size_t at) {
        return at + 1 < typed.size() && typed[at].isWord()
               && !vocabulary.labels.contains(typed[at].text)
               && (answerkinds::sortsOf(typed[at].text) & vocabulary.sorts) != 0 && says(at + 1);
    };
    std::size_t after = end;
    while (says(after) || leadsToSort(after))
        ++after;
    return after;
}

/// How many tokens just before a run that starts at `first` would qualify it, all of them tokens
/// that could not stand beside it otherwise: none, a word that `qualifier` lets stand there, or
/// two that may say how it was formed ("wave-cut"). One more than the tokens before it that may
/// not stand beside it where they cannot.
template <typename Qualifier>
std::size_t qualifyingBefore(const std::vector<std::size_t>& refusedBefore, std::size_t first,
                             const Qualifier& qualifier)
{
    const std::size_t refused = refusedBefore[first];
    const bool one = refused == 1 && refusedBefore[first - 1] == 0 && qualifier(first - 1);
    const bool two =
        refused == 2 && first >= 2 && refusedBefore[first - 2] == 0 && qualifier(first - 2, true);
    return refused == 0 || one || two ? refused : refused + 1;
}

/// Whether what follows a run that ends at `end` may stand after it: nouns that say what sort of
/// thing it is ("an arete ridge"), and then words that may stand beside it, perhaps before a
/// qualifying phrase ("aquifer rock like chalk").
bool mayFollow(Tokens typed, const std::vector<std::size_t>& refusedBefore,
               const std::vector<bool>& phrases, std::size_t end, const Vocabulary& vocabulary)
{
    const std::size_t after = sortNounsEnd(typed, refusedBefore, end, vocabulary);
    std::size_t phrase = after;
    while (!phrases[phrase] && phrase < typed.size()
           && refusedBefore[phrase + 1] == refusedBefore[phrase])
        ++phrase;
    return refusedBefore[after] == refusedBefore.back() || phrases[phrase];
}

/// Whether the run says the accepted answer, in its words or with a slip.
bool saysRun(Tokens run, Tokens accepted, const QStringList& wanted)
{
    return said(run) == wanted || saysWithSlips(run, accepted)
           || answerslips::isJoinedSlipOf(run, accepted)
           || answerslips::isShortWordSlipOf(run, accepted);
}

/// Whether the typed answer holds the accepted one whole, and only allowed words besides: words
/// that the question lets it add, a word just before it that qualifies it as `before` lets it,
/// and a qualifying phrase after it.
bool holds(Tokens typed, const std::vector<std::size_t>& refusedBefore, Tokens accepted,
           const Vocabulary& vocabulary, Before before)
{
    const QStringList wanted = said(accepted);
    const std::size_t refused = refusedBefore.back();
    const bool mayBeQualified = before != Before::Nothing && !accepted.empty()
                                && accepted.front().isWord() && !accepted.front().isLetter();
    // A compound that says how the answer was formed says no other sort of it.
    const auto qualifier = [&](std::size_t at, bool compound = false) {
        return mayBeQualified
               && (before == Before::Qualifies || compound
                   || answerkinds::isShapeOrPlace(typed[at].text));
    };
    // A run that says the answer has no more tokens than the answer has letters, which keeps a
    // long paste quick to mark.
    const std::size_t longestRun = std::max<std::size_t>(
        accepted.size(), static_cast<std::size_t>(wanted.join(QString()).size()));
    const std::vector<bool> phrases =
        refused == 0 ? std::vector<bool>(typed.size() + 1, true)
                     : answerqualifiers::qualifyingPhrases(typed, accepted, vocabulary);
    // The run starts before the first token that may not stand beside it, or just after it
    // where that token qualifies it.
    for (std::size_t first = 0; first < typed.size() && refusedBefore[first] <= 2; ++first) {
        const std::size_t leading = qualifyingBefore(refusedBefore, first, qualifier);
        if (leading > refusedBefore[first])
            continue;
        const std::size_t lastEnd = std::min(typed.size(), first + longestRun);
        for (std::size_t end = first + 1; end <= lastEnd; ++end) {
            if (!mayFollow(typed, refusedBefore, phrases, end, vocabulary)
                || !saysRun(typed.subspan(first, end - first), accepted, wanted))
                continue;
            const bool qualified =
                leading == 0
                || (leading == 1
                    && answerqualifiers::qualifiesAnswer(typed, first - 1, end, vocabulary))
                || (leading == 2
                    && answerqualifiers::qualifiesAsCompound(typed, first - 2, end, vocabulary));
            if (qualified
                && !answerextras::namesAnotherAnswer(typed, first, end, accepted, vocabulary.kinds))
                return true;
        }
    }
    return false;
}

/// Whether no other accepted answer holds this one with a word of its own before it: beside
/// "Tropical rainforest", "temperate rainforest" names another biome, and beside "Natural
/// greenhouse effect", "enhanced greenhouse" another effect.
bool isQualifiable(const AnswerTokens& answer, const QList<AnswerTokens>& answers)
{
    return std::ranges::none_of(answers, [&](const AnswerTokens& other) {
        for (auto at = other.begin() + 1; other.end() - at >= answer.size(); ++at) {
            if (std::equal(answer.begin(), answer.end(), at))
                return true;
        }
        return false;
    });
}

/// What a word just before the answer may do, where a comma lists answers or not.
Before beforeOf(const AnswerTokens& answer, const QList<AnswerTokens>& answers, bool listed)
{
    if (listed)
        return Before::Nothing;
    return isQualifiable(answer, answers) ? Before::Qualifies : Before::ShapeOrPlace;
}

/// The typed words with a verb written in place of its form in "-ing" that an accepted answer
/// uses, or in "-ing" after what does it, in place of its noun in "-ion": "leach" for
/// "leaching", "cattle ranches" for "cattle ranching", "the water expanding" for "the expansion of
/// the water". A word that an accepted
/// answer uses as it is stays ("drift" beside "longshore drifting" and "longshore drift"), and so
/// does a word that the word lists hold near one of its words, which has another meaning
/// ("photosynthesise" beside "photosynthesis").
AnswerTokens withAnswerForms(AnswerTokens typed, const QList<AnswerTokens>& read)
{
    const auto answerWord = [&](const AnswerToken& token) {
        return std::ranges::any_of(read, [&](const AnswerTokens& answer) {
            return answer.contains(token)
                   || std::ranges::any_of(answer, [&](const AnswerToken& word) {
                          return answerslips::isNearWordOf(token, word);
                      });
        });
    };
    for (qsizetype at = 0; at < typed.size(); ++at) {
        AnswerToken& token = typed[at];
        if (!token.isWord() || token.isLetter() || answerWord(token))
            continue;
        const QStringList forms = answerwords::formsOf(token.text);
        // A word before a verb in "-ing" may say what does it, as a noun in "-ion" has it after
        // "of": "the water expanding" is the expansion of the water.
        const bool doer = at > 0 && typed[at - 1].isWord() && !typed[at - 1].isLetter()
                          && !answerextras::isNeutral(typed[at - 1].text);
        for (const AnswerTokens& answer : read) {
            const auto form = std::ranges::find_if(answer, [&](const AnswerToken& word) {
                return word.isWord()
                       && ((word.text.endsWith(u"ING") && forms.contains(word.text))
                           || (doer && answerwords::isVerbOfNoun(token.text, word.text)));
            });
            if (form == answer.end())
                continue;
            const bool noun = !form->text.endsWith(u"ING");
            token = *form;
            if (noun) {
                const AnswerToken subject = typed[at - 1];
                typed[at - 1] = typed[at];
                typed[at] = {AnswerToken::Kind::Word, QStringLiteral("OF")};
                typed.insert(at + 1, subject);
            }
            break;
        }
    }
    return typed;
}

/// The readings of a typed answer that names a cause as what the land was cleared for, as
/// "clearing land for cattle ranches" names cattle ranching; none where it does not.
QList<AnswerTokens> purposeReadings(const AnswerTokens& written, const QList<AnswerTokens>& read)
{
    const AnswerTokens purpose = answerqualifiers::afterPurpose(written);
    if (purpose.isEmpty())
        return {};
    QList<AnswerTokens> readings{withNumberWords(purpose)};
    if (const AnswerTokens forms = withAnswerForms(purpose, read); forms != purpose)
        readings.append(withNumberWords(forms));
    return readings;
}

/// The readings with a value in miles that is an answer's in kilometres, converted, put as the
/// answer writes it: "about 87 mph" is 140 km/h.
void addMetricReadings(QList<AnswerTokens>& readings, const QList<AnswerTokens>& answers)
{
    const qsizetype count = readings.size();
    for (const AnswerTokens& answer : answers) {
        for (qsizetype at = 0; at < count; ++at) {
            if (AnswerTokens metric = answerimperial::withMetricValues(readings[at], answer);
                metric != readings[at])
                readings.append(std::move(metric));
        }
    }
}

/// The readings of a typed answer with what the answer box refused put back, where the accepted
/// answers show it: "2029" for "20-29" without its "–", and "20 000 000 m" beside "20 km²"
/// without its "²".
QList<AnswerTokens> boxReadings(const AnswerTokens& written, const QList<AnswerTokens>& read)
{
    QList<AnswerTokens> readings;
    for (const AnswerTokens& restored : {answerworking::withRangesRestored(written, read),
                                         answerunits::withPowersRestored(written, read)}) {
        if (restored != written)
            readings.append(withNumberWords(restored));
    }
    return readings;
}

/// Whether the typed answer lists answers. A word before the answer qualifies it only where nothing
/// parts them: "Caldera, crater" lists two answers. A comma after a first word, before another word
/// and the answer, parts two words that may stand before it, and lists nothing: "a long, thin
/// ribbon lake". A word of a term of the subject, or a choice of the question, before the comma is
/// an answer of its own ("ridge, ocean trench"), and so is a word before an answer that follows the
/// comma at once, which then parts nothing: "old, young population".
bool listsAnswers(QStringView typed, const QList<AnswerTokens>& read, const Vocabulary& vocabulary)
{
    static const QRegularExpression qualifiers(
        R"(^\s*(?:(?:a|an|the)\s+)?([a-z]+),\s+(?!(?:a|an|the)\b)([a-z]+)\s+[a-z])",
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch parting = qualifiers.match(typed);
    const QString parted = parting.hasMatch() ? answerwords::key(parting.captured(1)) : QString();
    const bool parts =
        typed.count(u',') == 1 && parting.hasMatch() && !answerextras::isWordOfATerm(parted)
        && !vocabulary.choices.contains(parted)
        && std::ranges::none_of(read, [&parting](const AnswerTokens& answer) {
               return !answer.isEmpty()
                      && answer.first().text == answerwords::key(parting.captured(2));
           });
    return typed.contains(u';') || (typed.contains(u',') && !parts);
}

/// Whether the typed answer says one of the accepted ones, and nothing besides that the question
/// does not let it add.
bool says(QStringView typed, const Asked& asked, const QString& question)
{
    const QList<AnswerTokens>& read = asked.read;
    const QList<AnswerTokens>& turned = asked.turned;
    const Vocabulary& vocabulary = asked.vocabulary;
    const AnswerTokens written = readWords(typed);
    if (written.isEmpty())
        return false;
    // A slip in a word of a number or a unit is mended, unless the word is an answer's with a
    // slip: "trree" is "tree" rather than "three".
    QList<AnswerTokens> typedReadings{withNumberWords(written)};
    // A number word that the question writes is its word: "Indonesia first".
    if (typedReadings.first() != written)
        typedReadings.append(written);
    if (const AnswerTokens forms = withAnswerForms(written, read); forms != written)
        typedReadings.append(withNumberWords(forms));
    if (const AnswerTokens mended = answerslips::mended(written); mended != written)
        typedReadings.append(withNumberWords(mended));
    if (const AnswerTokens numbered = withoutNumberWords(written); numbered != written)
        typedReadings.append(numbered);
    typedReadings += boxReadings(written, read);
    typedReadings += purposeReadings(written, read);
    // "Deaths per 1000 people per year" is the death rate.
    if (const AnswerTokens rates = answerrates::withRatesNamed(typedReadings.first());
        rates != typedReadings.first())
        typedReadings.append(rates);
    const AnswerTokens questionWords = readWords(question);
    if (const AnswerTokens roman = withRomanNumerals(typedReadings.first(), questionWords);
        roman != typedReadings.first())
        typedReadings.append(roman);
    const int zerosAsked = answerunits::zerosAskedFor(questionWords);
    const QSet<QString> inMultiples = answerunits::unitsInMultiples(questionWords);
    // "60 Ml/day" is megalitres where the question or its answers speak of millions of litres.
    const bool megalitres = answerunits::writesMegalitres(typed)
                            && (answerunits::speaksOfMegalitres(questionWords)
                                || std::ranges::any_of(read, &answerunits::speaksOfMegalitres));
    // Units as written first, and then in one unit of each kind: "2 km" is "2000 m".
    for (const bool inBaseUnits : {false, true}) {
        QList<AnswerTokens> readings;
        for (const AnswerTokens& words : typedReadings) {
            const answerunits::Reading reading{.inBaseUnits = inBaseUnits,
                                               .mlIsMegalitre = megalitres,
                                               .inMultiples = inMultiples,
                                               .multipleZeros = zerosAsked};
            readings.append(answerunits::withUnits(words, reading));
            if (answerunits::hasLoneM(words)) {
                answerunits::Reading million = reading;
                million.mIsMillion = true;
                readings.append(answerunits::withUnits(words, million));
            }
        }
        // "How many thousand?" is answered by "400" and by "400,000" alike.
        QList<AnswerTokens> answers;
        for (const AnswerTokens& tokens : read) {
            answers.append(answerunits::withUnits(tokens, {.inBaseUnits = inBaseUnits}));
            if (zerosAsked > 0)
                answers.append(answerunits::withUnits(
                    tokens, {.zerosUnsaid = zerosAsked, .inBaseUnits = inBaseUnits}));
        }
        addMetricReadings(readings, answers);
        const bool listed = listsAnswers(typed, read, vocabulary);
        const bool held = std::ranges::any_of(readings, [&](const AnswerTokens& reading) {
            const std::vector<std::size_t> refused = refusedCounts(reading, vocabulary);
            return std::ranges::any_of(answers,
                                       [&](const AnswerTokens& answer) {
                                           return holds(reading, refused, answer, vocabulary,
                                                        beforeOf(answer, answers, listed));
                                       })
                   || std::ranges::any_of(turned, [&](const AnswerTokens& answer) {
                          // Words turned round are read without slips.
                          return std::ranges::all_of(
                                     answer,
                                     [&](const AnswerToken& word) {
                                         return std::ranges::any_of(
                                             reading, [&](const AnswerToken& token) {
                                                 return token.is(word.kind, word.text);
                                             });
                                     })
                                 && holds(reading, refused, answer, vocabulary, Before::Nothing);
                      });
        });
        if (held)
            return true;
    }
    return false;
}

/// The words of the tokens as they were written.
QString joined(const AnswerTokens& tokens)
{
    QStringList words;
    for (const AnswerToken& token : tokens)
        words.append(token.written);
    return words.join(u' ');
}

/// Whether a journey from one compass point to another says the accepted answer: "north to
/// south" comes from the north and goes south. It is read as where it comes from where the
/// question asks from which direction, and otherwise as where it goes: "north-east to south-west"
/// is no stream that flows north-east. Nothing where the answer is no such journey.
std::optional<bool> saysJourney(QStringView typed, const Asked& asked, const QString& question)
{
    const Vocabulary& vocabulary = asked.vocabulary;
    const auto end = answerdirections::endOfJourney(readAnswer(typed), vocabulary.asksFrom);
    if (!end)
        return std::nullopt;
    return says(joined(*end), asked, question);
}

/// Whether the typed answer is an accepted one of words with the compass direction that it goes
/// or faces after it, which says where and is no second answer, where the question asks for no
/// direction, writes none and no accepted answer is one: "longshore drift eastwards". The
/// direction is the one that another question of the record asks for, which the picture shows;
/// any other contradicts it ("longshore drift, west"), and where none asks, nothing shows which.
bool saysWithDirection(QStringView typed, const Asked& asking, const QString& question,
                       const QList<OtherQuestion>& others)
{
    static const QSet<QString> asksWay = answerwords::keys({"DIRECTION", "COMPASS", "WAY"});
    const auto compass = [](const AnswerToken& token) {
        return token.isWord() && answerdirections::isCompassWord(token.text);
    };
    const AnswerTokens questionRead = readWords(question);
    const bool asksDirection =
        asking.vocabulary.asksFrom || asking.vocabulary.asksTowards
        || std::ranges::any_of(questionRead,
                               [&](const AnswerToken& token) {
                                   return compass(token) || asksWay.contains(token.text);
                               })
        || std::ranges::any_of(asking.read, [&](const AnswerTokens& answer) {
               return std::ranges::any_of(answer, compass)
                      || !std::ranges::all_of(answer, &AnswerToken::isWord)
                      || (answer.size() == 1 && answer.first().isLetter());
           });
    if (asksDirection)
        return false;
    const std::optional<qsizetype> direction = answerdirections::directionAtTheEnd(typed);
    if (!direction)
        return false;
    const QStringView way = typed.sliced(*direction).trimmed();
    const bool shown = std::ranges::any_of(others, [&](const OtherQuestion& other) {
        return std::ranges::any_of(other.accepted,
                                   [&](const QString& answer) {
                                       return std::ranges::any_of(readAnswer(answer), compass);
                                   })
               && isRightTypedAnswer(way, other.accepted, other.question);
    });
    QStringView answer = typed.first(*direction).trimmed();
    if (answer.endsWith(u','))
        answer.chop(1);
    return shown && says(answer, asking, question);
}

/// What the record's other questions bring to what may stand beside an answer: the labels that
/// their answers name, which would be a second answer, and the words that a question naming the
/// answer's own letter says of it, which describe it.
struct Beside
{
    AnswerTokens labels;
    Vocabulary vocabulary;
};

Beside besideOf(const Vocabulary& vocabulary, const QStringList& accepted,
                const QList<OtherQuestion>& others)
{
    Beside beside{{}, vocabulary};
    for (const OtherQuestion& other : others) {
        // The answer to a question of another kind is no second answer: "spit (longshore
        // drift)", where another question asks for the process.
        if (answerextras::asksAnotherKind(vocabulary,
                                          asked(other.question, other.accepted).vocabulary))
            continue;
        // What another question says the lettered answer is may stand beside it, as words of
        // its question do: "Y (composite)".
        const bool own = namesLetterOf(other.question, accepted);
        for (const QString& answer : other.accepted) {
            for (const AnswerToken& token : answerunits::withUnits(readAnswer(answer))) {
                if (!own)
                    beside.labels.append(token);
                else if (token.isWord())
                    beside.vocabulary.words.insert(token.text);
            }
        }
    }
    return beside;
}

/// A question as an answer's working and support are weighed against it.
struct Weighed
{
    const Asked& asked;
    const QString& question;
    /// The thousands or millions that the question asks in.
    int zerosAsked;
};

/// Whether the typed answer gives readings and then the value that they give, as "317 to 414,
/// 97 ppm" or "50 to 30, so 20,000 fewer".
bool givesValueAfterWorking(QStringView typed, const QList<answerreasons::Split>& splits,
                            const Weighed& weighed)
{
    return std::ranges::any_of(splits, [&](const answerreasons::Split& split) {
        const QStringView working = typed.first(std::max<qsizetype>(split.answerEnd, 0));
        const QStringView result = typed.sliced(split.supportStart);
        return answerworking::arrivesAt(working, readAnswer(result),
                                        {.zerosUnsaid = weighed.zerosAsked})
               && answerreasons::isWorking(readAnswer(working))
               && says(result, weighed.asked, weighed.question);
    });
}

/// Whether the typed answer is a value and the working that arrives at it, with nothing between
/// them but a space, either way round: "15 70-55", "23 40 down to 17", "746 - 140  606 m", or
/// nothing at all after the working: "40-1723", or a word that states the result: "200 and 200
/// is 400". The answer box takes no brackets and no "=", so the working runs on straight after
/// the value or before it. The working joins its numbers by signs or "to", or by commas and
/// "and" before such a word, so that "10 20" and "10, 20 and 30" stay values apart.
bool givesWorkingUnbracketed(QStringView typed, const Weighed& weighed)
{
    const auto isWorkingFor = [&](QStringView working, QStringView value) {
        return answerreasons::isWorking(readAnswer(working))
               && says(value, weighed.asked, weighed.question);
    };
    for (const qsizetype start : answerworking::runOnValueStarts(typed, weighed.asked.read)) {
        if (isWorkingFor(typed.first(start), typed.sliced(start)))
            return true;
    }
    // "200 and 200 is 400": the numbers listed before a word that states their sum add up.
    for (const auto& [start, end] : answerworking::resultWordsIn(typed)) {
        const QStringView working = typed.first(start);
        const QStringView value = typed.sliced(end);
        if (answerworking::arrivesAt(working, readAnswer(value),
                                     {.zerosUnsaid = weighed.zerosAsked, .listed = true})
            && isWorkingFor(working, value))
            return true;
    }
    for (qsizetype at = 1; at + 1 < typed.size(); ++at) {
        if (!typed[at].isSpace() || typed[at - 1].isSpace())
            continue;
        const QStringView before = typed.first(at).trimmed();
        const QStringView after = typed.sliced(at + 1).trimmed();
        if (after.isEmpty() || (!after.front().isDigit() && !before.back().isDigit()))
            continue;
        for (const auto& [value, working] : {std::pair{before, after}, {after, before}}) {
            if (answerworking::arrivesAt(working, readAnswer(value),
                                         {.zerosUnsaid = weighed.zerosAsked})
                && isWorkingFor(working, value))
                return true;
        }
    }
    return false;
}

/// Whether the support after a right answer shows how it was found or says it again: working
/// that arrives at it ("15 (70 - 55)"), another accepted answer in its words or its measure ("The
/// centre, the eye", "1800 kJ, 90%"), or a grid reference's easting and northing spelled out.
bool showsTheAnswer(QStringView answer, QStringView support, const AnswerTokens& supportRead,
                    const Weighed& weighed)
{
    // "45 per cent, 40 gas and 5 coal": the parts listed add up to it.
    for (const bool listed : {false, true}) {
        if (answerworking::arrivesAt(support, readAnswer(answer),
                                     {.zerosUnsaid = weighed.zerosAsked, .listed = listed})
            && answerreasons::isWorking(supportRead))
            return true;
    }
    if (says(support, weighed.asked, weighed.question))
        return true;
    return weighed.asked.vocabulary.questionWords.contains(QStringLiteral("GRID"))
           && answerworking::spellsGridReference(readWords(support), readAnswer(answer));
}

/// How the support is weighed: as after its mark, or as telling when or where, whatever its
/// unit, where it only repeats the question's own numbers ("100 (day 8)") or gives a value that
/// is no range beside a range such as "20-29" ("20-29, about 525 thousand").
answerreasons::Split::Mark markOf(const answerreasons::Split& split,
                                  const AnswerTokens& supportRead, const Weighed& weighed)
{
    return answerworking::isValueBesideRange(supportRead, weighed.asked.read)
                   || answerworking::repeatsQuestion(supportRead, readAnswer(weighed.question),
                                                     weighed.asked.read)
               ? answerreasons::Split::Mark::Tells
               : split.mark;
}

/// Whether a value straight before or after the answer is one that the picture shows for it
/// ("Secondary 50%"), or a label beside a value that is the answer is one that the picture shows
/// with that value ("678 metres, Ling Fell").
bool isShownBeside(QStringView typed, const Asked& asking, const QString& question,
                   const QList<PictureFact>& facts, const std::optional<answerfacts::Shown>& shown)
{
    // "Y (+2)" shows no natural decrease, whatever the picture shows.
    const bool againstTheSign = answerrivals::signBelies(typed, readWords(question));
    for (const auto& [value, rest] : answerfacts::valuesBeside(typed)) {
        if (shown && !againstTheSign && answerfacts::isShown(value, *shown)
            && says(joined(rest), asking, question))
            return true;
        if (answerfacts::labelShows(facts, rest, value) && says(joined(value), asking, question))
            return true;
    }
    return false;
}

/// What stands beside a typed answer that holds more than an accepted one: its accepted answers
/// with their units, what the record's other questions bring, and what its picture shows.
struct Support
{
    QList<AnswerTokens> answers;
    Beside beside;
    std::optional<answerfacts::Shown> shown;
    QList<PictureFact> facts;
    /// The second answers that the support may not offer, and the words that are the answer's own.
    QSet<QString> rivals;
    QSet<QString> own;
    AnswerTokens question;
    /// The words of the question and the answers, and the kinds of thing that the question asks
    /// for and its answers are, which a second thing named beside a named answer is weighed by.
    QSet<QString> said;
    QSet<QString> kinds;
    /// The question as it is written, with what it asks, which a letter beside a named answer is
    /// weighed against.
    QString questionText;
    const Vocabulary* vocabulary = nullptr;
};

/// Whether the support offers a second answer, or beside a named answer names a second thing
/// ("shield, cinder cone") or puts it at a letter that the question does not name ("canopy - D"),
/// or gives a sign against the change that the question names. Beside an
/// answer that is a value, the words of the support say what it counts or why:
/// "Stage 1, high birth and death rates", "3 - Millgate, Eastfield and Docks".
bool offersAnother(QStringView answer, QStringView support, const AnswerTokens& supportRead,
                   const Support& with)
{
    const auto value = [answer] {
        return std::ranges::any_of(readAnswer(answer), [](const AnswerToken& token) {
            return token.kind == AnswerToken::Kind::Number;
        });
    };
    const AnswerTokens answerRead = readAnswer(answer);
    const bool named = !with.said.isEmpty() && !value()
                       && !(answerRead.size() == 1 && answerRead.first().isLetter());
    return (!with.rivals.isEmpty() && !value()
            && answerrivals::offersAnother(supportRead, with.rivals, with.own))
           || (named
               && (answersecondthings::namesASecondThing(
                       supportRead,
                       {.accepted = with.answers, .own = with.said, .kinds = with.kinds})
                   || answerletterbeside::placesItAtAnotherLetter(supportRead, with.questionText,
                                                                  *with.vocabulary)))
           || answerrivals::signBelies(support, with.question);
}

/// The second answers of the kind that the accepted ones are: the question's other choices, the
/// record's other answers and the picture's other labels of the kind; and the words of the
/// accepted answers and the question, which are none.
void addRivals(Support& with, const Asked& asking, const QString& question,
               const QList<PictureFact>& facts)
{
    with.question = readWords(question);
    const bool words = std::ranges::any_of(asking.read, [](const AnswerTokens& answer) {
        return std::ranges::all_of(answer, &AnswerToken::isWord);
    });
    if (!words)
        return;
    with.rivals = asking.vocabulary.choices + answerrivals::labelsOfTheKind(facts, asking.read);
    for (const AnswerToken& token : with.beside.labels) {
        if (token.isWord() && token.text.size() > 2)
            with.rivals.insert(token.text);
    }
    with.own = asking.vocabulary.words;
    for (const AnswerTokens& answer : asking.read) {
        for (const AnswerToken& token : answer)
            with.own.insert(token.text);
    }
    with.rivals -= with.own;
    with.said = with.own + asking.vocabulary.questionWords;
    with.questionText = question;
    with.vocabulary = &asking.vocabulary;
    with.kinds = asking.vocabulary.kinds + answertermkinds::kindsAskedBy(asking.vocabulary);
    // And the kind whose noun ends a compound of one asked for: "margin" in "plate margin".
    for (qsizetype at = 1; at < with.question.size(); ++at) {
        if (with.kinds.contains(with.question[at - 1].text)
            && answertermkinds::kindNouns().contains(with.question[at].text))
            with.kinds.insert(with.question[at].text);
    }
    for (const AnswerTokens& answer : asking.read) {
        QStringList term;
        for (const AnswerToken& token : answer)
            term.append(token.text);
        with.kinds += answertermkinds::kindsOf(term.join(u' '));
    }
}

/// Whether the support beside an answer says what the picture does not: a value that it does not
/// show for the answer, a label that shows no such value, or a member of a count that the
/// question's bound leaves out.
bool beliesThePicture(QStringView answer, QStringView support, const QString& question,
                      const Support& with)
{
    const AnswerTokens answerRead = readAnswer(answer);
    const AnswerTokens supportRead = readAnswer(support);
    return (with.shown && answerfacts::belies(support, *with.shown))
           || answerfacts::mislabels(with.facts, answerRead, supportRead)
           || answercounts::namesAnother(with.facts, question, answerRead, supportRead);
}

/// Whether the typed answer is an accepted one with a reason, a value or working beside it.
bool saysWithSupport(QStringView typed, const QList<answerreasons::Split>& splits,
                     const Weighed& weighed, const Support& with)
{
    const auto& [labels, beside] = with.beside;
    for (const answerreasons::Split& split : splits) {
        // "200 - 150 = 50": the working, and then the answer.
        if (split.answerEnd < 0)
            return says(typed.sliced(split.supportStart + 1), weighed.asked, weighed.question)
                   && answerreasons::isWorking(readAnswer(typed.first(split.supportStart)));
        // "Stage 3, birth rate falls fast": the answer, and then what supports it. Where what
        // comes before a mark says no answer, neither does what comes before a later one, since
        // the answer holds no mark.
        const QStringView answer = typed.first(split.answerEnd);
        const QStringView support = typed.sliced(split.supportStart);
        if (!says(answer, weighed.asked, weighed.question))
            return false;
        if (beliesThePicture(answer, support, weighed.question, with))
            return false;
        const AnswerTokens answerRead = readAnswer(answer);
        if (answerRead.size() == 1 && answerRead.first().isLetter()
            && answerletters::namesAnotherLetter(readAnswer(support), weighed.question,
                                                 weighed.asked.vocabulary))
            return false;
        if (answerworking::missesTheValue(support, answerRead, readAnswer(weighed.question),
                                          {.zerosUnsaid = weighed.zerosAsked}))
            return false;
        if (answerworking::belies(support, weighed.question))
            continue;
        const AnswerTokens supportRead = readAnswer(support);
        if (offersAnother(answer, support, supportRead, with))
            return false;
        if (showsTheAnswer(answer, support, supportRead, weighed)
            || answerfacts::readsTheDifference(with.facts, readAnswer(answer), supportRead,
                                               readWords(weighed.question))
            || answerreasons::isOnlySupport(answerunits::withUnits(supportRead), with.answers,
                                            beside, labels, markOf(split, supportRead, weighed)))
            return true;
    }
    return false;
}

/// Whether the typed answer is an accepted one and then a statement of what it is or does: "A
/// is leaf fall", "condensation releases latent heat".
bool saysAsStatement(QStringView typed, const Weighed& weighed, const Support& with)
{
    const auto& [labels, beside] = with.beside;
    for (const answerreasons::Split& split :
         answerreasons::statementsOf(typed, weighed.asked.vocabulary)) {
        if (!says(typed.first(split.answerEnd), weighed.asked, weighed.question))
            continue;
        const AnswerTokens support = readAnswer(typed.sliced(split.supportStart));
        return answerreasons::isStatement(support)
               && !answerreasons::callsItAnotherTerm(readAnswer(typed.sliced(split.answerEnd)),
                                                     weighed.asked.read, weighed.asked.vocabulary)
               && !offersAnother(typed.first(split.answerEnd), typed.sliced(split.supportStart),
                                 support, with)
               && answerreasons::isOnlySupport(answerunits::withUnits(support), with.answers,
                                               beside, labels, split.mark);
    }
    return false;
}

/// Whether support run on after an answer lists a second answer after a comma of its own ("Mar
/// 300, Apr"), or gives a value that the picture does not show for the answer, whatever the
/// comparison that bounds it ("Westby 12% or more" where the map shades Westby 0 to 3%).
bool listsAnother(QStringView support, const Support& with)
{
    const QList<QStringView> pieces = support.split(u',');
    if (std::ranges::any_of(pieces.begin() + 1, pieces.end(), [&](QStringView piece) {
            return answerrivals::offersAnother(readAnswer(piece), with.rivals, with.own);
        }))
        return true;
    if (!with.shown)
        return false;
    QStringList values;
    for (const QStringView word : support.split(u' ', Qt::SkipEmptyParts)) {
        const AnswerTokens read = readWords(word);
        const bool compares = read.size() == 1 && read.first().isWord()
                              && (answerextras::isComparing(read.first().text)
                                  || read.first().text == u"OR" || read.first().text == u"THAN");
        if (!compares)
            values.append(word.toString());
    }
    return answerfacts::belies(values.join(u' '), *with.shown);
}

/// Whether words run on after a lettered answer place it at one of the rivals, which names it as
/// that: "D in the emergents", "P on the slip-off slope".
bool placesItAtARival(QStringView answer, const AnswerTokens& support, const Support& with)
{
    const AnswerTokens answerRead = readAnswer(answer);
    return answerRead.size() == 1 && answerRead.first().isLetter()
           && answerrunon::saysWhere(support)
           && std::ranges::any_of(support, [&](const AnswerToken& token) {
                  return token.isWord() && with.rivals.contains(token.text);
              });
}

/// Whether the typed answer is an accepted one with support run straight on after it, with only a
/// space between, as the answer box leaves what would have stood in brackets: "oak tree makes its
/// own food", "Y composite". The answer is a few words at most, the longest accepted answer's
/// with an article and a qualifying word or two, so a long paste is weighed at a few spaces only.
bool saysWithRunOnSupport(QStringView typed, const QList<answerreasons::Split>& splits,
                          const QStringList& accepted, const Weighed& weighed, const Support& with)
{
    constexpr qsizetype besideAnswer = 3;
    qsizetype longest = 0;
    for (const QString& answer : accepted)
        longest = std::max(longest, readWords(answer).size());
    // Before the first mark or verb of a statement, whose own reading weighs what follows it.
    qsizetype marked = typed.size();
    for (const answerreasons::Split& split : splits)
        marked = std::min(marked, std::max<qsizetype>(split.answerEnd, 0));
    for (const answerreasons::Split& split :
         answerreasons::statementsOf(typed, weighed.asked.vocabulary))
        marked = std::min(marked, split.answerEnd - 1);
    qsizetype words = 0;
    for (qsizetype at = typed.indexOf(u' ');
         at > 0 && at < marked && ++words <= longest + besideAnswer;
         at = typed.indexOf(u' ', at + 1)) {
        const QStringView support = typed.sliced(at + 1);
        if (answerrunon::maySupport(typed.first(at), support, weighed.question, weighed.asked.read,
                                    weighed.asked.vocabulary)
            && !listsAnother(support, with)
            && !placesItAtARival(typed.first(at), readAnswer(support), with)
            && saysWithSupport(
                typed,
                {answerreasons::Split{
                    at, at + 1,
                    answerrunon::readsAsAList(support, weighed.asked.read, weighed.asked.vocabulary)
                        ? answerreasons::Split::Mark::Lists
                        : answerreasons::Split::Mark::Explains}},
                weighed, with))
            return true;
    }
    return false;
}

/// Whether the typed answer, as it is written, says an accepted one with what stands beside it:
/// a journey between compass points, a value that the picture shows, working, support or a
/// statement of what it is.
bool saysBeside(QStringView typed, const Asked& asking, const QStringList& accepted,
                const QString& question, const QList<OtherQuestion>& others,
                const QList<PictureFact>& facts)
{
    if (const std::optional<bool> journey = saysJourney(typed, asking, question))
        return *journey;
    if (saysWithDirection(typed, asking, question, others))
        return true;
    Support with{.beside = besideOf(asking.vocabulary, accepted, others),
                 .shown = facts.isEmpty() ? std::nullopt
                                          : answerfacts::shownFor(facts, asking.read, question),
                 .facts = facts};
    if (!facts.isEmpty() && isShownBeside(typed, asking, question, facts, with.shown))
        return true;
    for (const AnswerTokens& answer : asking.read)
        with.answers.append(answerunits::withUnits(answer));
    addRivals(with, asking, question, facts);
    const Weighed weighed{asking, question, answerunits::zerosAskedFor(readWords(question))};
    const QList<answerreasons::Split> splits = answerreasons::splitsOf(typed);
    return givesValueAfterWorking(typed, splits, weighed) || givesWorkingUnbracketed(typed, weighed)
           || saysWithSupport(typed, splits, weighed, with) || saysAsStatement(typed, weighed, with)
           || saysWithRunOnSupport(typed, splits, accepted, weighed, with);
}

/// Whether the two parts of a typed answer say two different accepted answers, each asked alone.
bool namesTwo(QStringView first, QStringView then, const QList<Asked>& each,
              const QString& question)
{
    for (qsizetype one = 0; one < each.size(); ++one) {
        if (!says(first, each[one], question))
            continue;
        for (qsizetype other = 0; other < each.size(); ++other) {
            if (other != one && says(then, each[other], question))
                return true;
        }
    }
    return false;
}

/// Whether the typed answer is one accepted answer run straight on into another of the same
/// question, as two names of one thing are where the box has dropped the brackets between them,
/// or joined to it by "or", which then offers no second answer: "magma molten rock", "the suburbs
/// or suburban zone". Names are words: a value run on into another is working or a second
/// reading.
bool saysTwoNames(QStringView typed, const Asked& asking, const QString& question,
                  const QStringList& accepted, const QList<OtherQuestion>& others)
{
    // Two names, with an article or a qualifying word each, and no more.
    constexpr qsizetype besideEach = 2;
    qsizetype longest = 0;
    for (const QString& answer : accepted)
        longest = std::max(longest, readWords(answer).size());
    const AnswerTokens written = readWords(typed);
    const qsizetype words = written.size();
    // Names joined by "or" part there alone, and "or" is no word of either.
    const bool joined = std::ranges::any_of(
        written, [](const AnswerToken& token) { return token.is(AnswerToken::Kind::Word, u"OR"); });
    if (accepted.size() < 2 || words < 2 || words > 2 * (longest + besideEach) + (joined ? 1 : 0)
        || !std::ranges::all_of(written, &AnswerToken::isWord))
        return false;
    std::optional<QList<Asked>> each;
    for (qsizetype at = typed.indexOf(u' '); at > 0; at = typed.indexOf(u' ', at + 1)) {
        const QStringView first = typed.first(at);
        QStringView then = typed.sliced(at + 1);
        if (joined && !then.startsWith(u"or ", Qt::CaseInsensitive))
            continue;
        if (joined)
            then = then.sliced(3);
        // Each name alone first, which most answers are not.
        if (!says(first, asking, question) || !says(then, asking, question))
            continue;
        if (!each) {
            each.emplace();
            for (const QString& answer : accepted)
                each->append(asked(question, {answer}, others));
        }
        if (namesTwo(first, then, *each, question))
            return true;
    }
    return false;
}

} // namespace

namespace {

/// Whether a fraction is given as a percentage: "1/10 per cent" is a tenth of one per cent, not
/// ten per cent.
bool isFractionOfAPercent(QStringView text)
{
    static const QRegularExpression fractionPercent(
        R"(\d\s*/\s*\d+\s*(?:%|per\s*cent\b|percent\b))",
        QRegularExpression::CaseInsensitiveOption);
    return fractionPercent.match(text).hasMatch();
}

/// Whether a comma or a semicolon parts the words of an accepted answer that writes none, which
/// makes two answers of them: "north, east" beside "North-east".
bool partsAnAnswer(QStringView typed, const QStringList& accepted)
{
    static const QRegularExpression marks("[,;]");
    const QList<QStringView> pieces = typed.split(marks);
    if (pieces.size() < 2)
        return false;
    return std::ranges::any_of(accepted, [&](const QString& answer) {
        // An answer that holds a comma of its own is parted there: "Sao Paulo, Brazil".
        if (answer.contains(marks))
            return false;
        const AnswerTokens words = readWords(answer);
        for (qsizetype piece = 1; piece < pieces.size(); ++piece) {
            const AnswerTokens before = readWords(pieces[piece - 1]);
            const AnswerTokens after = readWords(pieces[piece]);
            if (before.isEmpty() || after.isEmpty())
                continue;
            for (qsizetype at = 1; at < words.size(); ++at) {
                if (words[at - 1].isWord() && words[at].isWord()
                    && before.last().is(words[at - 1].kind, words[at - 1].text)
                    && after.first().is(words[at].kind, words[at].text))
                    return true;
            }
        }
        return false;
    });
}

} // namespace

bool isRightTypedAnswer(QStringView typed, const QStringList& accepted, const QString& question,
                        const QList<OtherQuestion>& others, const QList<PictureFact>& facts)
{
    if (isFractionOfAPercent(typed) && std::ranges::none_of(accepted, [](const QString& answer) {
            return isFractionOfAPercent(answer);
        }))
        return false;
    if (answerdenials::deniesItsAnswer(typed, accepted, question)
        || answerdenials::deniesTheQuestion(typed, accepted, question))
        return false;
    if (partsAnAnswer(typed, accepted))
        return false;
    const AnswerTokens typedWords = readWords(typed);
    // "Grey Pike is south-east" beside "In which direction is Black Knott from Grey Pike?".
    if (answerdirections::turnsPlacesRound(typedWords, question))
        return false;
    const Asked asking = asked(question, accepted, others);
    const AnswerTokens read = readAnswer(typed);
    const AnswerTokens questionWords = readWords(question);
    // "16 million more than Delhi", where Delhi has the more, in whatever way it is read, and "X,
    // most developed" beside "Which country is the least developed?".
    if (answerextras::comparesWithItsSubject(typedWords, asking.vocabulary)
        || answercontradicts::contradicts(read,
                                          {.question = questionWords, .answers = asking.read}))
        return false;
    if (answerunits::givesAnotherUnit(read, asking.read, questionWords))
        return false;
    // "4 plants" where the question counts primary consumers.
    if (answercounts::countsAnotherThing(answerunits::withUnits(read), question, asking.vocabulary))
        return false;
    if (answerlabels::namesAnotherLabel(typed, question, asking))
        return false;
    // "45 in 1990" where the question asks about 2020.
    if (answerfacts::namesAnotherPart(facts, questionWords, asking.read, read))
        return false;
    if (says(typed, asking, question))
        return true;
    // "The nutrients are leached": the answer after a subject that the question speaks of, read
    // once, so that a long paste of sentences is marked as quickly as any other.
    if (const std::optional<qsizetype> start =
            answerreasons::afterSubject(typed, asking.vocabulary)) {
        const QStringView rest = typed.sliced(*start);
        if (says(rest, asking, question)
            || saysBeside(rest, asking, accepted, question, others, facts))
            return true;
    }
    return saysBeside(typed, asking, accepted, question, others, facts)
           || saysTwoNames(typed, asking, question, accepted, others);
}

void prepareTypedAnswers()
{
    answerslips::prepare();
    // The bank's answers, which no word before an answer may be, and the terms of the subject
    // with their kinds.
    (void)answerextras::isSubjectTerm(QString());
    (void)answertermkinds::kindsOf(QString());
    // What the pictures show.
    (void)pictureFacts(QString());
    // And the patterns that an answer is read with, which are compiled when first used.
    (void)isRightTypedAnswer(u"the third stage (12%), because 200 - 150 = 50 km", {"Stage 3"},
                             "In which stage is it? Give a reason.", {},
                             {{"12%", "Stage 3", "Births (per 1000)"}});
}

} // namespace orv

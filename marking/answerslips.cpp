#include "marking/answerslips.h"

#include "bank/bankrecord.h"
#include "marking/answerunitwords.h"
#include "marking/answerwords.h"
#include "marking/remembered.h"
#include "marking/slipreach.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <functional>

namespace orv::answerslips {
namespace {

/// The keys of every word in the built-in questions, answers and options, read as a typed answer
/// is read.
const QSet<QString>& wordsOfTheQuestions()
{
    static const QSet<QString> words = [] {
        QSet<QString> keys;
        const auto take = [&keys](QStringView text) {
            for (const AnswerToken& token : readWords(text)) {
                if (token.isWord())
                    keys.insert(token.text);
            }
        };
        for (const ActivityKind kind : activityKinds) {
            for (const BankRecord& record : bankTable(kind)) {
                for (const auto& [name, text] : record.fields)
                    take(text);
            }
        }
        return keys;
    }();
    return words;
}

/// The real words that the build found in the word lists near the answer words, in capitals: by
/// each answer word's key, and all of them together.
struct NearWords
{
    QHash<QString, QSet<QString>> byKey;
    QSet<QString> all;
};

const NearWords& nearWords()
{
    static const NearWords words = [] {
        NearWords near;
        QFile file(":/marking/nearwords.txt");
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            qFatal("The near words are not built in");
        while (!file.atEnd()) {
            const QStringList columns = QString::fromUtf8(file.readLine()).split(u'\t');
            if (columns.size() < 2)
                continue;
            const QStringList others = columns[1].split(u' ', Qt::SkipEmptyParts);
            near.byKey.insert(columns[0], {others.begin(), others.end()});
            near.all.unite(near.byKey[columns[0]]);
        }
        return near;
    }();
    return words;
}

/// The words of the word lists of three letters or fewer that are no names or initials, in
/// capitals.
const QSet<QString>& shortWords()
{
    static const QSet<QString> words = [] {
        QSet<QString> listed;
        QFile file(":/marking/shortwords.txt");
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            qFatal("The short words are not built in");
        while (!file.atEnd()) {
            if (const QString word = QString::fromUtf8(file.readLine()).trimmed(); !word.isEmpty())
                listed.insert(word);
        }
        return listed;
    }();
    return words;
}

/// Whether one of the words written apart is a short piece that is no word at all, so that they
/// are not read each as a word: "ox bo" for "oxbow".
bool holdsNoWord(std::span<const AnswerToken> typed)
{
    constexpr qsizetype longest = 3;
    return std::ranges::any_of(typed, [](const AnswerToken& token) {
        return token.written.size() <= longest && !token.isLetter()
               && !shortWords().contains(token.written)
               && !wordsOfTheQuestions().contains(token.text);
    });
}

/// Whether one word is the other with one of two letters side by side written once: "OF" for
/// "OFF", and "UP" for "UPP" the other way round.
bool dropsDoubledLetter(QStringView shorter, QStringView longer)
{
    if (longer.size() != shorter.size() + 1)
        return false;
    for (qsizetype at = 1; at < longer.size(); ++at) {
        if (longer[at] == longer[at - 1] && shorter.first(at) == longer.first(at)
            && shorter.sliced(at) == longer.sliced(at + 1))
            return true;
    }
    return false;
}

/// Whether a word in capitals is one the marker knows as a real word: a word of the questions,
/// an answer word or a word of the lists near one, or a short word of the lists.
bool isKnownWord(const QString& written)
{
    const QString key = answerwords::key(written);
    return wordsOfTheQuestions().contains(key) || nearWords().byKey.contains(key)
           || nearWords().all.contains(written) || shortWords().contains(written);
}

/// Whether words written apart, which together are the wanted word with a slip, hold the slip in
/// a piece that is a real word standing for another: "heat wove" puts "wove" where "wave" is,
/// which is a word written, no slip, while "youth full" and "ox bo" put none in place of one.
bool putsWordForWord(std::span<const AnswerToken> typed, QStringView written, QStringView wanted)
{
    const qsizetype shortest = std::min(written.size(), wanted.size());
    qsizetype same = 0;
    while (same < shortest && written[same] == wanted[same])
        ++same;
    qsizetype sameAtEnd = 0;
    while (same + sameAtEnd < shortest
           && written[written.size() - 1 - sameAtEnd] == wanted[wanted.size() - 1 - sameAtEnd])
        ++sameAtEnd;
    const qsizetype slipEnds = written.size() - sameAtEnd;
    const qsizetype shift = wanted.size() - written.size();
    qsizetype start = 0;
    for (const AnswerToken& token : typed) {
        const qsizetype end = start + token.written.size();
        if (start <= same && end >= slipEnds && end + shift > start) {
            const QString stands = wanted.sliced(start, end + shift - start).toString();
            // A letter of two side by side written once, or one written twice, stays a slip:
            // "eye wal".
            const bool doubling = dropsDoubledLetter(token.written, stands)
                                  || dropsDoubledLetter(stands, token.written);
            if (stands != token.written && !doubling && isKnownWord(token.written)
                && isKnownWord(stands))
                return true;
        }
        start = end;
    }
    return false;
}

} // namespace

void prepare()
{
    wordsOfTheQuestions();
    nearWords();
    shortWords();
}

namespace {

/// Whether a word of two letters is one of three with a vowel left out beside another vowel, as
/// "ey" is "eye": a slip of the pen in a short word, where a letter it holds is a letter twice
/// in sound.
bool dropsVowelBesideVowel(QStringView typed, QStringView wanted)
{
    constexpr qsizetype shortWord = 3;
    if (wanted.size() != shortWord || typed.size() != shortWord - 1)
        return false;
    const auto vowel = [](QChar letter) { return QStringView(u"AEIOUY").contains(letter); };
    for (qsizetype at = 1; at < wanted.size(); ++at) {
        if (vowel(wanted[at]) && vowel(wanted[at - 1]) && typed.first(at) == wanted.first(at)
            && typed.sliced(at) == wanted.sliced(at + 1))
            return true;
    }
    return false;
}

} // namespace

bool isSlipOf(const AnswerToken& typed, const AnswerToken& accepted)
{
    if (!typed.isWord() || !accepted.isWord())
        return false;
    const bool asWritten = typed.written != typed.text || accepted.written != accepted.text;
    if (!slipreach::withinReach(typed.text, accepted.text)
        && !(asWritten && slipreach::withinReach(typed.written, accepted.written))
        && !dropsVowelBesideVowel(typed.written, accepted.written))
        return false;
    if (wordsOfTheQuestions().contains(typed.text))
        return false;
    // A word with no near words of its own, as a form of a word of the question ("millioned"),
    // takes no real word that is near an answer word as a slip: "milline" is none of it.
    const NearWords& near = nearWords();
    const auto own = near.byKey.constFind(accepted.text);
    return !(own == near.byKey.cend() ? near.all : *own).contains(typed.written);
}

bool isNearWordOf(const AnswerToken& typed, const AnswerToken& accepted)
{
    const auto own = nearWords().byKey.constFind(accepted.text);
    return own != nearWords().byKey.cend() && own->contains(typed.written);
}

bool isJoinedSlipOf(std::span<const AnswerToken> typed, std::span<const AnswerToken> accepted)
{
    const auto joined = [](std::span<const AnswerToken> tokens) {
        QString letters;
        for (const AnswerToken& token : tokens) {
            if (!token.isWord() || token.isLetter())
                return QString();
            letters += token.written;
        }
        return letters;
    };
    const QString written = joined(typed);
    const QString wanted = joined(accepted);
    // Words written apart are each read as a word, unless they still sound as the answer or one
    // of them is no word; and their slip is never a real word put for another.
    const bool apart = typed.size() > accepted.size();
    return typed.size() != accepted.size() && !written.isEmpty() && !wanted.isEmpty()
           && !(apart && !slipreach::soundAlike(written, wanted) && !holdsNoWord(typed))
           && !(apart && putsWordForWord(typed, written, wanted))
           && slipreach::slipsBetween(written, wanted, 1) == 1
           && isSlipOf({AnswerToken::Kind::Word, answerwords::key(written), written},
                       {AnswerToken::Kind::Word, answerwords::key(wanted), wanted});
}

bool isShortWordSlipOf(std::span<const AnswerToken> typed, std::span<const AnswerToken> accepted)
{
    constexpr qsizetype longestShort = 3;
    if (typed.size() != accepted.size() || typed.size() < 2)
        return false;
    const auto differs = [](const AnswerToken& one, const AnswerToken& other) {
        return one.kind != other.kind || one.text != other.text;
    };
    const auto first = std::ranges::mismatch(typed, accepted, std::not_fn(differs));
    if (first.in1 == typed.end()
        || !std::equal(first.in1 + 1, typed.end(), first.in2 + 1, std::not_fn(differs)))
        return false;
    const AnswerToken& word = *first.in1;
    const AnswerToken& wanted = *first.in2;
    if (!word.isWord() || !wanted.isWord() || wanted.isLetter() || word.isLetter()
        || wanted.written.size() > longestShort
        || !(dropsDoubledLetter(word.written, wanted.written)
             || dropsDoubledLetter(wanted.written, word.written)))
        return false;
    static const QSet<QString> joining =
        answerwords::keys({"OF", "IN", "ON", "TO", "AT", "BY", "FOR"});
    return joining.contains(word.text)
           || !(wordsOfTheQuestions().contains(word.text)
                || nearWords().all.contains(word.written));
}

namespace {

/// The word read as a number or a unit that a word is with a slip, or else nothing.
QString mendedNow(const AnswerToken& token)
{
    // An abbreviation, as "hrs", has no slips: "horse" is not "hrss".
    static const QStringList spelt = [] {
        QStringList words = answerunits::wordsRead();
        words.removeIf([](const QString& word) {
            return std::ranges::none_of(
                word, [](QChar letter) { return QStringView(u"AEIOUY").contains(letter); });
        });
        return words;
    }();
    // Of two words in reach, the one with the same consonants: "cumics" is "cumecs", not "cubic".
    const auto consonants = [](QString word) {
        return word.removeIf([](QChar letter) { return QStringView(u"AEIOUY").contains(letter); });
    };
    QString found;
    for (const QString& word : spelt) {
        if (isSlipOf(token, {AnswerToken::Kind::Word, word})
            || isSlipOf(token, {AnswerToken::Kind::Word, word, word + u'S'})) {
            if (consonants(word) == consonants(token.text))
                return word;
            if (found.isEmpty())
                found = word;
        }
    }
    return found;
}

/// The same, remembered, since an answer is read several times and its words recur. A word's key
/// follows from how it is written.
const QString& mendedWord(const AnswerToken& token)
{
    thread_local QHash<QString, QString> mendedWords;
    return remembered(mendedWords, 20000, token.written, [&token] { return mendedNow(token); });
}

} // namespace

AnswerTokens mended(AnswerTokens tokens)
{
    static const QSet<QString> read{answerunits::wordsRead().begin(),
                                    answerunits::wordsRead().end()};
    for (AnswerToken& token : tokens) {
        if (!token.isWord() || read.contains(token.text)
            || wordsOfTheQuestions().contains(token.text))
            continue;
        if (const QString& word = mendedWord(token); !word.isEmpty())
            token.text = token.written = word;
    }
    return tokens;
}

} // namespace orv::answerslips

#include "marking/slipreach.h"

#include "marking/remembered.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <vector>

namespace orv::slipreach {
namespace {

bool isVowel(QChar letter)
{
    switch (letter.unicode()) {
    case u'A':
    case u'E':
    case u'I':
    case u'O':
    case u'U':
    case u'Y':
        return true;
    default:
        return false;
    }
}

/// A word with the letters that spell one sound alike and without those that are mostly
/// silent: "irrigashun" and "irrigation" are respelt alike. With `softEnding`, the unstressed
/// ending of a longer word after a consonant is said as in British speech, where "chamba" sounds
/// as "chamber", "magmer" as "magma" and "centa" as "centre".
QString respeltNow(QStringView word, bool softEnding)
{
    static const QRegularExpression ending("(?<=..[^AEIOU])(ER|RE|OR|OUR|AR|A)$");
    static const std::array spellings{
        // A final "gh" after "ou" is said as "f", as in "trough" and "rough".
        std::pair{QRegularExpression("(?<=OU)GH$"), QStringLiteral("F")},
        std::pair{QRegularExpression("[TSC]IO?N|SHUN|SHON"), QStringLiteral("\u0283N")},
        std::pair{QRegularExpression("SH"), QStringLiteral("\u0283")},
        std::pair{QRegularExpression("PH"), QStringLiteral("F")},
        std::pair{QRegularExpression("QU|KW"), QStringLiteral("KW")},
        std::pair{QRegularExpression("X"), QStringLiteral("KS")},
        std::pair{QRegularExpression("C(?=[EIY])"), QStringLiteral("S")},
        std::pair{QRegularExpression("CK|CH|C|Q"), QStringLiteral("K")},
        std::pair{QRegularExpression("Z"), QStringLiteral("S")},
        std::pair{QRegularExpression("J|G(?=[EIY])"), QStringLiteral("G")},
        // The silent letters of "limb", "knoll", "wreck", "rhyme", "ghyll" and "sight".
        std::pair{QRegularExpression("(?<=M)B|^K(?=N)|^W(?=R)|(?<=[RGW])H|(?<=I)GH"), QString()},
    };
    QString spelt = word.toString();
    if (softEnding)
        spelt.replace(ending, QStringLiteral("\u0259"));
    for (const auto& [letters, sound] : spellings)
        spelt.replace(letters, sound);
    return spelt;
}

/// The same, remembered, since a word is compared with many. It is returned as a copy, which
/// shares the remembered letters, since a later call may grow or empty the table that holds them
/// while the caller still reads the first: two words are respelt to be compared.
QString respelt(QStringView word, bool softEnding)
{
    thread_local QHash<QString, QString> spelt;
    thread_local QHash<QString, QString> softlySpelt;
    return remembered(softEnding ? softlySpelt : spelt, 20000, word.toString(),
                      [word, softEnding] { return respeltNow(word, softEnding); });
}

/// How a word sounds, roughly: its consonants as respelt, each once. "Shail" sounds as "shale",
/// "Nasca" as "Nazca", "lim" as "limb" and "akwifer" as "aquifer", but "crate" is not "crater".
QString consonants(QStringView word, bool softEnding = false)
{
    QString sound;
    for (const QChar letter : respelt(word, softEnding)) {
        if (!isVowel(letter) && (sound.isEmpty() || sound.back() != letter))
            sound += letter;
    }
    // "Ranchin" is said as "ranching".
    if (sound.endsWith(u"NG"))
        sound.chop(1);
    return sound;
}

/// Whether two words sound alike when said one way or the other (see respeltNow).
bool alikeWhenSaid(QStringView one, QStringView other, bool softEnding)
{
    // Most words have no such ending, and so are said one way only.
    const auto soft = [](QStringView word) {
        return word.endsWith(u'R') || word.endsWith(u'A') || word.endsWith(u"RE");
    };
    if (softEnding && !soft(one) && !soft(other))
        return false;
    return consonants(one, softEnding) == consonants(other, softEnding);
}

/// The fewest slips that can take one word to the other, from the letters that each has more of
/// than the other, which is quick to count: a slip adds, drops or changes one letter of each.
qsizetype fewestSlipsByLetters(QStringView typed, QStringView wanted)
{
    constexpr int letters = 26;
    std::array<int, letters + 1> more{};
    const auto slot = [](QChar letter) {
        const int offset = letter.unicode() - u'A';
        return offset >= 0 && offset < letters ? offset : letters;
    };
    for (const QChar letter : typed)
        ++more.at(static_cast<std::size_t>(slot(letter)));
    for (const QChar letter : wanted)
        --more.at(static_cast<std::size_t>(slot(letter)));
    qsizetype typedMore = 0;
    qsizetype wantedMore = 0;
    for (const int count : more)
        (count > 0 ? typedMore : wantedMore) += std::abs(count);
    return std::max(typedMore, wantedMore);
}

} // namespace

QChar onset(QStringView word)
{
    if (word.isEmpty())
        return {};
    if (isVowel(word[0]))
        return u'A';
    // Remembered, since a word is compared with many.
    thread_local QHash<QString, QChar> onsets;
    return remembered(onsets, 20000, word.toString(), [word] {
        const QString sound = consonants(word);
        return sound.isEmpty() ? word[0] : sound[0];
    });
}

qsizetype slipsBetween(QStringView typed, QStringView wanted, qsizetype most)
{
    const qsizetype rows = typed.size() + 1;
    const qsizetype columns = wanted.size() + 1;
    // Words are short: their table fits on the stack, and only a long paste needs the heap.
    constexpr qsizetype onStack = 1024;
    std::array<qsizetype, onStack> small; // NOLINT(cppcoreguidelines-pro-type-member-init): each
                                          // cell is written before it is read
    std::vector<qsizetype> large;
    qsizetype* cost = small.data();
    if (rows * columns > onStack) {
        large.resize(static_cast<std::size_t>(rows * columns));
        cost = large.data();
    }
    const auto at = [&](qsizetype row, qsizetype column) -> qsizetype& {
        return cost[row * columns + column];
    };
    for (qsizetype row = 0; row < rows; ++row)
        at(row, 0) = row;
    for (qsizetype column = 0; column < columns; ++column)
        at(0, column) = column;
    for (qsizetype row = 1; row < rows; ++row) {
        qsizetype fewest = at(row, 0);
        for (qsizetype column = 1; column < columns; ++column) {
            const bool same = typed[row - 1] == wanted[column - 1];
            at(row, column) = std::min({at(row - 1, column) + 1, at(row, column - 1) + 1,
                                        at(row - 1, column - 1) + (same ? 0 : 1)});
            if (row > 1 && column > 1 && typed[row - 1] == wanted[column - 2]
                && typed[row - 2] == wanted[column - 1])
                at(row, column) = std::min(at(row, column), at(row - 2, column - 2) + 1);
            fewest = std::min(fewest, at(row, column));
        }
        // No later row costs less than this one.
        if (fewest > most)
            return most + 1;
    }
    return std::min(at(rows - 1, columns - 1), most + 1);
}

bool soundAlike(QStringView one, QStringView other)
{
    return alikeWhenSaid(one, other, false) || alikeWhenSaid(one, other, true);
}

bool withinReach(QStringView written, QStringView wanted)
{
    constexpr qsizetype shortest = 3;
    constexpr qsizetype shortForOne = 4;
    constexpr qsizetype longForTwo = 9;
    const qsizetype length = wanted.size();
    const qsizetype forgiven = length >= longForTwo ? 2 : 1;
    const qsizetype lengths = std::abs(written.size() - length);
    if (length < shortest || written.size() < 2 || written == wanted || lengths > forgiven + 1)
        return false;
    const bool firstTwoSwapped = written[0] == wanted[1] && written[1] == wanted[0];
    const bool beginsAlike = written[0] == wanted[0] || firstTwoSwapped;
    // A vowel may stand for another at the start as anywhere: "iye" for "eye", "encrease" for
    // "increase".
    const bool vowelForVowel = isVowel(written[0]) && isVowel(wanted[0]);
    // Most words compared begin otherwise, which is quicker to see than their slips. Only these
    // letters may begin another sound than their own: "ph", "kn", "wr", "sh", "x", "j", "z", a
    // soft "c" and a hard one, "qu" and "tion".
    const auto respellable = [](QChar letter) {
        return QStringView(u"CJKPQSTWXZ").contains(letter);
    };
    if (!beginsAlike && !vowelForVowel
        && (isVowel(written[0]) || isVowel(wanted[0])
            || !(respellable(written[0]) || respellable(wanted[0]))
            || onset(written) != onset(wanted)))
        return false;
    // Spelling a sound another way costs up to three letters: "acshun" for "action".
    constexpr qsizetype mostForASound = 2;
    if (fewestSlipsByLetters(written, wanted) > forgiven + mostForASound)
        return false;
    const qsizetype slips = slipsBetween(written, wanted, forgiven + mostForASound);
    // Most slips need no ear.
    if (beginsAlike && length >= shortForOne && slips <= forgiven && lengths <= forgiven)
        return true;
    if (slips > forgiven + mostForASound)
        return false;
    const bool soundsAlike = soundAlike(written, wanted);
    // A sound spelt another way counts as one slip: "acshun" is "action".
    const auto letters = [](QStringView word) {
        QString kept = word.toString();
        kept.removeIf(isVowel);
        return kept;
    };
    const qsizetype respelling = letters(written) == letters(wanted) ? 0 : 1;
    qsizetype least = slips;
    for (const bool softEnding : {false, true}) {
        if (alikeWhenSaid(written, wanted, softEnding))
            least = std::min(least,
                             slipsBetween(respelt(written, softEnding), respelt(wanted, softEnding))
                                 + respelling);
    }
    // A word of three letters keeps its length, or gains a letter that keeps its sound: "Sau"
    // and "oakk" are slips, but "US" is not "USA". Initials have none: "CDB" is not "CBD".
    if (length < shortForOne) {
        const bool initials = std::ranges::none_of(wanted, isVowel);
        const bool gained = written.size() == length + 1 && soundsAlike;
        return !initials && (written.size() == length || gained) && least == 1;
    }
    // Only a word of up to eight letters may take one more slip for keeping its sound: "shail",
    // but not "sabdaktion".
    const qsizetype allowed = forgiven + (soundsAlike && length < longForTwo ? 1 : 0);
    return lengths <= allowed && least <= allowed;
}

} // namespace orv::slipreach

#include "marking/answerslips.h"

#include "bank/bankrecord.h"

#include <QSet>

#include <algorithm>
#include <vector>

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
        // Terms of the subject that the questions happen not to use, each a slip away from one
        // that they do, and a different thing: corrosion is solution, not corrasion; subsidence is
        // sinking ground, not subsistence; Oceania is a region, not oceanic crust.
        take(u"CORROSION SUBSIDENCE OCEANIA");
        return keys;
    }();
    return words;
}

/// Letters left out, added or changed, and two neighbours swapped, each counted once.
qsizetype slipsBetween(const QString& typed, const QString& accepted)
{
    const qsizetype rows = typed.size() + 1;
    const qsizetype columns = accepted.size() + 1;
    std::vector<qsizetype> cost(static_cast<std::size_t>(rows * columns));
    const auto at = [&](qsizetype row, qsizetype column) -> qsizetype& {
        return cost[static_cast<std::size_t>(row * columns + column)];
    };
    for (qsizetype row = 0; row < rows; ++row)
        at(row, 0) = row;
    for (qsizetype column = 0; column < columns; ++column)
        at(0, column) = column;
    for (qsizetype row = 1; row < rows; ++row) {
        for (qsizetype column = 1; column < columns; ++column) {
            const bool same = typed[row - 1] == accepted[column - 1];
            at(row, column) = std::min({at(row - 1, column) + 1, at(row, column - 1) + 1,
                                        at(row - 1, column - 1) + (same ? 0 : 1)});
            if (row > 1 && column > 1 && typed[row - 1] == accepted[column - 2]
                && typed[row - 2] == accepted[column - 1])
                at(row, column) = std::min(at(row, column), at(row - 2, column - 2) + 1);
        }
    }
    return at(rows - 1, columns - 1);
}

/// How a word sounds, roughly: its consonants, each once, with the letters that spell one sound
/// alike. "Hydrolic" sounds as "hydraulic", "subduktion" as "subduction" and "Nasca" as "Nazca",
/// but "crate" is not "crater", nor "smash" "swash".
QString consonants(const QString& word)
{
    QString sound;
    for (const QChar letter : word) {
        QChar heard = letter;
        if (QStringView(u"AEIOUY").contains(letter))
            continue;
        if (letter == u'C' || letter == u'Q')
            heard = u'K';
        else if (letter == u'J')
            heard = u'G';
        else if (letter == u'Z')
            heard = u'S';
        if (sound.isEmpty() || sound.back() != heard)
            sound += heard;
    }
    // "Ranchin" is said as "ranching".
    if (sound.endsWith(u"NG"))
        sound.chop(1);
    return sound;
}

} // namespace

bool isSlipOf(const AnswerToken& typed, const AnswerToken& accepted)
{
    if (!typed.isWord() || !accepted.isWord() || wordsOfTheQuestions().contains(typed.text))
        return false;
    const auto slipped = [](const QString& written, const QString& wanted) {
        constexpr qsizetype shortest = 5;
        constexpr qsizetype longForTwo = 9;
        if (wanted.size() < shortest || written.isEmpty() || written[0] != wanted[0])
            return false;
        // A slip keeps the word's sound; only in a long word may one slip drop or change a
        // consonant, as "constuctive" does. Otherwise it is another word: "seduction" is not
        // "subduction", nor "condemnation" "condensation".
        const bool isLong = wanted.size() >= longForTwo;
        const qsizetype forgiven = isLong ? 2 : 1;
        if (std::abs(written.size() - wanted.size()) > forgiven)
            return false;
        const qsizetype slips = slipsBetween(written, wanted);
        return slips <= forgiven
               && ((isLong && slips == 1) || consonants(written) == consonants(wanted));
    };
    return slipped(typed.text, accepted.text) || slipped(typed.written, accepted.written);
}

} // namespace orv::answerslips

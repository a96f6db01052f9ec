/*
 * Makes misspellings by rule and builds test cases from accepted answers. of() passes a word in
 * capitals through the generators, which hand each candidate to one callback that drops empty
 * strings, real words and repeats. misspeltAnswers() takes the texts from the bank tables, sends
 * the words worth misspelling through of() and puts each result back into its answer, so that a
 * case has one wrong word. The word lists are read at the first call of realWords() and kept from
 * then on.
 */
#include "misspellings.h"

#include "bank/bankrecord.h"

#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <map>

namespace orv::misspellings {
namespace {

// Y is left out and so counts as a consonant: letterSlips() may double it, and misspell() passes
// over a word such as "DRY" as having no vowel.
constexpr QStringView vowels = u"AEIOU";

bool isVowel(QChar letter)
{
    return vowels.contains(letter);
}

/// One spelling of a sound for another, both ways: "ph" and "f", a hard "c" and "k".
const QList<std::pair<QString, QString>>& soundAlikes()
{
    // Short entries also match inside longer ones: "ROCK" gives "ROK" by the CK entry, but also
    // "ROKK", "ROCC" and "ROCCK" by the entries for C and K.
    static const QList<std::pair<QString, QString>> pairs{
        {"PH", "F"},    {"CK", "K"},      {"C", "K"},   {"TION", "SION"}, {"TION", "SHUN"},
        {"Y", "I"},     {"EE", "EA"},     {"AI", "AY"}, {"OU", "OW"},     {"QU", "KW"},
        {"X", "KS"},    {"CE", "SE"},     {"ER", "UR"}, {"IR", "UR"},     {"ANCE", "ENCE"},
        {"ANT", "ENT"}, {"ABLE", "IBLE"}, {"AL", "LE"}, {"S", "Z"},       {"G", "J"},
        {"OA", "O"},    {"EI", "IE"},
    };
    return pairs;
}

using Add = std::function<void(const QString&, const char*)>;

void letterSlips(const QString& word, const Add& add)
{
    for (qsizetype at = 0; at < word.size(); ++at) {
        const QChar letter = word[at];
        const bool doubled = at + 1 < word.size() && word[at + 1] == letter;
        // "HILL" gives "HIL" at its first L. The second L matches neither branch, as the letter
        // before it is the same, so no letter is written three times. The first letter of a word
        // is not doubled either.
        if (doubled)
            add(QString(word).remove(at, 1), "doubled letter written once");
        else if (at > 0 && !isVowel(letter) && word[at - 1] != letter)
            add(QString(word).insert(at, letter), "single letter written twice");
        for (const QChar other : vowels) {
            if (isVowel(letter) && other != letter)
                add(QString(word).replace(at, 1, other), "one vowel for another");
        }
        // Equal neighbours are passed over because swapping them gives the word back: "HILL"
        // yields "IHLL" and "HLIL" only.
        if (at + 1 < word.size() && word[at + 1] != letter) {
            QString swapped = word;
            std::swap(swapped[at], swapped[at + 1]);
            add(swapped, "neighbours swapped");
        }
    }
}

/// Silent letters: the "e" of "shale", the "b" of "limb", the "k" of "knoll", the "w" of "wreck",
/// the "h" of "rhyme" and of "ghyll", the "gh" of "through".
void silentLetters(const QString& word, const Add& add)
{
    // The lookarounds test the neighbouring letters without capturing them, so that only the
    // silent ones are removed. Patterns may overlap: "THROUGH" loses its last H by one and the
    // whole GH by another, giving "THROUG" and "THROU".
    static const QList<QRegularExpression> silent{
        QRegularExpression("(?<=[^AEIOU])E$"), QRegularExpression("(?<=M)B"),
        QRegularExpression("^K(?=N)"),         QRegularExpression("^W(?=R)"),
        QRegularExpression("(?<=[RG])H"),      QRegularExpression("GH(?=T|$)"),
    };
    for (const QRegularExpression& letters : silent) {
        for (const QRegularExpressionMatch& match : letters.globalMatch(word))
            add(QString(word).remove(match.capturedStart(), match.capturedLength()),
                "silent letter dropped");
    }
}

/// Whether the letters at the cursor spell the sound that they are swapped for: a "c" or a "g"
/// before "e", "i" or "y" is soft, and "s" before "h", "f" beside another and "al" or "le" but
/// at the end spell no such sound.
bool spellsTheSound(const QString& word, qsizetype at, const QString& from)
{
    // At the end of the word this is a null QChar, which is not in "EIY": a final C counts as hard
    // and may become K, while a final G does not become J.
    const QChar next = at + from.size() < word.size() ? word[at + from.size()] : QChar();
    const QChar before = at > 0 ? word[at - 1] : QChar();
    const bool soft = QStringView(u"EIY").contains(next);
    const bool atEnd = at + from.size() == word.size();
    // "SHALE" has five letters and gives "SHAAL", but "VALE" is too short for the exchange of LE
    // and AL.
    constexpr qsizetype shortest = 5;
    return !((from == u"C" && soft) || (from == u"G" && !soft) || (from == u"S" && next == u'H')
             || (from == u"F" && (next == u'F' || before == u'F'))
             || ((from == u"AL" || from == u"LE") && (!atEnd || word.size() < shortest)));
}

void soundsSpeltAnotherWay(const QString& word, const Add& add)
{
    for (const auto& [one, other] : soundAlikes()) {
        for (const auto& [from, to] : {std::pair{one, other}, std::pair{other, one}}) {
            // Each occurrence is replaced in a fresh copy, so one variant has one change:
            // "CONCRETE" gives "KONCRETE" and "CONKRETE", not both at once.
            for (qsizetype at = word.indexOf(from); at >= 0; at = word.indexOf(from, at + 1)) {
                if (spellsTheSound(word, at, from))
                    add(QString(word).replace(at, from.size(), to), "sound spelt another way");
            }
        }
    }
}

/// The misspellings of each word of an accepted answer, but an article or initials, which an
/// examiner takes as they are.
void misspell(const QString& id, const QString& answer, QSet<QString>& typed, QList<Case>& cases)
{
    // A hyphen, digit or space ends a word, so "U-shaped" is matched as "U", which is too short to
    // misspell, and "shaped".
    static const QRegularExpression word("[A-Za-z]+");
    constexpr qsizetype shortest = 3;
    for (const QRegularExpressionMatch& found : word.globalMatch(answer)) {
        // The generators and the word lists work in capitals. The match is all ASCII letters, so
        // its offsets still fit the answer when the variant is put back.
        const QString written = found.captured().toUpper();
        if (written.size() < shortest || written == u"THE"
            || std::ranges::none_of(written, isVowel))
            continue;
        for (const Misspelling& misspelt : of(written, realWords())) {
            QString variant = answer;
            variant.replace(found.capturedStart(), found.capturedLength(), misspelt.word.toLower());
            // The set belongs to the question, not to the answer, so a variant that two accepted
            // answers share becomes one case. The comparison is of the whole text and minds
            // capitals.
            if (!typed.contains(variant)) {
                typed.insert(variant);
                cases.append({id, variant, misspelt.kind});
            }
        }
    }
}

} // namespace

// The word must be in capitals, since the rules and the real words are: a lower-case letter would
// match no vowel and no sound.
QList<Misspelling> of(const QString& word, const QSet<QString>& realWords)
{
    QList<Misspelling> found;
    // The word itself counts as seen, so a rule that gives it back adds nothing, even if the lists
    // lack the word.
    QSet<QString> seen{word};
    const Add add = [&](const QString& spelt, const char* kind) {
        if (!spelt.isEmpty() && !realWords.contains(spelt) && !seen.contains(spelt)) {
            seen.insert(spelt);
            found.append({spelt, kind});
        }
    };
    // The first rule to reach a spelling names its kind, so this order decides the tallies:
    // "SHIELD" becomes "SHEILD" as "neighbours swapped", and the later exchange of IE and EI is
    // dropped as a repeat.
    letterSlips(word, add);
    silentLetters(word, add);
    soundsSpeltAnotherWay(word, add);
    return found;
}

QList<Answer> acceptedAnswers()
{
    QList<Answer> answers;
    for (const auto& [kind, name] : {std::pair{ActivityKind::DoItImages, "images"},
                                     std::pair{ActivityKind::DoItEvidence, "evidence"}}) {
        for (const BankRecord& record : bankTable(kind)) {
            for (int question = 1; question <= 5; ++question) {
                // marks() in the slips test splits this id at its hyphens to find the table, the
                // record and the question, so a change of format must be made there too.
                const QString id = QString("%1-%2-q%3").arg(name, record.activitynum).arg(question);
                for (const char* slot : {"a", "b", "c", "d"}) {
                    if (const QString text =
                            record[QString("question%1%2").arg(question).arg(slot)];
                        !text.isEmpty())
                        answers.append({id, text});
                }
            }
        }
    }
    return answers;
}

QList<Case> misspeltAnswers()
{
    QList<Case> cases;
    // Keyed by question id, so that the up to four answers of one question share a set across
    // calls of misspell().
    std::map<QString, QSet<QString>> typed;
    for (const Answer& answer : acceptedAnswers())
        misspell(answer.id, answer.text, typed[answer.id], cases);
    return cases;
}

const QSet<QString>& realWords()
{
    static const QSet<QString> words = [] {
        QSet<QString> all;
        for (const char* path : {ORV_WORDLISTS}) {
            QFile file(QString::fromLocal8Bit(path));
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                qFatal("Cannot read %s", path);
            while (!file.atEnd()) {
                // Form KD parts an accented letter into its base letter and a mark, and the filter
                // below then drops the mark with hyphens and apostrophes: "é" is filed as "E", and
                // "cliff's" as "CLIFFS".
                QString word = QString::fromUtf8(file.readLine().trimmed())
                                   .normalized(QString::NormalizationForm_KD)
                                   .toUpper();
                word.removeIf([](QChar character) { return !character.isLetter(); });
                all.insert(word);
            }
        }
        return all;
    }();
    return words;
}

} // namespace orv::misspellings

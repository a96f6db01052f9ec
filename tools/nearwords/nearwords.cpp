// Writes the real words in reach of a slip from each word of the do-it answers, which the marker
// refuses as slips: "Stamp" is no slip for "Stump". Run by the build:
//     nearwords OUTPUT SHORTWORDS WORDLIST... BANKTABLE.json...
// Each line of the output is a key word, a tab, its near words, a tab, and the near words that
// are its own forms ("Terraces" beside "Terraced"), which stay slips. SHORTWORDS gets the listed
// words of three letters or fewer that are no names or initials, one a line, which a piece of an
// answer word written apart may be: "ox bo" holds no word "bo".

#include "marking/answerunitwords.h"
#include "marking/answerwords.h"
#include "marking/slipreach.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <array>
#include <map>

using namespace orv;

namespace {

/// A word of a list in capitals without accents, or nothing for one with other characters.
QString plain(const QString& entry)
{
    QString word = entry.normalized(QString::NormalizationForm_KD).toUpper();
    word.removeIf([](QChar character) {
        return character.category() == QChar::Mark_NonSpacing || character == u'\'';
    });
    static const QRegularExpression letters("^[A-Z]+$");
    return letters.match(word).hasMatch() ? word : QString();
}

struct WordList
{
    QSet<QString> words;
    /// Those that the lists spell without a capital, which are no names.
    QSet<QString> common;
    QSet<QString> british;
    QSet<QString> american;
};

/// The forms of a word that it gives by inflection: "terrace", "terraces", "terraced".
QSet<QString> inflections(const QString& base)
{
    static const QRegularExpression sibilant("(S|X|Z|CH|SH|O)$");
    QSet<QString> forms{base, base + (base.contains(sibilant) ? "ES" : "S"), base + "ING"};
    const QChar last = base.back();
    if (last == u'E')
        forms += {base + "D", base.chopped(1) + "ING"};
    else if (last == u'Y')
        forms += {base.chopped(1) + "IES", base.chopped(1) + "IED", base + "ED"};
    else
        forms += {base + "ED", base + last + "ED", base + last + "ING"};
    return forms;
}

/// The listed words that a word may be, or be an inflection of: "terraced" may be "terrace".
QSet<QString> basesOf(const QString& word, const WordList& list)
{
    static const QRegularExpression suffix("(IES|IED|ES|ED|ING|D|S)$");
    const QString stem = QString(word).remove(suffix);
    QSet<QString> bases{word, stem, stem + u'E', stem + u'Y'};
    if (stem.size() > 2 && stem.back() == stem.at(stem.size() - 2))
        bases.insert(stem.chopped(1));
    // A plural has no plural of its own: "elevenses" is no form of "elevens", though "masses" is
    // one of "mass".
    bases.removeIf([&](const QString& base) {
        const bool plural =
            base.endsWith(u'S') && !base.endsWith(u"SS") && list.common.contains(base.chopped(1));
        return base.size() <= 2 || !list.common.contains(base) || plural;
    });
    return bases;
}

/// Whether two words are forms of one real word. A word belongs to the longest listed word that
/// it is a form of: "rated" to "rate" rather than "rat", and "photosynthesised" to
/// "photosynthesise" rather than "photosynthesis".
bool areForms(const QString& word, const QString& other, const WordList& list)
{
    QSet<QString> forms;
    for (const QString& base : basesOf(other, list)) {
        if (const QSet<QString> inflected = inflections(base); inflected.contains(other))
            forms.unite(inflected);
    }
    QSet<QString> own = basesOf(word, list);
    own.removeIf(
        [&](const QString& base) { return base == word || !inflections(base).contains(word); });
    qsizetype longest = 0;
    for (const QString& base : std::as_const(own))
        longest = std::max(longest, base.size());
    return forms.contains(word)
           && (own.isEmpty() || std::ranges::any_of(own, [&](const QString& base) {
                   return base.size() == longest && forms.contains(base);
               }));
}

/// The same word spelt the British and the American way: "sulphur" and "sulfur".
bool areSpellings(const QString& word, const QString& other, const WordList& list)
{
    const auto only = [&](const QString& one, const QSet<QString>& in, const QSet<QString>& out) {
        return in.contains(one) && !out.contains(one);
    };
    const bool regional =
        (only(word, list.american, list.british) && only(other, list.british, list.american))
        || (only(word, list.british, list.american) && only(other, list.american, list.british));
    const auto american = [](QString spelt) {
        static const std::array rules{
            std::pair{QRegularExpression("OUR"), QStringLiteral("OR")},
            std::pair{QRegularExpression("([^AEIOU])RE(S|D)?$"), QStringLiteral("\\1ER\\2")},
            std::pair{QRegularExpression("IS(E|ES|ED|ING|ATION)$"), QStringLiteral("IZ\\1")},
            std::pair{QRegularExpression("PH"), QStringLiteral("F")},
            std::pair{QRegularExpression("AE|OE"), QStringLiteral("E")},
            std::pair{QRegularExpression("LL"), QStringLiteral("L")},
            std::pair{QRegularExpression("GUE$"), QStringLiteral("G")},
            std::pair{QRegularExpression("CE$"), QStringLiteral("SE")},
        };
        for (const auto& [british, us] : rules)
            spelt.replace(british, us);
        return spelt;
    };
    return regional && american(word) == american(other);
}

void read(const QString& path, QSet<QString>& into, QSet<QString>& common)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("Cannot read %s", qPrintable(path));
    QTextStream lines(&file);
    while (!lines.atEnd()) {
        const QString entry = lines.readLine().trimmed();
        if (const QString word = plain(entry); !word.isEmpty()) {
            into.insert(word);
            if (entry[0].isLower())
                common.insert(word);
        }
    }
}

/// The words of the accepted answers, as written, in capitals.
QSet<QString> answerWords(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read %s", qPrintable(path));
    QSet<QString> words;
    static const QRegularExpression word("[A-Za-z]+");
    static const QRegularExpression run("[A-Za-z]{2,}(?:[ -]+[A-Za-z]{2,})+");
    static const QRegularExpression nonLetter("[^A-Z]");
    static const QRegularExpression slot("^question[1-5][a-d]$");
    for (const QJsonValue record : QJsonDocument::fromJson(file.readAll()).array()) {
        const QJsonObject fields = record.toObject();
        for (auto field = fields.begin(); field != fields.end(); ++field) {
            if (!slot.match(field.key()).hasMatch())
                continue;
            for (const QRegularExpressionMatch& found : word.globalMatch(field->toString()))
                words.insert(found.captured().toUpper());
            // Words written together, as a slip may join them: "hotpsot" for "hot spot".
            for (const QRegularExpressionMatch& found : run.globalMatch(field->toString()))
                words.insert(found.captured().toUpper().remove(nonLetter));
        }
    }
    return words;
}

/// The listed words, with their keys, by how they begin and their length, since a slip keeps
/// how a word begins.
struct Index
{
    explicit Index(const QSet<QString>& words)
    {
        for (const QString& word : words) {
            keys.insert(word, answerwords::key(word));
            byLetter[{word[0], word.size()}].append(word);
            byOnset[{slipreach::onset(word), word.size()}].append(word);
        }
    }

    /// Those that may begin as a word does, each once: with its letter, its second letter or its
    /// sound.
    template <typename Visit>
    void visitNear(const QString& word, qsizetype length, Visit visit) const
    {
        const QChar first = word[0];
        const QChar second = word[1];
        const auto visitAll = [&](const auto& index, QChar start, auto wanted) {
            if (const auto words = index.find({start, length}); words != index.end()) {
                for (const QString& near : words->second) {
                    if (wanted(near))
                        visit(near);
                }
            }
        };
        const auto any = [](const QString&) { return true; };
        visitAll(byLetter, first, any);
        if (second != first)
            visitAll(byLetter, second, any);
        visitAll(byOnset, slipreach::onset(word),
                 [&](const QString& near) { return near[0] != first && near[0] != second; });
    }

    QHash<QString, QString> keys;
    std::map<std::pair<QChar, qsizetype>, QStringList> byLetter;
    std::map<std::pair<QChar, qsizetype>, QStringList> byOnset;
};

/// The listed words that a word of three letters is with a vowel beside another left out, which
/// the marker takes as a slip of it where it is no word: "SE" and "SA" beside "SEA", but not "EY"
/// beside "EYE".
void addShortenedWords(const QString& written, const WordList& list, QSet<QString>& near)
{
    constexpr qsizetype shortWord = 3;
    if (written.size() != shortWord)
        return;
    const auto vowel = [](QChar letter) { return QStringView(u"AEIOUY").contains(letter); };
    for (qsizetype at = 1; at < written.size(); ++at) {
        const QString shortened = QString(written).remove(at, 1);
        if (vowel(written[at]) && vowel(written[at - 1]) && list.words.contains(shortened))
            near.insert(shortened);
    }
}

/// The listed words in reach of a slip from an answer word: other words, and its own forms.
void addNearWords(const QString& written, const WordList& list, const Index& index,
                  std::pair<QSet<QString>, QSet<QString>>& near)
{
    // A slip of a word of one or two letters is another word.
    constexpr qsizetype shortest = 3;
    if (written.size() < shortest)
        return;
    addShortenedWords(written, list, near.first);
    const QString key = answerwords::key(written);
    constexpr qsizetype mostSlips = 3;
    for (qsizetype length = written.size() - mostSlips; length <= written.size() + mostSlips;
         ++length) {
        index.visitNear(written, length, [&](const QString& word) {
            const QString& wordKey = index.keys[word];
            if (wordKey == key
                || !(slipreach::withinReach(word, written) || slipreach::withinReach(wordKey, key)))
                return;
            if (areForms(word, written, list) || areSpellings(word, written, list))
                near.second.insert(word);
            else
                near.first.insert(word);
        });
    }
}

/// The listed words of three letters or fewer that the lists spell without a capital, which are
/// no names or initials ("BO"), in order.
void writeShortWords(const QString& path, const WordList& list)
{
    constexpr qsizetype longest = 3;
    QStringList words;
    for (const QString& word : list.common) {
        if (word.size() <= longest)
            words.append(word);
    }
    words.sort();
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
        qFatal("Cannot write %s", qPrintable(path));
    QTextStream(&out) << words.join(u'\n') << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        QTextStream(stderr) << "usage: nearwords OUTPUT SHORTWORDS WORDLIST... BANKTABLE.json...\n";
        return 2;
    }
    WordList list;
    QSet<QString> keyWords;
    for (int arg = 3; arg < argc; ++arg) {
        const QString path = QString::fromLocal8Bit(argv[arg]);
        if (path.endsWith(".json"))
            keyWords += answerWords(path);
        else
            read(path, path.contains("american") ? list.american : list.british, list.common);
    }
    list.words = list.british + list.american;
    // The words read as numbers and units are mended as slips too, and so are their plurals.
    for (const QString& word : answerunits::wordsRead()) {
        keyWords.insert(word);
        if (!word.endsWith(u'S'))
            keyWords.insert(word + u'S');
    }

    const Index index(list.words);
    std::map<QString, std::pair<QSet<QString>, QSet<QString>>> near;
    for (const QString& written : std::as_const(keyWords))
        addNearWords(written, list, index, near[answerwords::key(written)]);

    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
        qFatal("Cannot write %s", argv[1]);
    QTextStream lines(&out);
    for (const auto& [key, words] : near) {
        QStringList others = words.first.values();
        QStringList forms = words.second.values();
        others.sort();
        forms.sort();
        if (!others.isEmpty() || !forms.isEmpty())
            lines << key << '\t' << others.join(u' ') << '\t' << forms.join(u' ') << '\n';
    }
    writeShortWords(QString::fromLocal8Bit(argv[2]), list);
    return 0;
}

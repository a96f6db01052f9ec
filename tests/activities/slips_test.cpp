// Slips of the pen, against the English word lists: no real word of another meaning passes as a
// slip, and the misspellings that are no word mostly do.

#include "activities/doitattempt.h"
#include "bank/bankrecord.h"
#include "misspellings.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <map>

using namespace orv;

namespace {

/// Each answer word's near words, as "refused" or "form", from a file of lines "KEY\tWORD
/// WORD\tFORM FORM".
std::map<std::pair<QString, QString>, QString> nearWordsIn(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("Cannot read %s", qPrintable(path));
    std::map<std::pair<QString, QString>, QString> verdicts;
    while (!file.atEnd()) {
        const QStringList columns = QString::fromUtf8(file.readLine()).trimmed().split(u'\t');
        for (qsizetype column = 1; column < columns.size(); ++column) {
            for (const QString& word : columns[column].split(u' ', Qt::SkipEmptyParts))
                verdicts[{columns[0], word}] = column == 1 ? "refused" : "form";
        }
    }
    return verdicts;
}

/// A word in capitals, and what it may be without a plural's ending: "CITIES" is also "CITIE",
/// as the near words file it.
QStringList stemsOf(const QString& word)
{
    QStringList stems{word};
    if (word.endsWith(u"IES"))
        stems.append(word.chopped(3) + "IE");
    if (word.endsWith(u"ES"))
        stems.append(word.chopped(2));
    if (word.endsWith(u'S'))
        stems.append(word.chopped(1));
    if (word.endsWith(u'Y'))
        stems.append(word.chopped(1) + "IE");
    return stems;
}

/// The judged near words of a word of an accepted answer, in capitals, which are filed under its
/// key: the word itself or, for a plural, its singular ("CITIES" under "CITIE").
QStringList nearWordsOf(const QString& word, const std::map<QString, QStringList>& refused)
{
    for (const QString& key : stemsOf(word)) {
        if (const auto found = refused.find(key); found != refused.end())
            return found->second;
    }
    return {};
}

/// Whether a word in capitals is one of these, or the singular or plural of one.
bool isOneOf(const QString& word, const QSet<QString>& words)
{
    const QStringList stems = stemsOf(word);
    return std::ranges::any_of(words, [&](const QString& other) {
        return std::ranges::any_of(stemsOf(other),
                                   [&](const QString& stem) { return stems.contains(stem); });
    });
}

bool marks(const QString& id, const QString& typed)
{
    const ActivityKind kind =
        id.startsWith(u"images") ? ActivityKind::DoItImages : ActivityKind::DoItEvidence;
    const auto table = bankTable(kind);
    const auto record = std::ranges::find(table, id.section(u'-', 1, 1), &BankRecord::activitynum);
    if (record == table.end())
        qFatal("No record for %s", qPrintable(id));
    DoItAttempt attempt(*record);
    for (int asked = id.section(u'-', 2, 2).sliced(1).toInt(); asked > 1; --asked)
        attempt.advance();
    return attempt.mark(typed);
}

/// An accepted answer with a near word in place of one of its words.
struct NearWordAnswer
{
    QString id;
    QString typed;
};

/// Each accepted answer with a word that it needs put in place by each judged near word of
/// another meaning. A word that the answer is right without, as "tree" in "Oak tree", is left to
/// the tables of judged answers, and so is a near word that another accepted answer of the
/// question uses, or a form of one, as "Pyramid" beside "Pyramidal".
QList<NearWordAnswer> nearWordAnswers()
{
    std::map<QString, QStringList> refused;
    std::map<QString, QStringList> forms;
    for (const auto& [pair, verdict] : nearWordsIn(QFINDTESTDATA("nearwords-judged.txt")))
        (verdict == u"refused" ? refused : forms)[pair.first].append(pair.second);
    static const QRegularExpression word("[A-Za-z]+");
    const QList<misspellings::Answer> answers = misspellings::acceptedAnswers();
    std::map<QString, QSet<QString>> wordsOfTheAnswers;
    for (const misspellings::Answer& answer : answers) {
        for (const QRegularExpressionMatch& found : word.globalMatch(answer.text)) {
            const QString written = found.captured().toUpper();
            const QStringList formsOfIt = nearWordsOf(written, forms);
            wordsOfTheAnswers[answer.id].insert(written);
            wordsOfTheAnswers[answer.id].unite({formsOfIt.begin(), formsOfIt.end()});
        }
    }
    std::map<QString, QSet<QString>> typed;
    QList<NearWordAnswer> cases;
    for (const misspellings::Answer& answer : answers) {
        for (const QRegularExpressionMatch& found : word.globalMatch(answer.text)) {
            const auto typedFor = [&](const QString& instead) {
                return QString(answer.text)
                    .replace(found.capturedStart(), found.capturedLength(), instead)
                    .simplified();
            };
            if (marks(answer.id, typedFor({})))
                continue;
            for (const QString& near : nearWordsOf(found.captured().toUpper(), refused)) {
                const QString variant = typedFor(near.toLower());
                if (isOneOf(near, wordsOfTheAnswers[answer.id])
                    || typed[answer.id].contains(variant))
                    continue;
                typed[answer.id].insert(variant);
                cases.append({answer.id, variant});
            }
        }
    }
    return cases;
}

} // namespace

class SlipsTest : public QObject
{
    Q_OBJECT

private slots:
    /// The build finds the real words near each answer word in the word lists. Each has been
    /// judged: another word, refused as a slip, or a form of the answer word, which stays one. A
    /// new answer brings new near words, which are judged here before the test passes.
    void everyNearWordHasBeenJudged()
    {
        const auto found = nearWordsIn(ORV_NEARWORDS);
        const auto judged = nearWordsIn(QFINDTESTDATA("nearwords-judged.txt"));
        QStringList unjudged;
        for (const auto& [pair, verdict] : found) {
            const auto judgement = judged.find(pair);
            if (judgement == judged.end() || judgement->second != verdict)
                unjudged.append(pair.first + " " + pair.second + " (" + verdict + ")");
        }
        QVERIFY2(unjudged.isEmpty(),
                 qPrintable("Judge these in nearwords-judged.txt: " + unjudged.join(", ")));
    }

    /// Every accepted answer with a word that it needs put in place by a judged near word of
    /// another meaning ("Sea stamp" for "Sea stump") is refused.
    void nearWordsOfAnotherMeaningAreRefused()
    {
        const QList<NearWordAnswer> tried = nearWordAnswers();
        QStringList accepted;
        for (const auto& [id, typed] : tried) {
            if (marks(id, typed))
                accepted.append(id + " \"" + typed + '"');
        }
        qInfo().noquote() << "Near words of another meaning: tried" << tried.size() << "accepted"
                          << accepted.size() << accepted.join("; ");
        QVERIFY2(accepted.isEmpty(), qPrintable(accepted.join("; ")));
    }

    /// Misspellings of every accepted answer, each no word of the lists, are marked right.
    void misspellingsThatAreNoWordAreForgiven()
    {
        std::map<QString, std::pair<int, QStringList>> byKind;
        int all = 0;
        int refused = 0;
        for (const misspellings::Case& misspelt : misspellings::misspeltAnswers()) {
            auto& [count, examples] = byKind[misspelt.kind];
            ++count;
            ++all;
            if (!marks(misspelt.id, misspelt.typed)) {
                ++refused;
                examples.append(misspelt.id + " \"" + misspelt.typed + '"');
            }
        }
        QString report;
        for (const auto& [kind, tally] : byKind)
            report += QString("\n  %1: %2, refused %3: %4")
                          .arg(kind)
                          .arg(tally.first)
                          .arg(tally.second.size())
                          .arg(tally.second.join("; "));
        qInfo().noquote() << "Misspellings, by kind: tried, refused" << report;
        constexpr int mostRefusedInAHundred = 5;
        QVERIFY2(refused * 100 <= all * mostRefusedInAHundred, qPrintable(report));
    }
};

QTEST_APPLESS_MAIN(SlipsTest)
#include "slips_test.moc"

// Slips of the pen, against the English word lists: no real word of another meaning passes as a
// slip, and the misspellings that are no word mostly do.

#include "activities/doitattempt.h"
#include "bank/bankrecord.h"
#include "misspellings.h"

#include <QFile>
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

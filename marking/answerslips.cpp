#include "marking/answerslips.h"

#include "bank/bankrecord.h"
#include "marking/answerunitwords.h"
#include "marking/slipreach.h"

#include <QFile>
#include <QHash>
#include <QSet>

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

/// The real words near each answer word's key, in capitals, which the build found in the word
/// lists.
const QHash<QString, QSet<QString>>& nearWords()
{
    static const QHash<QString, QSet<QString>> words = [] {
        QHash<QString, QSet<QString>> near;
        QFile file(":/marking/nearwords.txt");
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            qFatal("The near words are not built in");
        while (!file.atEnd()) {
            const QStringList columns = QString::fromUtf8(file.readLine()).split(u'\t');
            if (columns.size() < 2)
                continue;
            const QStringList others = columns[1].split(u' ', Qt::SkipEmptyParts);
            near.insert(columns[0], {others.begin(), others.end()});
        }
        return near;
    }();
    return words;
}

} // namespace

bool isSlipOf(const AnswerToken& typed, const AnswerToken& accepted)
{
    if (!typed.isWord() || !accepted.isWord() || wordsOfTheQuestions().contains(typed.text)
        || nearWords().value(accepted.text).contains(typed.written))
        return false;
    return slipreach::withinReach(typed.text, accepted.text)
           || slipreach::withinReach(typed.written, accepted.written);
}

AnswerTokens mended(AnswerTokens tokens)
{
    static const QSet<QString> read{answerunits::wordsRead().begin(),
                                    answerunits::wordsRead().end()};
    for (AnswerToken& token : tokens) {
        if (!token.isWord() || read.contains(token.text)
            || wordsOfTheQuestions().contains(token.text))
            continue;
        for (const QString& word : answerunits::wordsRead()) {
            // An abbreviation, as "hrs", has no slips: "horse" is not "hrss".
            if (std::ranges::none_of(
                    word, [](QChar letter) { return QStringView(u"AEIOUY").contains(letter); }))
                continue;
            if (isSlipOf(token, {AnswerToken::Kind::Word, word})
                || isSlipOf(token, {AnswerToken::Kind::Word, word, word + u'S'})) {
                token.text = token.written = word;
                break;
            }
        }
    }
    return tokens;
}

} // namespace orv::answerslips

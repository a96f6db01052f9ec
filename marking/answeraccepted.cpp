#include "marking/answeraccepted.h"

#include "marking/answerkinds.h"
#include "marking/answerunits.h"
#include "marking/answerworking.h"
#include "marking/remembered.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace orv::answeraccepted {

bool namesLetterOf(const QString& question, const QStringList& accepted)
{
    static const QRegularExpression letter(R"((?<![.?!]\s)(?<!^)\b([A-Z])\b|\b([B-Z])\b)");
    for (const QRegularExpressionMatch& found : letter.globalMatch(question)) {
        const QString named = found.captured(1) + found.captured(2);
        if (std::ranges::any_of(accepted, [&](const QString& answer) {
                const AnswerTokens tokens = readAnswer(answer);
                return tokens.size() == 1 && tokens.first().isLetter()
                       && tokens.first().text == named;
            }))
            return true;
    }
    return false;
}

namespace {

/// The accepted answers as read, and "U valley" beside "U-shaped valley".
QList<AnswerTokens> readAccepted(const QStringList& accepted)
{
    QList<AnswerTokens> read;
    for (const QString& answer : accepted) {
        const AnswerTokens tokens = readAnswer(answer);
        if (tokens.isEmpty())
            continue;
        read.append(tokens);
        if (const AnswerTokens shortened = withoutShapes(tokens); shortened != tokens)
            read.append(shortened);
    }
    return read;
}

/// The accepted answers of two words, a word and then the thing that it names, with their order
/// turned round, unless that names another answer of the bank: "chamber of magma" is a "magma
/// chamber".
QList<AnswerTokens> turnedRound(const QList<AnswerTokens>& read)
{
    QList<AnswerTokens> turned;
    for (const AnswerTokens& tokens : read) {
        const bool words =
            tokens.size() == 2 && std::ranges::all_of(tokens, [](const AnswerToken& token) {
                return token.isWord() && !token.isLetter();
            });
        if (!words || answerextras::isAnswerTerm(tokens[1].text + u' ' + tokens[0].text))
            continue;
        turned.append({tokens[1], tokens[0]});
    }
    return turned;
}

/// The words of the record's other answers, which name the picture's other labels, but not those
/// of the question's own answers, nor those of a question that says what its lettered answer is.
QSet<QString> labelWords(const QList<OtherQuestion>& others, const QStringList& accepted,
                         const QList<AnswerTokens>& read)
{
    QSet<QString> words;
    for (const OtherQuestion& other : others) {
        if (namesLetterOf(other.question, accepted))
            continue;
        // A word before a letter or a number says what kind of thing that names: "river" in
        // "River B" names no label of its own.
        for (const QString& answer : other.accepted) {
            const AnswerTokens tokens = readAnswer(answer);
            for (qsizetype at = 0; at < tokens.size(); ++at) {
                const bool kind = at + 1 < tokens.size()
                                  && (tokens[at + 1].isLetter()
                                      || tokens[at + 1].kind == AnswerToken::Kind::Number);
                if (tokens[at].isWord() && tokens[at].text.size() > 2 && !kind)
                    words.insert(tokens[at].text);
            }
        }
    }
    for (const AnswerTokens& tokens : read) {
        for (const AnswerToken& token : tokens)
            words.remove(token.text);
    }
    return words;
}

/// The letter that an answer is, alone or after the noun of its kind: "C", "River B".
std::optional<QString> letterOf(const QString& answer)
{
    const AnswerTokens tokens = readAnswer(answer);
    if (tokens.isEmpty() || tokens.size() > 2 || !tokens.last().isLetter()
        || (tokens.size() == 2 && !tokens.first().isWord()))
        return std::nullopt;
    return tokens.last().text;
}

/// The words of the record's other questions that ask for another letter than the question's
/// answers, but none that the question writes itself.
QSet<QString> otherLetterWords(const QString& question, const QList<OtherQuestion>& others,
                               const QStringList& accepted)
{
    QSet<QString> letters;
    for (const QString& answer : accepted) {
        if (const std::optional<QString> letter = letterOf(answer))
            letters.insert(*letter);
    }
    QSet<QString> words;
    if (letters.isEmpty())
        return words;
    for (const OtherQuestion& other : others) {
        const bool another = std::ranges::any_of(other.accepted, [&](const QString& answer) {
            const std::optional<QString> letter = letterOf(answer);
            return letter && !letters.contains(*letter);
        });
        if (!another)
            continue;
        for (const AnswerToken& token : readAnswer(other.question)) {
            if (token.isWord() && !token.isLetter())
                words.insert(token.text);
        }
    }
    for (const AnswerToken& token : readAnswer(question))
        words.remove(token.text);
    return words;
}

/// The words of the record's answers to the questions that name the lettered answer.
QSet<QString> ownLabelWords(const QList<OtherQuestion>& others, const QStringList& accepted)
{
    QSet<QString> words;
    for (const OtherQuestion& other : others) {
        if (!namesLetterOf(other.question, accepted))
            continue;
        for (const QString& answer : other.accepted) {
            for (const AnswerToken& token : readAnswer(answer)) {
                if (token.isWord())
                    words.insert(token.text);
            }
        }
    }
    return words;
}

} // namespace

Asked asked(const QString& question, const QStringList& accepted,
            const QList<OtherQuestion>& others)
{
    thread_local QHash<QString, Asked> questions;
    QString key = accepted.join(u'\n') + u'\n' + question;
    for (const OtherQuestion& other : others)
        key += u'\n' + other.question + u'\n' + other.accepted.join(u'\n');
    return remembered(questions, 500, key, [&] {
        const QList<AnswerTokens> read = readAccepted(accepted);
        answerextras::Vocabulary vocabulary =
            answerextras::vocabularyOf(question, readAnswer(question));
        // The words of one accepted answer may stand beside another: "moderate 5" for "5
        // Moderate".
        for (const AnswerTokens& tokens : read) {
            for (const AnswerToken& token : tokens) {
                if (token.isWord() && !vocabulary.choices.contains(token.text))
                    vocabulary.words.insert(token.text);
            }
            vocabulary.sorts |= answerkinds::sortsNamed(tokens);
        }
        // A question that asks for a value lets it be said as the change that it asks for:
        // "20,000 fewer", "$5600 more per person" where it asks per head.
        const bool value = std::ranges::any_of(read, [](const AnswerTokens& tokens) {
            return std::ranges::any_of(tokens, [](const AnswerToken& token) {
                return token.kind == AnswerToken::Kind::Number;
            });
        });
        if (value) {
            const AnswerTokens questionWords = readAnswer(question);
            vocabulary.words +=
                answerworking::comparisonsAskedBy(questionWords) - vocabulary.choices;
            vocabulary.words += answerunits::sameRateWords(questionWords);
        }
        vocabulary.labels = labelWords(others, accepted, read);
        for (const OtherQuestion& other : others) {
            vocabulary.othersKinds += answerextras::kindsNamedIn(other.question);
            for (const QString& text : QStringList{other.question} + other.accepted) {
                for (const AnswerToken& token : readAnswer(text))
                    vocabulary.othersWords.insert(token.text);
            }
        }
        vocabulary.otherLetters = otherLetterWords(question, others, accepted);
        vocabulary.ownLabel = ownLabelWords(others, accepted);
        return Asked{read, turnedRound(read), std::move(vocabulary)};
    });
}

} // namespace orv::answeraccepted

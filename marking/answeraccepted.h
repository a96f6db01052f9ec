#pragma once

#include "marking/answerextras.h"
#include "marking/typedanswer.h"

#include <QStringList>

/// What a question accepts, read once for every answer typed to it: its accepted answers, and the
/// words that may stand beside them.
namespace orv::answeraccepted {

/// A question's accepted answers and its vocabulary, as every answer to it is compared with them.
struct Asked
{
    QList<AnswerTokens> read;
    /// The answers of two words with their order turned round, which no word qualifies: "chamber
    /// of magma" for "magma chamber", "ranching cattle" for "cattle ranching".
    QList<AnswerTokens> turned;
    answerextras::Vocabulary vocabulary;
};

/// The question's accepted answers as read, "U valley" beside "U-shaped valley", and its
/// vocabulary with the words of its answers and the labels that the record's other answers name,
/// remembered for the questions marked last, since a question is marked many times.
[[nodiscard]] Asked asked(const QString& question, const QStringList& accepted,
                          const QList<OtherQuestion>& others = {});

/// Whether a question names a letter that is one of the accepted answers, as "What type of
/// volcano is Y?" names Y. "A" at the start of a sentence is an article.
[[nodiscard]] bool namesLetterOf(const QString& question, const QStringList& accepted);

} // namespace orv::answeraccepted

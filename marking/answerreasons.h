#pragma once

#include "marking/answerextras.h"

#include <QStringList>

#include <optional>

/// An answer with a reason or a value beside it, as "Stage 3, birth rate falls fast" or
/// "D (the shrub layer)": an examiner marks the answer and reads the rest as its support, unless
/// the rest offers a second answer of the same kind.
namespace orv::answerreasons {

/// Where a typed answer's support may begin: after a bracket, a dash, a comma, a word such as
/// "because" or "at": the end of the answer and the start of its support.
/// Working before an equals sign has no end of the answer before it (-1), and its support starts
/// at the sign.
struct Split
{
    enum class Mark {
        /// A bracket, a dash, "because", a past participle before "by", "at", "in", "on",
        /// "during" or "from", "between" before no number and no "and", or "to" before a name or
        /// a value after words: "a glacial trough carved by a glacier", "a truncated spur cut by
        /// the glacier", "a wave-cut platform exposed at low tide", "arete between two corries",
        /// "uphill to Grey Pike", "uphill to 968 m".
        Explains,
        /// A comma, a slash or a semicolon. A comma or a colon between digits is part of a number
        /// ("100,000", "10:00"), and a slash with no space beside it part of a unit or a pair
        /// ("km/h", "push/pull").
        Lists,
        /// "At", "from" or "up from", before when or where or what the value changed from, "on"
        /// or "in" before a time or place with a number, and "than", "by" or "since" before a
        /// year: "50 cumecs at hour 12", "354, up from 339", "100 on day 8", "60 cm higher than
        /// 2000", "60 cm rise since 2000".
        Tells,
    };
    qsizetype answerEnd;
    qsizetype supportStart;
    Mark mark = Mark::Explains;
};
/// The places where the support may begin, in the order of the text.
[[nodiscard]] QList<Split> splitsOf(QStringView typed);

/// Whether the support offers no second answer of the kind that the accepted answers are: no
/// other choice that the question offers, no hedge, no value in the unit of a value that is the
/// answer, and none of the record's other answers (`labels`) beside a lettered answer or alone.
/// After a comma, a word or two alone are a second answer ("Epicentre, focus"), but beside a
/// lettered answer they name it ("D, the shrub layer"), and a comparison says why ("Westby,
/// lowest unemployment"). A value after "at" says when or where ("200 km/h at 10:00").
[[nodiscard]] bool isOnlySupport(const AnswerTokens& support, const QList<AnswerTokens>& accepted,
                                 const answerextras::Vocabulary& vocabulary,
                                 const AnswerTokens& labels, Split::Mark mark);

/// Whether the support says that the answer is something that a term of the subject names, no
/// word of the answers or the question, which is a second answer: "they are decomposers" beside
/// "producers", "is hydraulic action" beside "abrasion". A lettered answer may be said to be
/// anything: "A is leaf fall".
[[nodiscard]] bool callsItAnotherTerm(const AnswerTokens& support,
                                      const QList<AnswerTokens>& accepted,
                                      const answerextras::Vocabulary& vocabulary);

/// The places where a statement of what the answer is or does may begin: at "is", at a verb
/// that the question uses, as "releases" where it says "releasing", or at one of its verbs in
/// "-ing" that is no choice of it, as "releasing" where it says "releasing" or "releases". The
/// verb is neither answer nor support.
[[nodiscard]] QList<Split> statementsOf(QStringView typed,
                                        const answerextras::Vocabulary& vocabulary);

/// Where the answer begins after a subject and "is" or "are" that say again what the question
/// speaks of, in any of its sentences: after "the nutrients are" in "the nutrients are leached",
/// where the question says that rain washes nutrients out of the soil. The subject holds only the
/// question's words, "this", "it" or "they" and articles, and no choice of the question,
/// negation or word of what the question compares with, which would turn the comparison round
/// ("Lagos is 16 million more" beside "How many million more people live in Delhi than in
/// Lagos?"). Nothing where the answer starts with no such subject.
[[nodiscard]] std::optional<qsizetype> afterSubject(QStringView typed,
                                                    const answerextras::Vocabulary& vocabulary);

/// Whether a statement of what the answer is or does makes no negation or second answer: "leaf
/// fall", but not "not leaf fall" or "B".
[[nodiscard]] bool isStatement(const AnswerTokens& statement);

/// Whether the working before a result is sums alone, with no hedge.
[[nodiscard]] bool isWorking(const AnswerTokens& working);

} // namespace orv::answerreasons

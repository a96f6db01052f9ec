#pragma once

#include "bank/picturefacts.h"
#include "marking/answertokens.h"

#include <QSet>

#include <optional>

/// The values that a picture shows beside an answer: where an answer names a label of the picture
/// and gives a value beside it, the value must be one that the picture shows for that label, as
/// "X (900)" where the table gives country X 900; a value that the picture gives another label,
/// or another part of the picture than the one that the question names, shows a misreading.
namespace orv::answerfacts {

/// The values that the picture shows for an answer, and the differences and ratios of two of them
/// in one measure, which follow from it ("a surplus of 50" beside a supply of 80 and a demand of
/// 30), each in every reading of its number; the numbers that are no values beside it: those that
/// name the parts of the picture that the question asks about ("1990") and those of the question
/// and its answers; and those that name the parts that it does not ask about ("2020").
struct Shown
{
    QSet<QString> values;
    /// The classes that a map's key shades, as "8 to 11", each of which shows every value in it.
    QList<std::pair<double, double>> classes;
    QSet<QString> numbers;
    QSet<QString> otherParts;
};

/// The key under which what is worked out of a picture's facts and a question's accepted answers
/// is remembered.
[[nodiscard]] QString keyOf(const QList<PictureFact>& facts, const QList<AnswerTokens>& accepted);

/// What the picture shows for the accepted answers, each of which may be a label of it or the
/// name of a part: the values of every fact that one of them names, in the part that the question
/// names where they are in several parts and the question names some. Nothing where the picture
/// shows no value for them.
[[nodiscard]] std::optional<Shown> shownFor(const QList<PictureFact>& facts,
                                            const QList<AnswerTokens>& accepted,
                                            const QString& question);

/// Whether a value of the support beside an answer is none that the picture shows for it, or a
/// number names a part that the question does not ask about. A number that names a part or that
/// the question or the answers hold is no value of it, nor is a number that a comparison bounds
/// ("over 40%"); working ("400 - 160 = 240") is weighed as working.
[[nodiscard]] bool belies(QStringView support, const Shown& shown);

/// Whether the value is one that the picture shows.
[[nodiscard]] bool isShown(const AnswerTokens& value, const Shown& shown);

/// A value written straight before or after the rest of an answer, as in "Secondary 50%" or "678
/// metres, Ling Fell": the value, perhaps with "about" and a unit, and the rest, each as written.
struct Beside
{
    AnswerTokens value;
    AnswerTokens rest;
};
[[nodiscard]] QList<Beside> valuesBeside(QStringView typed);

/// Whether one of the picture's labels is the words, and the picture shows the value for it:
/// "Ling Fell" beside "678".
[[nodiscard]] bool labelShows(const QList<PictureFact>& facts, const AnswerTokens& label,
                              const AnswerTokens& value);

/// Whether the support beside a value that is the answer names a label of the picture that shows
/// no such value: "200 km/h at 08:00" where the picture shows 200 km/h at 10:00 alone.
[[nodiscard]] bool mislabels(const QList<PictureFact>& facts, const AnswerTokens& answer,
                             const AnswerTokens& support);

/// Whether the support gives the two readings of the picture that the value which is the answer
/// is the difference of, each after a word of the part of the picture that it is read from, for a
/// label that the question names: "60, demand 80 supply 20" beside the deficit in August, where
/// the picture shows a demand of 80 and a supply of 20 for August.
[[nodiscard]] bool readsTheDifference(const QList<PictureFact>& facts, const AnswerTokens& answer,
                                      const AnswerTokens& support, const AnswerTokens& question);

/// Whether the support names, by a number after a word, a part of the picture that is named by a
/// number and that the question does not ask about, where the question asks about such parts:
/// "100 on day 7" where it asks about day 8, "45 in 1990" where it asks about 2020, "the eye at
/// 10:00" where it asks about 12:00. The numbers of the question and of its answers name none.
[[nodiscard]] bool namesAnotherPart(const QList<PictureFact>& facts, const AnswerTokens& question,
                                    const QList<AnswerTokens>& accepted,
                                    const AnswerTokens& support);

} // namespace orv::answerfacts

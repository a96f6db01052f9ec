#pragma once

#include "marking/answertokens.h"

#include <QSet>

/// Working beside a value that shows how it was found: "15 (70 - 55)", "8 hours (hour 4 to hour
/// 12)", "4 months, Jun-Sep". Its numbers are no second answer, since they arrive at the answer.
namespace orv::answerworking {

/// Whether the numbers of the text, joined by signs or by "to", arrive at one of the answer's
/// numbers, as rounded there: a sum or a difference worked out, the span of a range, counting its
/// ends or not, or the share of a change ("10% (2000 to 200)"). Words between the numbers ("coal
/// 5 + gas 40") name what they are. Months count as numbers where no digits are written. The
/// numbers may leave unsaid the `zerosUnsaid` thousands that the question asks in: "50 to 30, so
/// 20,000". A
/// "+" that the answer box refused leaves two spaces ("200  200") or, between digits, a run of
/// them, which in a sum reads as the numbers that it was where they come to the one value of
/// the answer ("601510" as 60 + 15 + 10): numbers of two digits or more, none larger than the
/// value, in a run of five digits or more, counting the `digitsRunOn` of a value that the box
/// has run on after the working's last number.
struct Arrival
{
    int zerosUnsaid = 0;
    qsizetype digitsRunOn = 0;
    /// Numbers listed with commas or "and" are added up, as before a word that states their sum:
    /// "200 and 200 is 400", "120, 90, 60 so 270".
    bool listed = false;
};
[[nodiscard]] bool arrivesAt(QStringView working, const AnswerTokens& answer,
                             const Arrival& arrival = {});

/// Whether the text is working written out, numbers joined by signs alone with perhaps a unit
/// after each, that arrives at none of the answer's numbers: "9000 / 3000" beside "30 times", or
/// "37 - 21" beside 17. Working whose numbers the question gives may say when or where instead,
/// as "2000-2100" beside a rise by 2100.
[[nodiscard]] bool missesTheValue(QStringView working, const AnswerTokens& answer,
                                  const AnswerTokens& question, const Arrival& arrival = {});

/// Where each word that states the result of working stands, from the space before it to the
/// space after it: "is" in "200 and 200 is 400", "so" in "120, 90, 60 so 270mm".
[[nodiscard]] QList<std::pair<qsizetype, qsizetype>> resultWordsIn(QStringView typed);

/// The places at which a value may start that the answer box has run straight on after the
/// working that comes to it, as it refuses the "=" between them: "40-1723" is 40 - 17 = 23, and
/// "1209060270" is 120 + 90 + 60 = 270. The value's number is a number of an accepted answer as
/// it is written there, and starts within the last run of digits of the typed answer.
[[nodiscard]] QList<qsizetype> runOnValueStarts(QStringView typed,
                                                const QList<AnswerTokens>& accepted);

/// Whether a change from one value to another beside the answer is not the change that the
/// question names: "10 to 15" is no trebling, where "5 to 15" is.
[[nodiscard]] bool belies(QStringView working, QStringView question);

/// Whether the support beside a grid reference only spells out its easting and its northing:
/// "345557 - 34 east, 55 north", "3552, easting first then northing". Its numbers are the first
/// figures of the easting or of the northing. The support is read with ordinals as words.
[[nodiscard]] bool spellsGridReference(const AnswerTokens& support, const AnswerTokens& answer);

/// Whether the numbers of the support are all numbers that the question names, after the word
/// that it names them with, as the time or place of its reading: "100 (day 8)" where it asks for
/// day 8. None is of the kind that an accepted answer counts: "Day 6 (day 7)" offers a second day.
[[nodiscard]] bool repeatsQuestion(const AnswerTokens& support, const AnswerTokens& question,
                                   const QList<AnswerTokens>& accepted);

/// Whether every accepted answer is a range, as an age group "20-29" is, and the support holds
/// a value but no range, in another unit or far beyond the ranges' bounds: "20-29, about 525
/// thousand" gives the group's size, which is no second group, where "20-29, 30" may be.
[[nodiscard]] bool isValueBesideRange(const AnswerTokens& support,
                                      const QList<AnswerTokens>& accepted);

/// The typed answer with the bounds of an accepted range parted again where the answer box has
/// run them together, refusing the "–" between them: "2029" is "20-29" where "20–29" is
/// accepted. Only the two bounds run together whole are parted.
[[nodiscard]] AnswerTokens withRangesRestored(const AnswerTokens& typed,
                                              const QList<AnswerTokens>& accepted);

/// The comparisons that say the change a question asks for, which may stand after the value that
/// answers it: "20,000 fewer" for "By how many did journeys fall?", "60 cm higher" for "How far
/// does the sea rise?", "$5600 more" for "How much higher is it?". A question that compares
/// names its own direction, whatever its verb: "How much less does the sea rise?" asks for less.
[[nodiscard]] QSet<QString> comparisonsAskedBy(const AnswerTokens& question);

} // namespace orv::answerworking

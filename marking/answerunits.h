#pragma once

#include "marking/answertokens.h"

#include <QSet>

/// Units as students write them: "m3/s", "m^3/s", "cumecs" and "cubic metres per second" are one
/// unit, and so are "km/h", "kph" and "kilometres an hour", or "%" and "per cent".
namespace orv::answerunits {

/// How to read the numbers of an answer.
struct Reading
{
    /// "16m" is 16 million where an answer is in millions and 16 metres where it is in metres.
    bool mIsMillion = false;
    /// The power of ten of a number without a multiplier, for a question asked "in thousands".
    int zerosUnsaid = 0;
    /// A length in metres, a mass in kilograms and a volume in litres: "2 km" is "2000 m".
    bool inBaseUnits = false;
    /// "Ml" after a number is megalitres, where the question speaks of millions of litres; it is
    /// millilitres elsewhere.
    bool mlIsMegalitre = false;
    /// The units or things that the question counts in multiples of, and the power of ten of its
    /// multiple: where it asks "in millions of litres", "60 litres" is 60 litres all the same, and
    /// so 0.00006 of its millions, as "20 journeys" is twenty where it asks how many thousand.
    QSet<QString> inMultiples = {};
    int multipleZeros = 0;
};

/// The unit after each number as one Unit token, and a currency or "x" before it moved after it.
/// A multiplier such as "thousand", "k" or "million" is taken into the number: "40k" is 40000.
[[nodiscard]] AnswerTokens withUnits(const AnswerTokens& given, const Reading& reading = {});

/// The power of ten in which a question asks for a number: 3 for "How many thousand", 6 for
/// "in millions of litres", and 0 for none.
[[nodiscard]] int zerosAskedFor(const AnswerTokens& question);

/// The typed answer with the "²" or "³" that the answer box refuses put back after a length,
/// where the answers give an area or a volume in another unit of length: "20 000 000 m" is
/// 20 000 000 m² beside "20 km²". A length in the answers' own unit stays a length, as "20 km"
/// beside "20 km²" is what a student who mistakes the unit writes.
[[nodiscard]] AnswerTokens withPowersRestored(const AnswerTokens& typed,
                                              const QList<AnswerTokens>& answers);

/// Whether an "m" after a number could be either.
[[nodiscard]] bool hasLoneM(const AnswerTokens& tokens);

/// The units that a question counts in a multiple of, as litres in "in millions of litres per
/// day", after the multiple that zerosAskedFor() finds; where no unit follows it, the things
/// that it counts, which its plural nouns after the multiple name: journeys in "By how many
/// thousand did car journeys fall?".
[[nodiscard]] QSet<QString> unitsInMultiples(const AnswerTokens& question);

/// The units that a question asks its answer in, by name straight after "how many" or "in": "In
/// how many months of the year", "in degrees Celsius". Empty where it names none so, as "How many
/// earthquakes were recorded on day 8?" or "in millions of litres", whose multiple is read apart.
[[nodiscard]] QSet<QString> unitsAskedIn(const AnswerTokens& question);

/// Whether the typed answer writes an accepted answer's number in a unit that is neither the one
/// that the question asks in nor the accepted answers' own: "4 years" where it asks "In how many
/// months of the year", or "17 days" where it asks in degrees Celsius.
[[nodiscard]] bool givesAnotherUnit(const AnswerTokens& typed, const QList<AnswerTokens>& accepted,
                                    const AnswerTokens& question);

/// Whether a typed answer writes "Ml" or "ML" after a number, which by its case may be
/// megalitres, where "ml" is millilitres.
[[nodiscard]] bool writesMegalitres(QStringView typed);

/// The words that name what a question counts per, where it counts per person: "per head", "per
/// person" and "per capita" are one.
[[nodiscard]] QSet<QString> sameRateWords(const AnswerTokens& question);

/// Whether a question or its answers speak of millions of litres, or of megalitres.
[[nodiscard]] bool speaksOfMegalitres(const AnswerTokens& tokens);

/// The units that a question speaks of, after a number or by name alone: "in millions of litres
/// per day" speaks of litres per day.
[[nodiscard]] QSet<QString> unitsNamed(const AnswerTokens& tokens);

} // namespace orv::answerunits

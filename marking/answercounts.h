#pragma once

#include "bank/picturefacts.h"
#include "marking/answerextras.h"
#include "marking/answertokens.h"

#include <optional>

/// The members that a count lists beside it: "3 (Millgate, Eastfield, Docks)" counts the wards
/// that the question bounds, and each that it names must be one of them.
namespace orv::answercounts {

/// The values from `least` to `most`, each taken in.
struct Span
{
    double least;
    double most;
};

/// The values that a value of a picture spans: "8 to 11", "12 or more" up from 12, "15" alone.
/// Nothing where it holds no number.
[[nodiscard]] std::optional<Span> spanOf(const AnswerTokens& value);

/// Whether the support beside a count, for a question that asks how many of something pass a
/// bound ("8 per cent or more", "over 100 mm"), names a label of the picture none of whose values
/// the bound takes in: "Northwood" where the key puts it in "4 to 7". A value that is a class is
/// taken in only whole ("8 to 11" is 8 per cent or more, "4 to 7" is not, "12 or more" is).
[[nodiscard]] bool namesAnother(const QList<PictureFact>& facts, const QString& question,
                                const AnswerTokens& count, const AnswerTokens& support);

/// Whether a count, for a question that asks how many of something, names in the one word after
/// it another thing than it counts: "4 plants" where it asks how many primary consumers. The
/// words of the question, of the record's other questions and of the accepted answers say what
/// the things counted are called ("4 animals" where another question asks which animal is a
/// tertiary consumer), as may a word that names any thing ("4 species").
[[nodiscard]] bool countsAnotherThing(const AnswerTokens& typed, const QString& question,
                                      const answerextras::Vocabulary& vocabulary);

} // namespace orv::answercounts

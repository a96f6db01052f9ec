#pragma once

#include "marking/answertokens.h"

/// Numbers as students write them, in digits or in words.
namespace orv {

[[nodiscard]] bool isDigitAt(const QString& text, qsizetype at);

/// The number in digits that starts at the cursor, which it leaves past the number. A full stop
/// between digits is a decimal point, and a comma or a space before three digits groups
/// thousands: "40,000" and "40 000" are forty thousand, but "15 20" is two numbers.
[[nodiscard]] QString digitsAt(const QString& text, qsizetype& at);

/// The shortest digits of a number: "040.50" is "40.5". A time such as "12:00" stays as it is.
[[nodiscard]] QString shortestNumber(QString digits);

/// The numbers written in words as numbers: "twenty-three", "two hundred and five", "two
/// thousand and ten".
[[nodiscard]] AnswerTokens withNumberWords(const AnswerTokens& tokens);

/// The tokens without a word that says the next is a number, between a noun and the number that
/// names one of its kind: "well number 2" and "well no. 2" are "well 2".
[[nodiscard]] AnswerTokens withoutNumberWords(const AnswerTokens& tokens);

/// Roman numerals up to thirty-nine as numbers, as in "stage III", but not a letter that the
/// question names, as in "point X", nor an "x" beside a number, which means "times".
[[nodiscard]] AnswerTokens withRomanNumerals(const AnswerTokens& tokens,
                                             const AnswerTokens& question);

} // namespace orv

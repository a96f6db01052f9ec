#pragma once

#include "marking/answertokens.h"

#include <QStringList>

#include <optional>

/// The words and symbols of units, and the phrases that they make.
namespace orv::answerunits {

struct Unit
{
    QString name;
    /// A whole word, which a question may use with no number before it: "in metres".
    bool named = false;
};

/// Whether the token at the cursor is this word or symbol.
[[nodiscard]] bool isAt(const AnswerTokens& tokens, qsizetype at, QStringView text);

/// The words of three letters or more that are read as numbers, multipliers or units, whose
/// slips are mended before the answer is read: "16 millon" is "16 million".
[[nodiscard]] const QStringList& wordsRead();

/// The one name of a unit's word or symbol, such as "H" for "hrs"; empty for other words.
[[nodiscard]] QString unitName(const QString& word);

/// A unit, or a rate of one unit to another, that starts at the cursor, which it moves past:
/// "km per hour", "litres a day", "per day", "per 1000".
[[nodiscard]] std::optional<Unit> unitAt(const AnswerTokens& tokens, qsizetype& at);

} // namespace orv::answerunits

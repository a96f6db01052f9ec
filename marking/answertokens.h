#pragma once

#include <QList>
#include <QString>

namespace orv {

/// One piece of a typed answer, read as an examiner reads it.
struct AnswerToken
{
    enum class Kind { Word, Number, Unit, Symbol };

    Kind kind;
    /// A word's key (see answerwords), a number in its shortest decimal digits, a unit's one name,
    /// or the symbol itself.
    QString text;
    /// A word as it was written, in capitals, which joins the next one: "lady bird" is "ladybird".
    QString written = text;

    bool operator==(const AnswerToken&) const = default;
    [[nodiscard]] bool is(Kind wanted, QStringView wantedText) const
    {
        return kind == wanted && text == wantedText;
    }
    [[nodiscard]] bool isWord() const { return kind == Kind::Word; }
    [[nodiscard]] bool isLetter() const { return isWord() && text.size() == 1; }
};
using AnswerTokens = QList<AnswerToken>;

/// The words, numbers and symbols of a text, without case, accents, punctuation or a leading
/// article. A full stop between digits is a decimal point, a comma or a space before three digits
/// groups thousands, and a hyphen before a number is a minus; numbers may be written in words.
/// Units are read by answerunits.
[[nodiscard]] AnswerTokens readAnswer(QStringView text);

/// The same, but with numbers in words left as the words: a question's "how many thousand" names
/// the thousands that its answer may leave unsaid, and is no number of its own.
[[nodiscard]] AnswerTokens readWords(QStringView text);

/// The tokens without "shaped" after a letter that names a shape: "U-shaped valley" is written
/// "U valley" too.
[[nodiscard]] AnswerTokens withoutShapes(const AnswerTokens& tokens);

} // namespace orv

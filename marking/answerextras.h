#pragma once

#include "marking/answertokens.h"

#include <QSet>

#include <span>

/// The words that an answer may hold besides an accepted one: "the permafrost layer", "from the
/// west", or words of the question, but no negation, second answer, comparison or other value.
namespace orv::answerextras {

/// What a question lets an answer add: its words, but not the choices that it offers, and the
/// units that it uses.
struct Vocabulary
{
    QSet<QString> words;
    /// The choices that the question offers: "high" and "low" in "Is it high or low?".
    QSet<QString> choices;
    QSet<QString> units;
    /// "From which direction": "to the west" names the other way, and the reverse.
    bool asksFrom = false;
    bool asksTowards = false;
};

/// What the question lets an answer add.
[[nodiscard]] Vocabulary vocabularyOf(const QString& question, const AnswerTokens& asked);

/// Whether a token of a typed answer may stand beside the accepted answer that it holds.
[[nodiscard]] bool isAllowedExtra(std::span<const AnswerToken> typed, std::size_t at,
                                  const Vocabulary& vocabulary);

} // namespace orv::answerextras

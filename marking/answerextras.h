#pragma once

#include "marking/answertokens.h"

#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>
#include <vector>

/// The words that an answer may hold besides an accepted one: "the permafrost layer", "from the
/// west", or words of the question, but no negation, second answer, comparison or other value.
namespace orv::answerextras {

/// What a question lets an answer add: its words, but not the choices that it offers, and the
/// units that it uses.
struct Vocabulary
{
    QSet<QString> words;
    /// The choices that the question offers: "high" and "low" in "Is it high or low?", and the
    /// words of the one that it names where it asks for "the other": "ice" in "Melting land ice
    /// is one cause of the rise. Name the other".
    QSet<QString> choices;
    QSet<QString> units;
    /// The kind of thing that it asks for: "ward" in "Which ward".
    QSet<QString> kinds;
    /// What it compares with, after "than": "women" in "How many more men than women", which
    /// after "more" in an answer turns the comparison round.
    QSet<QString> comparedWith;
    /// The letters and names that it says the comparison of, before "than": "Q" in "How many
    /// years longer is life expectancy in country Q than in country P", which after "than" in an
    /// answer turns the comparison round.
    QSet<QString> comparedFrom;
    /// Whether it asks for a height of its own, measured from no place that it names, which an
    /// answer may give above sea level: "How high is the summit?".
    bool asksHeight = false;
    /// Whether it asks for a depth, measured from no place that it names, which an answer may
    /// give below the surface: "At what depth does the well run sideways?".
    bool asksDepth = false;
    /// Every word of the question, in whichever sentence, and those that it writes as a
    /// possessive: "the Earth's path".
    QSet<QString> questionWords;
    QSet<QString> possessives;
    /// The words of which the question says what something is of or for: "stone" in "a source of
    /// stone".
    QSet<QString> objects;
    /// The words that the question writes in the plural after a verb, whose singular before an
    /// answer says what it acts on, as a noun does before another: "nutrient leaching" where it
    /// says that rain washes nutrients out.
    QSet<QString> plurals;
    /// The letters that the question names after a noun, each with its noun's key: "PLATE A".
    QSet<QString> namedLetters;
    /// The words of the record's other answers, which name the picture's other labels.
    QSet<QString> labels;
    /// The words of the record's other questions and their answers: "inner" where one asks "Which
    /// zone is the inner city?".
    QSet<QString> othersWords;
    /// The kinds of thing that the record's other questions ask for: "ANIMAL" where one asks
    /// which animal is a tertiary consumer.
    QSet<QString> othersKinds;
    /// The words of the record's other questions that ask for another letter than its answers,
    /// which say what that letter is, and that the question does not write: "dead leaves falling"
    /// beside the question that asks which arrow shows the uptake of nutrients.
    QSet<QString> otherLetters;
    /// The words of the record's answers to the questions that name the lettered answer, which say
    /// what it is: "composite" where another question asks what type of volcano Y is.
    QSet<QString> ownLabel;
    /// The sorts of thing that the question and its answers name (see answerkinds).
    unsigned sorts = 0;
    /// "From which direction": "to the west" names the other way, and the reverse.
    bool asksFrom = false;
    bool asksTowards = false;
};

/// The words that say what kind of thing a question asks for, after "which", "what" or "name":
/// "RAINFOREST" in "Name the rainforest at X".
[[nodiscard]] QSet<QString> kindsNamedIn(const QString& question);

/// What the question lets an answer add.
[[nodiscard]] Vocabulary vocabularyOf(const QString& question, const AnswerTokens& asked);

/// Whether the tokens of a typed answer outside the run that says an accepted answer name another
/// answer of the questions, as a list would ("Waterfall, hanging valley"), rather than after a
/// word that makes them qualify it ("the waterfall in its hanging valley").
[[nodiscard]] bool namesAnotherAnswer(std::span<const AnswerToken> typed, std::size_t first,
                                      std::size_t end, std::span<const AnswerToken> accepted,
                                      const QSet<QString>& kinds);

/// Whether two questions ask for things of different kinds, as "Name the process" and "Name
/// landform A" do, so that the answer to one is no second answer to the other. Where either
/// names no kind of thing, they may ask for the same.
[[nodiscard]] bool asksAnotherKind(const Vocabulary& one, const Vocabulary& other);

/// Whether the typed answer compares with what the question says its comparison of, after
/// "than": "16 million more than Delhi" beside "How many million more people live in Delhi than
/// in Lagos?", which turns it round.
[[nodiscard]] bool comparesWithItsSubject(std::span<const AnswerToken> typed,
                                          const Vocabulary& vocabulary);

/// An answer as its words' keys joined by spaces, if it is one to three words and no more than
/// a neutral word: the form in which the bank's answers and terms are held.
[[nodiscard]] std::optional<QString> termOf(const QString& answer);

/// Whether words' keys, joined by spaces, are a do-it answer of the bank: "CORRIE", "SHRUB LAYER".
[[nodiscard]] bool isAnswerTerm(const QString& words);

/// Whether words' keys, joined by spaces, are a term of the subject: a do-it answer of the bank,
/// or a term that its matching activities define, as "ATTRITION".
[[nodiscard]] bool isSubjectTerm(const QString& words);

/// Whether a word's key is a word of a term of the subject, or the verb in "-ing" of one:
/// "spreading" of "sea floor spreading", "percolating" of "percolation", "freezing" of "freeze
/// thaw".
[[nodiscard]] bool isWordOfATerm(const QString& word);

/// Whether one to three words of the tokens in a row, none of them one of `own`, are a term of
/// the subject: beside an answer, where they say who or what does it, they are a second answer,
/// as in "abrasion by attrition".
[[nodiscard]] bool namesATerm(std::span<const AnswerToken> tokens, const QSet<QString>& own);

/// The same, of the terms that `taken` takes.
[[nodiscard]] bool namesATermThat(std::span<const AnswerToken> tokens, const QSet<QString>& own,
                                  const std::function<bool(const QString&)>& taken);

/// Whether a word's key compares: "more", "under", "lowest".
[[nodiscard]] bool isComparing(const QString& word);

/// Whether a word's key is a negation or a word that joins a second answer: "not", "or".
[[nodiscard]] bool isRefused(const QString& word);

/// Whether a word's key makes no claim of its own: an article, a preposition or a word that names
/// the kind of thing that the answer is, as "layer".
[[nodiscard]] bool isNeutral(const QString& word);

/// Whether a typed word straight after an answer says what sort of thing the answer is: a noun
/// of a sort that the question or its answers name, which they write themselves ("an arete
/// ridge" where the question calls it a ridge, "a storm surge flood" where it says the sea
/// flooded) or which names any thing of the sort ("Raven Tarn lake", "nuclear power stations"),
/// and no choice, label or answer of its own.
[[nodiscard]] bool saysItsSort(const AnswerToken& token, const Vocabulary& vocabulary);

/// Whether a token of a typed answer may stand beside the accepted answer that it holds.
[[nodiscard]] bool isAllowedExtra(std::span<const AnswerToken> typed, std::size_t at,
                                  const Vocabulary& vocabulary);

} // namespace orv::answerextras

#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

/// How the words of a typed answer are compared: the forms of one word that a student may write
/// share one key.
namespace orv::answerwords {

/// The key of a word in capitals without accents: British and US spellings of the words that the
/// questions use, and the singular and plural of a noun, give one key.
[[nodiscard]] QString key(const QString& word);

/// The keys of these words, for lists that are compared with keys.
[[nodiscard]] QSet<QString> keys(std::initializer_list<const char*> words);

/// The keys of the other forms of a word's key that a student may answer in: "GREW" and "GROWN"
/// for "GROW", "AGED" for "AGE", "FLOWED" and "FLOWING" for "FLOW", and "DEEP" for "DEPTH", as a
/// measure is named.
[[nodiscard]] QStringList formsOf(const QString& key);

/// The value of a number word from zero to ninety; a hundred and a thousand are read apart.
[[nodiscard]] std::optional<int> numberWord(const QString& key);

/// The value of an ordinal from "zeroth" to "ninetieth".
[[nodiscard]] std::optional<int> ordinalWord(const QString& key);

/// Whether a word's key is an article: "a", "an" or "the".
[[nodiscard]] bool isArticle(const QString& key);

/// The keys of the number words and the ordinals.
[[nodiscard]] QStringList numberWordKeys();

/// Whether a word in "-ing" is the verb of a noun in "-ion" that names what it does, with the
/// same stem: "expanding" for "expansion", "condensing" for "condensation", "eroding" for
/// "erosion", "depositing" for "deposition".
[[nodiscard]] bool isVerbOfNoun(const QString& doing, const QString& noun);

} // namespace orv::answerwords

#pragma once

#include <QSet>
#include <QStringList>

/// The misspellings that students make of a word, systematically: a doubled letter written once
/// or a single one twice, one vowel for another, two neighbours swapped, a silent letter dropped,
/// and one spelling of a sound for another.
namespace orv::misspellings {

struct Misspelling
{
    QString word;
    const char* kind;
};

/// The misspellings of a word in capitals that are no word of the lists.
[[nodiscard]] QList<Misspelling> of(const QString& word, const QSet<QString>& realWords);

/// A misspelt answer to one question, as "images-12-q3" names it.
struct Case
{
    QString id;
    QString typed;
    const char* kind;
};

/// An accepted answer of a do-it question, as "images-12-q3" names the question.
struct Answer
{
    QString id;
    QString text;
};

/// Every accepted answer of the do-it questions, in the bank's order.
[[nodiscard]] QList<Answer> acceptedAnswers();

/// Every accepted answer of the do-it questions with one word misspelt, each way once.
[[nodiscard]] QList<Case> misspeltAnswers();

/// The words of the British and American lists, in capitals.
[[nodiscard]] const QSet<QString>& realWords();

} // namespace orv::misspellings

/*
 * Decides whether a short support beside an answer is just a letter, perhaps after placing words
 * or label nouns, that differs from the letters in the question. The support's form is checked
 * first, and only then are the question's letters gathered and compared.
 */
#include "marking/answerletterbeside.h"

#include "marking/answertermkinds.h"
#include "marking/answerwords.h"

#include <QRegularExpression>

namespace orv::answerletterbeside {
namespace {

/// The letters that a question names: capitals that stand alone, other than one that begins a
/// sentence, which may be its article ("A bend that has been cut off").
QSet<QString> lettersNamedIn(QStringView question)
{
    // The lookarounds refuse a capital that touches a letter, an apostrophe or a hyphen, so the
    // "X" of "X-ray" is not taken for a label.
    static const QRegularExpression letter(R"((?<![A-Za-z'’-])([A-Z])(?![A-Za-z'’-]))");
    static const QRegularExpression sentenceStart(R"((?:^|[.?!:;]\s*)$)");
    QSet<QString> letters;
    const QString text = question.toString();
    for (const QRegularExpressionMatch& found : letter.globalMatch(text)) {
        const QString before = text.first(found.capturedStart(1));
        const bool starts = sentenceStart.match(before).hasMatch();
        // Only "A" is dropped at the start of a sentence; "B is a river" still names B, and
        // "landform A" still names A.
        if (!(starts && found.captured(1) == u"A"))
            letters.insert(found.captured(1));
    }
    return letters;
}

} // namespace

bool placesItAtAnotherLetter(const AnswerTokens& support, QStringView question,
                             const answerextras::Vocabulary& vocabulary)
{
    static const QSet<QString> placing = answerwords::keys({"AT", "IN", "ON", "BY"});
    constexpr qsizetype longest = 3;
    if (support.isEmpty() || support.size() > longest || !support.last().isLetter())
        return false;
    for (qsizetype at = 0; at + 1 < support.size(); ++at) {
        const AnswerToken& token = support[at];
        const bool labelNoun = token.isWord() && !token.isLetter()
                               && (vocabulary.questionWords.contains(token.text)
                                   || answertermkinds::kindNouns().contains(token.text));
        // One word of any other sort makes the support more than a placed letter, as in "near D",
        // and it is not judged here.
        if (!(token.isWord() && (placing.contains(token.text) || labelNoun)))
            return false;
    }
    const QSet<QString> named = lettersNamedIn(question);
    // With no letter in the question there is nothing to differ from. Where it names only B, "at
    // A" gives true and "at B" false.
    return !named.isEmpty() && !named.contains(support.last().text);
}

} // namespace orv::answerletterbeside

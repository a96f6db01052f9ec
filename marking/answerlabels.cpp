#include "marking/answerlabels.h"

#include "marking/answerwords.h"

#include <QRegularExpression>
#include <QSet>

namespace orv::answerlabels {
namespace {

/// A word's key, or a mark as it stands; a mark parts two labels.
QStringList piecesOf(QStringView typed)
{
    static const QRegularExpression piece(R"([A-Za-z]+|[,;:.?!/]|\s-+\s)");
    QStringList pieces;
    for (const QRegularExpressionMatch& match : piece.globalMatch(typed)) {
        const QString text = match.captured().trimmed();
        const bool word = text.front().isLetter();
        pieces.append(word && text.size() > 1 ? answerwords::key(text.toUpper()) : text.toUpper());
    }
    return pieces;
}

bool isLetter(const QString& piece)
{
    return piece.size() == 1 && piece.front().isLetter();
}

/// The nouns that name the labels of the kind asked for. The kind that the question asks for
/// is one where a letter answers it: "Which stage" asked of numbered stages reads "stage V" as a
/// numeral.
QSet<QString> labelNouns(const QString& question, const answeraccepted::Asked& asked, bool lettered)
{
    static const QRegularExpression kind(
        R"(\b(?:which|what)\s+(?:lettered\s+|labelled\s+|marked\s+)?([A-Za-z]+))",
        QRegularExpression::CaseInsensitiveOption);
    QSet<QString> nouns;
    if (lettered) {
        nouns = asked.vocabulary.kinds;
        for (const QRegularExpressionMatch& named : kind.globalMatch(question))
            nouns.insert(answerwords::key(named.captured(1).toUpper()));
    }
    for (const QString& named : asked.vocabulary.namedLetters)
        nouns.insert(named.section(u' ', 0, 0));
    for (const AnswerTokens& answer : asked.read) {
        for (qsizetype at = 1; at < answer.size(); ++at) {
            if (answer[at].isLetter() && answer[at - 1].isWord() && !answer[at - 1].isLetter())
                nouns.insert(answer[at - 1].text);
        }
    }
    return nouns;
}

} // namespace

bool namesAnotherLabel(QStringView typed, const QString& question,
                       const answeraccepted::Asked& asked)
{
    const QStringList pieces = piecesOf(typed);
    if (pieces.size() < 2)
        return false;
    QSet<QString> letters;
    for (const AnswerTokens& answer : asked.read) {
        for (const AnswerToken& token : answer) {
            if (token.isLetter())
                letters.insert(token.text);
        }
    }
    const QSet<QString> nouns = labelNouns(question, asked, !letters.isEmpty());
    const auto another = [&](const QString& noun, const QString& letter) {
        return !letters.contains(letter)
               && !asked.vocabulary.namedLetters.contains(noun + u' ' + letter);
    };
    // "A river B": the letter A before a label.
    if (pieces.size() > 2 && pieces[0] == u"A" && nouns.contains(pieces[1]) && isLetter(pieces[2])
        && another(pieces[1], pieces[0]))
        return true;
    for (qsizetype at = 1; at < pieces.size(); ++at) {
        const QString& noun = pieces[at - 1];
        const QString& letter = pieces[at];
        if (!nouns.contains(noun) || !isLetter(letter))
            continue;
        const bool next = at + 1 < pieces.size();
        const bool article = letter == u"A" && next && pieces[at + 1].front().isLetter()
                             && !nouns.contains(pieces[at + 1]) && !isLetter(pieces[at + 1]);
        if (!article && another(noun, letter))
            return true;
    }
    return false;
}

} // namespace orv::answerlabels

/*
 * Replaces a student's everyday word with the term that the question or an accepted answer uses,
 * so that later comparison by key finds them equal. Tokens are replaced one for one, so their
 * number and order stay as typed.
 */
#include "marking/answernames.h"

#include "marking/answerwords.h"

#include <QHash>

#include <algorithm>

namespace orv::answernames {
namespace {

/// The words as written, in capitals, by the keys of the terms that they are other names of.
const QHash<QString, QStringList>& otherNames()
{
    static const QHash<QString, QStringList> names = [] {
        QHash<QString, QStringList> byTerm;
        // The term is stored by its key but the other name as written, so "falls" stands for a
        // waterfall while "fall" does not. Centre and middle are listed both ways, as either may
        // be the accepted word.
        for (const auto& [term, other] :
             {std::pair{"WATERFALL", "FALLS"}, std::pair{"CENTRE", "MIDDLE"},
              std::pair{"MIDDLE", "CENTRE"}, std::pair{"SIDE", "SLOPE"},
              std::pair{"SIDE", "SLOPES"}})
            byTerm[answerwords::key(QString::fromLatin1(term))].append(QString::fromLatin1(other));
        return byTerm;
    }();
    return names;
}

} // namespace

AnswerTokens withOtherNames(const AnswerTokens& typed, const QList<AnswerTokens>& answers,
                            const QSet<QString>& questionWords)
{
    // Holds the keys of the question and of all the answers: it both protects words from being
    // replaced and limits which terms may replace them.
    QSet<QString> own = questionWords;
    for (const AnswerTokens& answer : answers) {
        for (const AnswerToken& token : answer)
            own.insert(token.text);
    }
    AnswerTokens named = typed;
    for (AnswerToken& token : named) {
        if (!token.isWord() || own.contains(token.text))
            continue;
        for (auto term = otherNames().cbegin(); term != otherNames().cend(); ++term) {
            // The hash has no fixed order, which does no harm while each other name is listed
            // under one term; under two, the term chosen could vary.
            if (own.contains(term.key()) && term->contains(token.written)) {
                token = {AnswerToken::Kind::Word, term.key()};
                break;
            }
        }
    }
    return named;
}

} // namespace orv::answernames

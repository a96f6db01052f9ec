#include "marking/answertermkinds.h"

#include "bank/bankrecord.h"
#include "marking/answerwords.h"

#include <QHash>
#include <QRegularExpression>

namespace orv::answertermkinds {
namespace {

using TermKinds = QHash<QString, QSet<QString>>;

/// Adds to the terms' kinds the kinds that a question asks for, to the term of its answer.
void addAsked(TermKinds& found, const QString& question, const QString& answer)
{
    const QSet<QString> asked = answerextras::kindsNamedIn(question) & kindNouns();
    if (asked.isEmpty())
        return;
    if (const auto term = answerextras::termOf(answer))
        found[*term] += asked;
}

/// The kinds that the bank's do-it questions ask their answers to be, and its choice questions
/// their options: every option of a choice names a thing of the kind that it asks for.
void addQuestions(TermKinds& found)
{
    static const QRegularExpression slot("^question([1-5])([a-d])$");
    for (const ActivityKind kind : {ActivityKind::DoItImages, ActivityKind::DoItEvidence}) {
        for (const BankRecord& record : bankTable(kind)) {
            for (const auto& [name, text] : record.fields) {
                if (const QRegularExpressionMatch answer = slot.match(name); answer.hasMatch())
                    addAsked(found, record[QStringLiteral("question") + answer.captured(1)], text);
            }
        }
    }
    for (const BankRecord& record : bankTable(ActivityKind::MultipleChoice)) {
        for (const QString option : {"answer1", "answer2", "answer3", "answer4"})
            addAsked(found, record[QStringLiteral("question")], record[option]);
    }
}

/// The kinds that a matching activity's statement defines its term as: a process where it is
/// something done or happening ("Waves hurling pebbles at a cliff", "Rainwater soaking into the
/// soil"), and a kind that a noun names before what qualifies it ("The thin, rocky outermost
/// layer of the Earth" is a layer).
QSet<QString> definedKinds(const QString& statement)
{
    static const QRegularExpression happening(R"(^(?!(?:a|an|the)\b)(?:\w+\s+){0,2}\w+ing\b)",
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression qualified(
        R"(\b(?:of|that|which|where|who|in|into|on|at|from|to|with|by|for|until)\b|[;(])",
        QRegularExpression::CaseInsensitiveOption);
    QSet<QString> kinds;
    if (happening.match(statement).hasMatch())
        kinds.insert(answerwords::key(QStringLiteral("PROCESS")));
    const qsizetype head = statement.indexOf(qualified);
    for (const AnswerToken& token :
         readAnswer(statement.first(head < 0 ? statement.size() : head))) {
        if (kindNouns().contains(token.text))
            kinds.insert(token.text);
    }
    return kinds;
}

/// The kinds of the terms of the subject, as the bank says them.
const TermKinds& termKinds()
{
    static const TermKinds kinds = [] {
        TermKinds found;
        addQuestions(found);
        for (const BankRecord& record : bankTable(ActivityKind::Matching)) {
            if (const auto term = answerextras::termOf(record[QStringLiteral("answer")]))
                found[*term] += definedKinds(record[QStringLiteral("statement")].trimmed());
        }
        return found;
    }();
    return kinds;
}

} // namespace

const QSet<QString>& kindNouns()
{
    static const QSet<QString> nouns = answerwords::keys(
        {"LANDFORM", "FEATURE", "PROCESS", "LAYER",     "ZONE",       "MARGIN",  "PLATE",
         "BOUNDARY", "STORE",   "FLOW",    "SECTOR",    "BIOME",      "SOURCE",  "FUEL",
         "HAZARD",   "ROCK",    "COUNTRY", "CONTINENT", "SETTLEMENT", "VILLAGE", "TOWN",
         "CITY",     "WARD",    "MONTH",   "DAY",       "YEAR",       "MOVEMENT"});
    return nouns;
}

bool namesATermOfTheKind(std::span<const AnswerToken> tokens, const QSet<QString>& own,
                         const QSet<QString>& asked)
{
    return answerextras::namesATermThat(tokens, own, [&asked](const QString& term) {
        const QSet<QString> kinds = kindsOf(term);
        return asked.isEmpty() || kinds.isEmpty() || kinds.intersects(asked);
    });
}

bool isJoiningOrDoubting(const QString& word)
{
    static const QSet<QString> words =
        answerwords::keys({"A", "AN", "THE", "AND", "OR", "ALSO", "PLUS", "THEN", "EITHER", "BOTH",
                           "TOO", "MAYBE", "PERHAPS", "PROBABLY", "POSSIBLY", "ETC"});
    return words.contains(word);
}

QSet<QString> kindsAskedBy(const answerextras::Vocabulary& vocabulary)
{
    return vocabulary.kinds & kindNouns();
}

QSet<QString> kindsOf(const QString& term)
{
    return termKinds().value(term);
}

QSet<QString> kindsOfTermsEndingIn(const QString& word)
{
    static const TermKinds byLastWord = [] {
        TermKinds found;
        for (auto term = termKinds().cbegin(); term != termKinds().cend(); ++term) {
            const qsizetype space = term.key().lastIndexOf(u' ');
            if (space > 0)
                found[term.key().sliced(space + 1)] += term.value();
        }
        return found;
    }();
    return byLastWord.value(word);
}

bool isNamedByTheBank(const QString& term)
{
    static const QSet<QString> options = [] {
        QSet<QString> found;
        for (const BankRecord& record : bankTable(ActivityKind::MultipleChoice)) {
            for (const QString option : {"answer1", "answer2", "answer3", "answer4"}) {
                if (const auto named = answerextras::termOf(record[option]))
                    found.insert(*named);
            }
        }
        return found;
    }();
    return options.contains(term) || answerextras::isSubjectTerm(term);
}

bool isOfTheKind(const QString& term, const QSet<QString>& asked)
{
    return kindsOf(term).intersects(asked);
}

bool namesOnlyOtherTerms(std::span<const AnswerToken> tokens, const QSet<QString>& own,
                         const QSet<QString>& asked)
{
    constexpr std::size_t longest = 3;
    bool named = false;
    for (std::size_t at = 0; at < tokens.size();) {
        const AnswerToken& token = tokens[at];
        if (token.kind == AnswerToken::Kind::Symbol
            || (token.isWord() && isJoiningOrDoubting(token.text))) {
            ++at;
            continue;
        }
        // The longest term of the kind from here, which may hold words of `own` but not only
        // them: "shrub layer" where the question asks for a layer.
        std::size_t end = at;
        bool others = false;
        QStringList words;
        for (std::size_t next = at; next < std::min(tokens.size(), at + longest); ++next) {
            if (!tokens[next].isWord())
                break;
            words.append(tokens[next].text);
            others = others || !own.contains(tokens[next].text);
            if (others && isOfTheKind(words.join(u' '), asked))
                end = next + 1;
        }
        if (end == at)
            return false;
        named = true;
        at = end;
    }
    return named;
}

} // namespace orv::answertermkinds

/*
 * Steps through one do-it record and keeps its score. A step may be marked repeatedly, because its
 * result is held apart from the earlier ones and is added to them only when advance leaves the
 * step. The first question with empty text ends the record, so questions must be numbered without
 * gaps.
 */
#include "activities/doitattempt.h"

#include "marking/typedanswer.h"

#include <QRegularExpression>

#include <array>
#include <utility>

namespace orv {
namespace {

constexpr int fullScore = 5;
constexpr std::array answerLetters{"a", "b", "c", "d"};

/// How the gap step, which no record uses today, has always been marked.
QString normalised(const QString& answer)
{
    // The article goes first, while the space that the pattern needs after it is still there, and
    // after toUpper, since the pattern knows capitals only. "The 50 % rule" becomes
    // "50PERCENTRULE".
    static const QRegularExpression article(R"(^\s*(THE|AN|A)\s+)");
    constexpr QStringView ignored = u" .,'’;…^";
    return answer.toUpper()
        .remove(article)
        .removeIf([&](QChar character) { return ignored.contains(character); })
        .replace(QChar(u'%'), QStringLiteral("PERCENT"));
}

} // namespace

DoItAttempt::DoItAttempt(const BankRecord& record)
    : m_record(&record)
    , m_question(record["fillinthegaps"].isEmpty() ? 1 : 0)
{}

QString DoItAttempt::prompt() const
{
    return isGapStep() ? (*m_record)["fillinthegaps"] : field(m_question);
}

QString DoItAttempt::modelAnswer() const
{
    return isGapStep() ? (*m_record)["fillinthegapsanswer"] : field(m_question, "a");
}

bool DoItAttempt::mark(const QString& typed)
{
    m_doitrightanswer = accepts(typed);
    return m_doitrightanswer;
}

int DoItAttempt::score() const
{
    if (!m_doitrightanswer)
        return m_earlierRight;
    const int right = m_earlierRight + 1;
    const bool isLast = field(m_question + 1).isEmpty();
    // Without a gap step, three right answers out of three score 5, as right and m_question are
    // both 3 at the last question. Two out of three score 2.
    return isLast && right == m_question ? fullScore : right;
}

bool DoItAttempt::advance()
{
    if (field(m_question + 1).isEmpty())
        return false;
    // Clearing the result as it is counted makes the next question start as not right, so score
    // does not credit it before it is marked.
    if (std::exchange(m_doitrightanswer, false))
        ++m_earlierRight;
    ++m_question;
    return true;
}

QString DoItAttempt::field(int question, const char* letter) const
{
    // Without a letter this is the question itself, as in "question2"; with one it is an accepted
    // answer, as in "question2a".
    return (*m_record)["question" + QString::number(question) + letter];
}

bool DoItAttempt::accepts(const QString& typed) const
{
    if (isGapStep())
        return normalised(typed) == normalised(modelAnswer());
    QStringList accepted;
    for (const char* letter : answerLetters)
        accepted.append(field(m_question, letter));
    QList<OtherQuestion> others;
    // All the record's other questions are passed to the marker with their accepted answers,
    // whether or not they have been asked yet.
    for (int question = 1; !field(question).isEmpty(); ++question) {
        if (question == m_question)
            continue;
        OtherQuestion other{field(question), {}};
        for (const char* letter : answerLetters)
            other.accepted.append(field(question, letter));
        others.append(std::move(other));
    }
    return isRightTypedAnswer(typed, accepted, field(m_question), others,
                              pictureFacts((*m_record)["imagereference"]));
}

} // namespace orv

#include "shell/signinreply.h"

#include "common/homeworkrequests.h"
#include "common/sessionstate.h"
#include "common/version.h"

namespace orv {
namespace {

/// As a whole value, this stands for an empty list or text.
constexpr double emptyValue = 2000;

QString listText(const LooseValue& member)
{
    return member.number() == emptyValue ? QStringLiteral("[]") : member.text();
}

/// Reads a member that holds JSON text, if it is there at all. False if it cannot be read.
template <typename Document, typename Parser>
bool readNested(const LooseValue& member, Parser parse, std::optional<Document>& document)
{
    if (!member.isTruthy())
        return true;
    document = parse(listText(member));
    return document.has_value();
}

} // namespace

std::optional<SignInReply> SignInReply::read(const FormReply& reply)
{
    SignInReply result;
    result.m_members = LooseValue::parse(reply.var1ToEnd());
    if (result.status().isEmpty() || (result.isSuccess() && !result.readDocuments()))
        return std::nullopt;
    return result;
}

bool SignInReply::readDocuments()
{
    for (const ActivityKind kind : activityKinds) {
        const LooseValue member = m_members["datajson" + QString::number(number(kind))];
        if (!readNested(member, ProgressDocument::parse, m_progress[kind]))
            return false;
    }
    const std::optional<AvailableLists> lists = readAvailableLists(m_members);
    if (!lists)
        return false;
    m_lists = *lists;
    return readNested(m_members["homework"], parseHomeworkTask, m_homework)
           && readNested(m_members["homeworkall"], parseHomeworkTask, m_homeworkall);
}

QString SignInReply::status() const
{
    return m_members["status"].text();
}

bool SignInReply::isSuccess() const
{
    return status() == u"success";
}

bool SignInReply::wantsNoAccountSignIn() const
{
    return status() == u"Login details not recognised."
           && leadingInteger(m_members["QMXlink"].text()) == -1
           && leadingInteger(m_members["staffmember"].text()) == 0;
}

std::optional<double> SignInReply::newestversion() const
{
    const double announced = leadingDecimal(m_members["version"].text());
    return announced > toNumber(QString(version)) ? std::optional(announced) : std::nullopt;
}

void SignInReply::applyTo(SessionState& session, Coursework& coursework, QuestionBank& bank) const
{
    if (const LooseValue lastaccess = m_members["lastaccess"]; lastaccess.isTruthy())
        session.lastaccess = lastaccess.number();
    if (const LooseValue score = m_members["score"]; score.isTruthy())
        session.userscore = leadingInteger(score.text());

    for (const ActivityKind kind : activityKinds) {
        coursework.progress[kind] = m_progress[kind].value_or(coursework.progress[kind]);
        coursework.saved[kind] = coursework.progress[kind];
    }
    coursework.homeworkdata = m_homework.value_or(coursework.homeworkdata);
    coursework.homeworkdataall = m_homeworkall.value_or(coursework.homeworkdataall);
    bank.receive(m_lists);

    const LooseValue email = m_members["email"];
    session.school = m_members["schoolname"].text();
    session.yeargroup = m_members["year"].text();
    session.emailaddress = email.number() == emptyValue ? QString() : email.text();
    session.classname = m_members["classname"].text();
    session.membershiptype = m_members["mt"].number();
    session.schoolid = m_members["sessionid"].text();
    session.userid = m_members["idvalue"].text();
    session.securitycode = RollingToken(session.userid, m_members["token"].text());
    session.staffmember = m_members["staffmember"].number();
}

} // namespace orv

#include "shell/outbox.h"

#include "common/coursework.h"
#include "common/sessionstate.h"
#include "shell/appserver.h"

#include <algorithm>
#include <utility>

namespace orv {

Outbox::Outbox(AppServer& server, SessionState& session, Coursework& coursework)
    : m_server(server)
    , m_session(session)
    , m_coursework(coursework)
{}

void Outbox::send(ActivityResult result, Action saved, NotSaved notSaved)
{
    const auto sameRecord = [&](const Waiting& waiting) {
        return waiting.result.kind == result.kind
               && waiting.result.activitynum == result.activitynum;
    };
    // The first may be on its way already, and must be answered as it was sent.
    const auto from = m_waiting.begin() + (m_sending ? 1 : 0);
    const auto earlier = std::find_if(from, m_waiting.end(), sameRecord);
    Waiting waiting{std::move(result), std::move(saved), std::move(notSaved)};
    if (earlier != m_waiting.end())
        *earlier = std::move(waiting);
    else
        m_waiting.append(std::move(waiting));
    sendFirst();
}

void Outbox::flush(std::function<void(qsizetype)> done)
{
    m_flushed = std::move(done);
    m_refusedWhileFlushing = 0;
    if (m_waiting.isEmpty())
        reportFlushed();
    else
        sendFirst();
}

void Outbox::clear()
{
    // A reply that is still to come belongs to the sign-in that has ended, and never runs.
    m_waiting.clear();
    m_sending = false;
    m_flushed = {};
    m_refusedWhileFlushing = 0;
}

void Outbox::sendFirst()
{
    if (m_sending || m_waiting.isEmpty())
        return;
    m_sending = true;
    ActivityResult& result = m_waiting.first().result;
    // Every mark of the kind that is not yet on the server goes with it.
    result.jsonfeed = m_coursework.progress[result.kind].toJson();
    const ProgressDocument sent = m_coursework.progress[result.kind];
    m_server.post(
        request::saveActivity(m_session, result),
        [this, sent](const FormReply& reply) {
            if (!isAcceptance(reply.success())) {
                onRefused();
                return;
            }
            m_coursework.saved[m_waiting.first().result.kind] = sent;
            onAccepted(reply.success());
        },
        [this] { onFailed(); });
}

void Outbox::onAccepted(const QString& success)
{
    m_session.securitycode = RollingToken(m_session.userid, success);
    m_sending = false;
    const Action saved = m_waiting.takeFirst().saved;
    if (saved)
        saved();
    if (m_waiting.isEmpty())
        reportFlushed();
    sendFirst();
}

void Outbox::onRefused()
{
    // The server has said no to this mark, and would say so again. It stays in the progress
    // document, which goes with the next mark of its kind; a flush counts it as not got through.
    m_sending = false;
    if (m_flushed)
        ++m_refusedWhileFlushing;
    const NotSaved notSaved = m_waiting.takeFirst().notSaved;
    if (notSaved)
        notSaved(SaveFault::Refused);
    if (m_waiting.isEmpty())
        reportFlushed();
    sendFirst();
}

void Outbox::onFailed()
{
    // Every mark waits for the next try, and each that was waiting for an answer is told.
    m_sending = false;
    QList<NotSaved> told;
    for (Waiting& waiting : m_waiting) {
        if (waiting.notSaved)
            told.append(std::exchange(waiting.notSaved, {}));
        waiting.saved = {};
    }
    for (const NotSaved& notSaved : told)
        notSaved(SaveFault::ConnectionFailed);
    reportFlushed();
}

void Outbox::reportFlushed()
{
    if (const auto flushed = std::exchange(m_flushed, {}))
        flushed(m_waiting.size() + std::exchange(m_refusedWhileFlushing, 0));
}

} // namespace orv

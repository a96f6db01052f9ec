#pragma once

#include "common/activityrequests.h"
#include "platform/timing.h"

#include <QList>

#include <functional>

namespace orv {

class AppServer;
struct Coursework;
struct SessionState;

enum class SaveFault { Refused, ConnectionFailed };

/// The marks on their way to the server. They go one at a time and in order, each with the token
/// that the one before earned. A mark that does not get through waits, and goes again before the
/// next mark or at the end of the sign-in, until it does. What the server has accepted of each
/// kind is kept in `Coursework::saved`, which is what the tiles count.
class Outbox
{
public:
    using NotSaved = std::function<void(SaveFault)>;

    Outbox(AppServer& server, SessionState& session, Coursework& coursework);

    /// Sends a mark of the record, with the kind's whole progress document as it is then, after
    /// those that wait. One of the handlers runs: once it has got through, or once it or a mark
    /// before it has not. A mark that waits for the same record gives way to it.
    void send(ActivityResult result, Action saved, NotSaved notSaved);
    /// Sends the marks that wait, and then says how many did not get through, the refused among
    /// them.
    void flush(std::function<void(qsizetype unsent)> done);
    [[nodiscard]] qsizetype unsent() const { return m_waiting.size(); }
    /// Drops every mark that waits, as a sign-in ends.
    void clear();

private:
    struct Waiting
    {
        ActivityResult result;
        Action saved;
        NotSaved notSaved;
    };

    void sendFirst();
    void onAccepted(const QString& success);
    void onRefused();
    void onFailed();
    void reportFlushed();

    AppServer& m_server;
    SessionState& m_session;
    Coursework& m_coursework;
    QList<Waiting> m_waiting; ///< the first is on its way while m_sending
    bool m_sending = false;
    std::function<void(qsizetype)> m_flushed;
    qsizetype m_refusedWhileFlushing = 0;
};

} // namespace orv

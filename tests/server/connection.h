#pragma once

#include "common/form.h"
#include "common/loosevalue.h"
#include "tests/support/liveserver.h"

#include <memory>

namespace orv::server {

/// One kept-alive HTTPS connection that trusts the server's own certificate alone.
class Connection
{
public:
    /// From a loopback address of its own, if given one, as another device would be.
    explicit Connection(const test::LiveServer& server, const char* from = nullptr);

    /// Both are empty when no reply came.
    QByteArray post(const QByteArray& path, const QByteArray& body);
    QByteArray get(const QByteArray& path, const FormFields& query);

    LooseValue signIn(const QString& school, const QString& userid, const QString& password);

    /// Whether the last request went on a connection made before it, and when its connection was
    /// made, secured, and answered, in ms from its start.
    struct Times
    {
        bool reused;
        double connected;
        double secured;
        double answered;
    };
    [[nodiscard]] Times lastTimes() const;

private:
    QByteArray perform(const QByteArray& target);

    const test::LiveServer& m_server;
    std::shared_ptr<void> m_curl;
};

/// The fields that name the user of a sign-in reply, and then `fields`.
[[nodiscard]] FormFields as(const LooseValue& signIn, const FormFields& fields);

} // namespace orv::server

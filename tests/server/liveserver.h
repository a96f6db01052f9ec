#pragma once

#include "common/form.h"
#include "common/loosevalue.h"

#include <QProcess>

#include <memory>

namespace orv::server {

/// The path of brindleorv-server, which is built into the same folder as its tests.
[[nodiscard]] QString serverProgram();

/// The real program, serving a data folder on a free port. Throws if it does not start.
class LiveServer
{
public:
    explicit LiveServer(const QString& folder, const QStringList& options = {});
    ~LiveServer();
    Q_DISABLE_COPY_MOVE(LiveServer)

    QProcess process;
    // From its app.ini.
    QByteArray url;
    QByteArray certificate;
    QString scramblerKey;
};

/// One kept-alive HTTPS connection that trusts the server's own certificate alone.
class Connection
{
public:
    explicit Connection(const LiveServer& server);

    /// Both are empty when no reply came.
    QByteArray post(const QByteArray& path, const QByteArray& body);
    QByteArray get(const QByteArray& path, const FormFields& query);

    LooseValue signIn(const QString& school, const QString& userid, const QString& password);

private:
    QByteArray perform(const QByteArray& target);

    const LiveServer& m_server;
    std::shared_ptr<void> m_curl;
};

/// The fields that name the user of a sign-in reply, and then `fields`.
[[nodiscard]] FormFields as(const LooseValue& signIn, const FormFields& fields);

} // namespace orv::server

#pragma once

#include "common/loosevalue.h"
#include "tests/support/liveserver.h"

#include <QTemporaryDir>

#include <optional>

namespace orv::test {

struct Login
{
    QString school;
    QString userid;
    QString password;
};

/// The real brindleorv-server on a free port, with a demo school of its own.
class DemoServer
{
public:
    DemoServer();

    /// Starts it again, on the same port, after kill().
    void start() { m_server->start(); }
    void kill() { m_server->kill(); }

    [[nodiscard]] QString dataFolder() const { return m_data.path(); }
    [[nodiscard]] QString appIni() const { return m_data.filePath("app.ini"); }

    /// All of demo-logins.json.
    [[nodiscard]] const LooseValue& logins() const { return m_logins; }
    [[nodiscard]] Login student(std::size_t index = 0) const { return login("students", index); }
    [[nodiscard]] Login teacher(std::size_t index = 0) const { return login("staff", index); }

private:
    [[nodiscard]] Login login(const QString& role, std::size_t index) const;

    QTemporaryDir m_data;
    LooseValue m_logins;
    std::optional<LiveServer> m_server; ///< made once the demo school is there
};

} // namespace orv::test

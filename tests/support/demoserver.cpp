/*
 * Has the server program fill a temporary folder with a demo school, reads the logins left there,
 * then serves that folder.
 */
#include "tests/support/demoserver.h"

#include <QFile>

namespace orv::test {

DemoServer::DemoServer()
{
    QFile logins(m_data.filePath("demo-logins.json"));
    // The file is opened only after the program has succeeded, since || stops at a non-zero exit
    // code.
    if (QProcess::execute(serverProgram(), {"demo", "--data", dataFolder()}) != 0
        || !logins.open(QIODevice::ReadOnly)) {
        qFatal("The demo school could not be made");
    }
    m_logins = LooseValue::parse(QString::fromUtf8(logins.readAll()));
    m_server.emplace(dataFolder(), QStringList(), m_data.filePath("server.log"));
}

Login DemoServer::login(const QString& role, std::size_t index) const
{
    const LooseValue account = m_logins[role].elements().at(index);
    return {m_logins["school"].text(), account["userid"].text(), account["password"].text()};
}

} // namespace orv::test

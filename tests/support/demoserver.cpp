#include "tests/support/demoserver.h"

#include <QSettings>
#include <QTest>

namespace orv::test {
namespace {

constexpr int patience = 120'000;

QString program()
{
    return QCoreApplication::applicationDirPath() + "/brindleorv-server";
}

} // namespace

DemoServer::DemoServer()
{
    QFile logins(m_data.filePath("demo-logins.json"));
    if (QProcess::execute(program(), {"demo", "--data", dataFolder()}) != 0
        || !logins.open(QIODevice::ReadOnly)) {
        qFatal("The demo school could not be made");
    }
    m_logins = LooseValue::parse(QString::fromUtf8(logins.readAll()));
    start();
}

DemoServer::~DemoServer()
{
    kill();
}

void DemoServer::start()
{
    QFile::remove(appIni());
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(m_data.filePath("server.log"), QIODevice::Append);
    m_process.start(program(),
                    {"serve", "--data", dataFolder(), "--port", QString::number(m_port)});
    if (!QTest::qWaitFor([this] { return QFile::exists(appIni()); }, patience))
        qFatal("The server did not start");
    m_port = QUrl(QSettings(appIni(), QSettings::IniFormat).value("server").toString()).port();
}

void DemoServer::kill()
{
    m_process.kill();
    m_process.waitForFinished(patience);
}

Login DemoServer::login(const QString& role, std::size_t index) const
{
    const LooseValue account = m_logins[role].elements().at(index);
    return {m_logins["school"].text(), account["userid"].text(), account["password"].text()};
}

} // namespace orv::test

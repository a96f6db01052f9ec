/*
 * Runs the server program as a child process, once to make a school or for as long as a LiveServer
 * lives. The settings that a test needs to connect are read back from the app.ini in the data
 * folder, so they are valid only after start() has returned. Each start() reads them again.
 */
#include "tests/support/liveserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QUrl>

namespace orv::test {
namespace {

/// The sanitizers make the first start slow.
constexpr int patience = 120'000;

} // namespace

QString serverProgram()
{
    return QCoreApplication::applicationDirPath() + "/brindleorv-server";
}

void makeSchoolFolder(const QString& folder, const QString& program)
{
    QProcess process;
    process.start(program,
                  {"add-school", "--data", folder, "--school", "TEST", "--name", "Test School"});
    // The wait also returns false if the program could not be launched, in which case there is no
    // exit code to judge by.
    if (!process.waitForFinished(patience) || process.exitCode() != 0)
        qFatal("No school was made: %s", process.readAllStandardError().constData());
}

LiveServer::LiveServer(QString folder, QStringList options, QString log, QString program)
    : m_folder(std::move(folder))
    , m_options(std::move(options))
    , m_log(std::move(log))
    , m_program(std::move(program))
{
    start();
}

LiveServer::~LiveServer()
{
    process.terminate();
    process.waitForFinished(patience);
}

void LiveServer::start()
{
    if (!m_log.isEmpty())
        process.setStandardErrorFile(m_log, QIODevice::Append);
    // The first start passes port 0, so the system picks one; later starts pass the port read
    // below.
    process.start(m_program,
                  QStringList{"serve", "--data", m_folder, "--port", QString::number(m_port)}
                      + m_options);
    // It says where it listens once app.ini is written.
    if (!process.waitForReadyRead(patience))
        qFatal("The server did not start: %s", process.readAllStandardError().constData());
    const QSettings settings(m_folder + "/app.ini", QSettings::IniFormat);
    url = settings.value("server").toByteArray();
    // A relative path is taken from the data folder, and an absolute one stays as it is.
    certificate = QDir(m_folder).filePath(settings.value("ca_certificate").toString()).toUtf8();
    scramblerKey = settings.value("scrambler_key").toString();
    m_port = static_cast<quint16>(QUrl(QString::fromUtf8(url)).port());
}

void LiveServer::kill()
{
    process.kill();
    process.waitForFinished(patience);
}

} // namespace orv::test

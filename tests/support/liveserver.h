#pragma once

#include <QProcess>

namespace orv::test {

/// The path of brindleorv-server, which is built into the same folder as its tests.
[[nodiscard]] QString serverProgram();

/// Makes a data folder with one school in it, TEST, for a server that needs no more; the program
/// serves no folder that it has not made. If it cannot, the test program ends.
void makeSchoolFolder(const QString& folder, const QString& program = serverProgram());

/// The real program, serving a data folder. It starts on a free port, and on the same one again
/// after kill(). If it does not start, the test program ends.
class LiveServer
{
public:
    /// What it writes to stderr is appended to the log file if one is named, and is otherwise left
    /// in `process`.
    explicit LiveServer(QString folder, QStringList options = {}, QString log = {},
                        QString program = serverProgram());
    ~LiveServer();
    Q_DISABLE_COPY_MOVE(LiveServer)

    void start();
    void kill();
    /// Where it listens on loopback.
    [[nodiscard]] quint16 port() const { return m_port; }

    QProcess process;
    // From its app.ini.
    QByteArray url;
    QByteArray certificate;
    QString scramblerKey;

private:
    QString m_folder;
    QStringList m_options;
    QString m_log;
    QString m_program;
    quint16 m_port = 0;
};

} // namespace orv::test

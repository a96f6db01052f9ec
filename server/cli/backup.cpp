#include "server/cli/commands.h"

#include "server/failure.h"
#include "server/storage/datafolder.h"
#include "server/storage/privatefile.h"

#include <QDir>
#include <QFile>

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orv::server::commands {
namespace {

constexpr int busyTimeoutMs = 10'000;

/// Beside the database, what a restored server needs to be the same server to every device: the
/// keys that read its passwords and that each device's settings hold, and its own certificate
/// with its key, without which it would make a new one that no device trusts.
constexpr const char* keptFiles[] = {"storage.key", "scrambler.key", "certificate.pem",
                                     "certificate.key"};

QString userName()
{
    const passwd* user = getpwuid(geteuid());
    return user ? QString::fromLocal8Bit(user->pw_name) : QString::number(geteuid());
}

/// Makes the folder `partial`, for this user alone, on the way to `copy`, and says plainly why it
/// cannot.
void makeBackupFolder(const QString& partial, const QString& copy)
{
    if (mkdir(QFile::encodeName(partial).constData(), S_IRWXU) == 0)
        return;
    const int error = errno;
    if (error == EEXIST)
        throw Failure(QString("%1 is there already, as a backup that stopped short leaves it: "
                              "remove it, or give another folder.")
                          .arg(partial));
    throw Failure(QString("Cannot write the backup %1: %2. Give a folder in one that the user %3 "
                          "may write to.")
                      .arg(copy, QString::fromLocal8Bit(std::strerror(error)), userName()));
}

void copyDatabase(const QString& from, const QString& to)
{
    SQLite::Database source(from.toStdString(), SQLite::OPEN_READONLY);
    // The server's writer holds its lock for a moment at a time.
    source.setBusyTimeout(busyTimeoutMs);
    SQLite::Database target(to.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // Busy or locked, the copy stopped short.
    if (const int result = SQLite::Backup(target, source).executeStep(); result != SQLITE_DONE)
        throw SQLite::Exception("the database stayed busy", result);
}

/// The database, and each of the files kept beside it that the data folder has, whose names it
/// adds to `kept`.
void copyInto(const QDir& data, const QDir& into, QStringList& kept)
{
    try {
        copyDatabase(DataFolder::databaseFileIn(data.path()), into.filePath("brindleorv.db"));
    } catch (const SQLite::Exception& error) {
        throw Failure(QString("Cannot copy the database: %1").arg(error.what()));
    }
    for (const char* name : keptFiles) {
        if (data.exists(name)) {
            writePrivateFile(into.filePath(name), readFile(data.filePath(name)));
            kept << name;
        }
    }
}

} // namespace

void backup(const Options& options)
{
    const QDir data(existingDataFolder(options));
    const QString copy = QDir::cleanPath(QDir(options.text("to")).absolutePath());
    if (QFileInfo::exists(copy))
        throw Failure(QString("%1 is there already.").arg(copy));

    // The copy is a data folder that a server can be started on as it is. SQLite copies a
    // consistent state while the server goes on writing, and the folder takes its name only once
    // it is whole.
    const QString partial = copy + ".part";
    makeBackupFolder(partial, copy);
    QStringList kept{"the database"};
    try {
        copyInto(data, QDir(partial), kept);
        if (!QDir().rename(partial, copy))
            throw Failure(QString("Cannot rename %1 to %2.").arg(partial, copy));
    } catch (...) {
        // The folder is this command's own.
        QDir(partial).removeRecursively();
        throw;
    }
    say(QString("Copied %1 to %2.").arg(kept.join(", "), copy));
    if (!data.exists("certificate.pem"))
        say("The server's certificate is not among them: keep the files that --certificate and "
            "--private-key name too.");
}

} // namespace orv::server::commands

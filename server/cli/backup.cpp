#include "server/cli/commands.h"

#include "server/failure.h"
#include "server/storage/datafolder.h"

#include <QDir>
#include <QFile>

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

namespace orv::server::commands {
namespace {

constexpr int busyTimeoutMs = 10'000;

} // namespace

void backup(const Options& options)
{
    const QString database = DataFolder::databaseFileIn(existingDataFolder(options));
    const QString copy = options.text("file");
    if (QFile::exists(copy))
        throw Failure(QString("%1 is there already.").arg(copy));

    // SQLite copies a consistent state while the server goes on writing. The copy takes its name
    // only once it is whole.
    const QString partial = copy + ".part";
    try {
        QFile::remove(partial);
        SQLite::Database source(database.toStdString(), SQLite::OPEN_READONLY);
        // The server's writer holds its lock for a moment at a time.
        source.setBusyTimeout(busyTimeoutMs);
        int result = 0;
        {
            SQLite::Database target(partial.toStdString(),
                                    SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            result = SQLite::Backup(target, source).executeStep();
        }
        // Busy or locked, the copy stopped short.
        if (result != SQLITE_DONE)
            throw SQLite::Exception("the database stayed busy", result);
        if (!QFile::rename(partial, copy))
            throw Failure(QString("Cannot write %1.").arg(copy));
    } catch (const SQLite::Exception& error) {
        QFile::remove(partial);
        throw Failure(QString("Cannot copy the database: %1").arg(error.what()));
    }
    say("Copied the database to " + copy + ". Keep storage.key and scrambler.key with it.");
}

} // namespace orv::server::commands

/*
 * Wraps one SQLite connection: `each` binds the values, steps through the result and hands each
 * row to a callback, and `run` and `insert` build on it. Statements are prepared once per text and
 * reused. A `Row` gives its columns in turn, so callers read them in the order of the SELECT.
 */
#include "server/storage/sql.h"

#include <QScopeGuard>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

namespace orv::server {
namespace {

constexpr int busyTimeoutMs = 10'000;

struct Binder
{
    SQLite::Statement& statement;
    // SQLite counts parameters from 1.
    int index;

    void operator()(std::nullptr_t) const { statement.bind(index); }
    void operator()(qint64 number) const { statement.bind(index, static_cast<int64_t>(number)); }
    void operator()(const QString& text) const { statement.bind(index, text.toStdString()); }
    void operator()(const QDateTime& time) const
    {
        // An invalid time is stored as NULL, which `Row::time` turns back into an invalid one.
        if (time.isValid())
            (*this)(time.toSecsSinceEpoch());
        else
            (*this)(nullptr);
    }
    void operator()(const QByteArray& bytes) const
    {
        // The bytes are not copied, so they must stay alive and unchanged until `each` has
        // finished stepping.
        statement.bindNoCopy(index, bytes.constData(), static_cast<int>(bytes.size()));
    }
};

} // namespace

Row::Row(SQLite::Statement& statement)
    : m_statement(statement)
{}

qint64 Row::id()
{
    return m_statement.getColumn(m_column++).getInt64();
}

int Row::number()
{
    return m_statement.getColumn(m_column++).getInt();
}

QString Row::text()
{
    return QString::fromUtf8(m_statement.getColumn(m_column++).getText());
}

QByteArray Row::bytes()
{
    const SQLite::Column column = m_statement.getColumn(m_column++);
    const auto* data = static_cast<const char*>(column.getBlob());
    return {data, column.getBytes()};
}

QDateTime Row::time()
{
    const SQLite::Column column = m_statement.getColumn(m_column++);
    return column.isNull() ? QDateTime()
                           : QDateTime::fromSecsSinceEpoch(column.getInt64(), Qt::UTC);
}

// The file must exist already, as the flags don't ask for it to be created. Without SQLite's own
// mutex, a connection must not be used by two threads at once.
Sql::Sql(const QString& file)
    : m_database(std::make_unique<SQLite::Database>(
        file.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX, busyTimeoutMs))
{
    script(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;"
        "PRAGMA temp_store = MEMORY; PRAGMA secure_delete = ON; PRAGMA journal_size_limit = 8388608");
    // This hook takes the place of SQLite's automatic checkpoint, so commits no longer trigger one
    // and the log grows until `restartLog` is called. It notes the log's length in pages after a
    // commit.
    sqlite3_wal_hook(
        m_database->getHandle(),
        [](void* pages, sqlite3*, const char*, int count) {
            *static_cast<int*>(pages) = count;
            return SQLITE_OK;
        },
        &m_logPages);
}

Sql::~Sql() = default;

bool Sql::restartLog(std::chrono::milliseconds wait)
{
    sqlite3* const handle = m_database->getHandle();
    // The checkpoint waits for readers at most this long, and then the usual timeout is put back.
    // On false the log has not been restarted, and a later call can try again.
    sqlite3_busy_timeout(handle, static_cast<int>(wait.count()));
    const int result =
        sqlite3_wal_checkpoint_v2(handle, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
    sqlite3_busy_timeout(handle, busyTimeoutMs);
    return result == SQLITE_OK;
}

void Sql::script(const char* statements)
{
    m_database->exec(statements);
}

int Sql::run(std::string_view statement, Values values)
{
    each(statement, values, [](Row&) {});
    // Rows deleted by a cascade are not counted.
    return m_database->getChanges();
}

Id Sql::insert(std::string_view statement, Values values)
{
    run(statement, values);
    return m_database->getLastInsertRowid();
}

void Sql::each(std::string_view query, Values values, const std::function<void(Row&)>& visit)
{
    SQLite::Statement& statement = prepared(query);
    // Resets the statement even when `visit` throws; left half way, it would keep its read open
    // and could not be bound again. `visit` must not run the same query text, since that would be
    // this very statement.
    const auto reset = qScopeGuard([&] { statement.tryReset(); });
    int index = 0;
    for (const Value& value : values)
        std::visit(Binder{statement, ++index}, value);
    while (statement.executeStep()) {
        Row row(statement);
        visit(row);
    }
}

void Sql::abandon() noexcept
{
    // An error, such as no transaction being open, is ignored, so this can be called while another
    // failure is handled.
    m_database->tryExec("ROLLBACK");
}

// Statements stay cached as long as the connection, so values belong in parameters: a text with a
// value in it would add an entry for each value.
SQLite::Statement& Sql::prepared(std::string_view text)
{
    auto entry = m_statements.find(text);
    if (entry == m_statements.end()) {
        const std::string key(text);
        entry =
            m_statements.emplace(key, std::make_unique<SQLite::Statement>(*m_database, key)).first;
    }
    return *entry->second;
}

} // namespace orv::server

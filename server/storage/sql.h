#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace orv::server {

using Id = qint64;

/// The current row of a query, read from left to right.
class Row
{
public:
    explicit Row(SQLite::Statement& statement);

    [[nodiscard]] qint64 id();
    [[nodiscard]] int number();
    [[nodiscard]] QString text();
    [[nodiscard]] QByteArray bytes();
    /// Invalid for NULL.
    [[nodiscard]] QDateTime time();

private:
    SQLite::Statement& m_statement;
    int m_column = 0;
};

/// One connection, used by one thread at a time. Statements are fixed texts, prepared once; values
/// only ever reach them as bound parameters.
class Sql
{
public:
    using Value = std::variant<std::nullptr_t, qint64, QString, QByteArray, QDateTime>;
    using Values = std::initializer_list<Value>;

    explicit Sql(const QString& file);
    ~Sql();
    Q_DISABLE_COPY_MOVE(Sql)

    /// Runs several statements that take no parameters.
    void script(const char* statements);
    /// Returns the number of rows changed.
    int run(std::string_view statement, Values values = {});
    /// Returns the new row's id.
    Id insert(std::string_view statement, Values values);
    void each(std::string_view query, Values values, const std::function<void(Row&)>& visit);

    template <typename Read>
    [[nodiscard]] auto all(std::string_view query, Values values, Read read)
    {
        std::vector<std::invoke_result_t<Read, Row&>> rows;
        each(query, values, [&](Row& row) { rows.push_back(std::invoke(read, row)); });
        return rows;
    }

    template <typename Read>
    [[nodiscard]] auto one(std::string_view query, Values values, Read read)
    {
        std::optional<std::invoke_result_t<Read, Row&>> result;
        each(query, values, [&](Row& row) { result = std::invoke(read, row); });
        return result;
    }

    /// Ends the open transaction, if there is one, and keeps nothing of it.
    void abandon() noexcept;

    /// How many pages the write-ahead log holds since this connection's last commit. SQLite's own
    /// checkpoints after commits are off: whoever commits says when to make one.
    [[nodiscard]] int logPages() const { return m_logPages; }
    /// Copies the write-ahead log into the database and starts it afresh, waiting at most `wait`
    /// for readers of earlier snapshots. False if one of them outlasted it.
    bool restartLog(std::chrono::milliseconds wait);

private:
    SQLite::Statement& prepared(std::string_view text);

    std::unique_ptr<SQLite::Database> m_database;
    std::map<std::string, std::unique_ptr<SQLite::Statement>, std::less<>> m_statements;
    int m_logPages = 0;
};

} // namespace orv::server

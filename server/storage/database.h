#pragma once

#include "server/storage/sql.h"

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

namespace orv::server {

/// The server's SQLite file, safe to use from any thread.
///
/// Reads run side by side, each on a snapshot. Writes queue for one thread, which commits all that
/// are waiting together: a class saving at once shares one flush to disk, and nobody is answered
/// before it.
class Database
{
public:
    /// Brings the schema up to date. Throws `Failure` for a damaged file or one from a newer
    /// server.
    explicit Database(const QString& file);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    template <typename Work>
    [[nodiscard]] auto read(const Work& work)
    {
        return resultOf(&Database::onSnapshot, work);
    }

    /// Returns once the change is on disk. If `work` throws, none of it is kept.
    template <typename Work>
    auto write(const Work& work)
    {
        return resultOf(&Database::commit, work);
    }

private:
    using Task = std::function<void(Sql&)>;

    struct Change
    {
        const Task* task;
        std::promise<void> settled;
        std::exception_ptr error;
    };

    template <typename Work>
    auto resultOf(void (Database::*runner)(const Task&), const Work& work)
    {
        using Result = std::invoke_result_t<Work, Sql&>;
        if constexpr (std::is_void_v<Result>) {
            (this->*runner)(std::cref(work));
        } else {
            std::optional<Result> result;
            (this->*runner)([&](Sql& sql) { result.emplace(work(sql)); });
            return std::move(result).value();
        }
    }

    void onSnapshot(const Task& task);
    void commit(const Task& task);
    void writeUntilClosed();
    void commitTogether(std::vector<Change>& changes);
    void keepLogSmall();

    std::unique_ptr<Sql> m_writer;
    /// The log's length, in pages, at which the writer next restarts it.
    int m_nextCheckpoint = 0;

    std::mutex m_readersMutex;
    std::condition_variable m_readerFreed;
    std::vector<std::unique_ptr<Sql>> m_idleReaders;

    std::mutex m_queueMutex;
    std::condition_variable m_queueChanged;
    std::vector<Change> m_queue;
    bool m_closing = false;
    std::thread m_writerThread;
};

} // namespace orv::server

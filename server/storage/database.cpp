#include "server/storage/database.h"

#include "server/failure.h"
#include "server/storage/schema.h"

#include <QScopeGuard>

#include <SQLiteCpp/Exception.h>

namespace orv::server {
namespace {

constexpr int readerCount = 8;
/// SQLite's own checkpoints copy the log back once it has this many pages, but start it afresh
/// only when no reader is still on it, which a school's devices, reading all day, seldom allow.
/// The writer's checkpoints wait for the readers of earlier snapshots to finish instead.
constexpr int largestLog = 1000;
/// A school's own readers take milliseconds. One that outlasts this, such as a backup of a large
/// database, would hold back every save that waits behind the checkpoint, so the checkpoint gives
/// up, and is tried again once the log has grown by this many pages more.
constexpr std::chrono::milliseconds longestCheckpointWait{100};
constexpr int pagesBeforeRetry = 200;

} // namespace

Database::Database(const QString& file)
{
    try {
        m_writer = std::make_unique<Sql>(file);
        if (m_writer->one("PRAGMA quick_check(1)", {}, &Row::text) != "ok")
            throw Failure(
                QString("The database %1 is damaged. Restore it from a backup.").arg(file));
        migrate(*m_writer);
        for (int i = 0; i < readerCount; ++i) {
            m_idleReaders.push_back(std::make_unique<Sql>(file));
            m_idleReaders.back()->script("PRAGMA query_only = ON");
        }
    } catch (const SQLite::Exception& error) {
        throw Failure(QString("The database %1 is damaged or cannot be opened: %2.")
                          .arg(file, QString::fromUtf8(error.what())));
    }
    m_nextCheckpoint = largestLog;
    m_writerThread = std::thread(&Database::writeUntilClosed, this);
}

Database::~Database()
{
    {
        const std::scoped_lock lock(m_queueMutex);
        m_closing = true;
    }
    m_queueChanged.notify_one();
    m_writerThread.join();
}

void Database::onSnapshot(const Task& task)
{
    std::unique_lock lock(m_readersMutex);
    m_readerFreed.wait(lock, [this] { return !m_idleReaders.empty(); });
    std::unique_ptr<Sql> reader = std::move(m_idleReaders.back());
    m_idleReaders.pop_back();
    lock.unlock();

    const auto giveBack = qScopeGuard([&] {
        reader->abandon();
        lock.lock();
        m_idleReaders.push_back(std::move(reader));
        m_readerFreed.notify_one();
    });
    reader->run("BEGIN");
    task(*reader);
}

void Database::commit(const Task& task)
{
    std::promise<void> promise;
    std::future<void> settled = promise.get_future();
    {
        const std::scoped_lock lock(m_queueMutex);
        m_queue.push_back({&task, std::move(promise), nullptr});
    }
    m_queueChanged.notify_one();
    settled.get();
}

void Database::writeUntilClosed()
{
    while (true) {
        std::vector<Change> changes;
        {
            std::unique_lock lock(m_queueMutex);
            m_queueChanged.wait(lock, [this] { return m_closing || !m_queue.empty(); });
            if (m_queue.empty())
                return;
            changes.swap(m_queue);
        }
        commitTogether(changes);
        for (Change& change : changes) {
            if (change.error)
                change.settled.set_exception(change.error);
            else
                change.settled.set_value();
        }
        // Once those waiting have their answers, so that none of them waits for it.
        keepLogSmall();
    }
}

void Database::keepLogSmall()
{
    const int pages = m_writer->logPages();
    if (pages < m_nextCheckpoint)
        return;
    // Readers that began before the last commit hold the writer back for no longer than they take,
    // up to a limit, and later ones read the database itself.
    m_nextCheckpoint =
        m_writer->restartLog(longestCheckpointWait) ? largestLog : pages + pagesBeforeRetry;
}

void Database::commitTogether(std::vector<Change>& changes)
{
    try {
        m_writer->run("BEGIN IMMEDIATE");
        for (Change& change : changes) {
            m_writer->run("SAVEPOINT change");
            try {
                (*change.task)(*m_writer);
            } catch (...) {
                change.error = std::current_exception();
                m_writer->run("ROLLBACK TO change");
            }
            m_writer->run("RELEASE change");
        }
        m_writer->run("COMMIT");
    } catch (...) {
        m_writer->abandon();
        for (Change& change : changes)
            change.error = std::current_exception();
    }
}

} // namespace orv::server

/*
 * Runs SQL statements on a worker thread and hands their rows back to the thread this object lives
 * in. Each statement is queued to the worker object, runs there on one named connection, and its
 * result is queued back to where the completion is called. The connection is made, used and
 * removed on the worker thread, because Qt ties a connection to the thread that created it.
 */
#include "platform/localdatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace orv {
namespace {

Q_LOGGING_CATEGORY(lcDatabase, "brindleorv.database", QtInfoMsg)

QSqlDatabase connectionTo(const QString& path, const QString& name)
{
    if (!QSqlDatabase::contains(name)) {
        QDir().mkpath(QFileInfo(path).path());
        QSqlDatabase::addDatabase("QSQLITE", name).setDatabaseName(path);
    }
    // This call opens the connection if it is closed, so an open that failed is tried again with
    // the next statement.
    return QSqlDatabase::database(name);
}

} // namespace

LocalDatabase::LocalDatabase(QString path)
    : m_path(std::move(path))
    , m_connection(QUuid::createUuid().toString())
{
    m_worker.moveToThread(&m_thread);
    m_thread.start();
}

LocalDatabase::~LocalDatabase()
{
    // Queued behind the statements already posted, so they run before the connection goes. Results
    // not yet delivered are dropped with this object, and their completions do not run.
    QMetaObject::invokeMethod(&m_worker, [this] {
        QSqlDatabase::removeDatabase(m_connection);
        m_thread.quit();
    });
    m_thread.wait();
}

void LocalDatabase::execute(const QString& statement, const QVariantList& values,
                            Completion completion)
{
    ++m_unfinished;
    QMetaObject::invokeMethod(&m_worker, [=, this, completion = std::move(completion)] {
        QMetaObject::invokeMethod(this, [this, completion, rows = run(statement, values)] {
            // Counted down before the completion runs, so the last completion already finds
            // isIdle() true.
            --m_unfinished;
            if (completion)
                completion(rows);
        });
    });
}

std::optional<LocalDatabase::Rows> LocalDatabase::run(const QString& statement,
                                                      const QVariantList& values) const
{
    const auto failure = [](const QSqlError& error) {
        qCInfo(lcDatabase) << "A statement failed:" << error.text();
        return std::nullopt;
    };

    const QSqlDatabase database = connectionTo(m_path, m_connection);
    if (!database.isOpen())
        return failure(database.lastError());

    QSqlQuery query(database);
    if (!query.prepare(statement))
        return failure(query.lastError());
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        return failure(query.lastError());

    Rows rows;
    while (query.next()) {
        const QSqlRecord record = query.record();
        QVariantMap& row = rows.emplace_back();
        // Values are keyed by column name, so of two result columns with the same name only the
        // later one is kept.
        for (int column = 0; column < record.count(); ++column)
            row.insert(record.fieldName(column), record.value(column));
    }
    return rows;
}

} // namespace orv

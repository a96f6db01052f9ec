#pragma once

#include <QThread>
#include <QVariant>

#include <functional>
#include <optional>

namespace orv {

/// An SQLite file that is worked on off the event thread. Statements run in the order given.
class LocalDatabase : public QObject
{
public:
    using Rows = QList<QVariantMap>;
    /// Runs on the event thread, and is given nothing if the statement failed.
    using Completion = std::function<void(const std::optional<Rows>&)>;

    /// The first statement opens the file, and makes it and its folder if they are missing.
    explicit LocalDatabase(QString path);
    /// Waits for the statements that are still to run.
    ~LocalDatabase() override;

    /// The values are bound to the statement's parameters in their order.
    void execute(const QString& statement, const QVariantList& values, Completion completion = {});

    [[nodiscard]] bool isIdle() const { return m_unfinished == 0; }

private:
    [[nodiscard]] std::optional<Rows> run(const QString& statement,
                                          const QVariantList& values) const;

    const QString m_path;
    const QString m_connection;
    QThread m_thread;
    QObject m_worker;
    int m_unfinished = 0;
};

} // namespace orv

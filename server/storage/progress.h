#pragma once

#include "server/storage/markbook.h"
#include "server/storage/sql.h"

namespace orv::server {

/// A mark book as its row holds it. Making one is most of the work of a save, so that can be done
/// before the database is held.
struct StoredProgress
{
    StoredProgress() = default;
    explicit StoredProgress(const MarkBook& book);

    int achievement = 0;
    QByteArray marks;
    QByteArray document;
};

namespace progress {

/// Changes whenever the book does; 0 while there is none.
[[nodiscard]] qint64 revision(Sql& sql, Id account, ActivityKind kind);
/// For `MarkBook::fromStored`.
[[nodiscard]] QByteArray document(Sql& sql, Id account, ActivityKind kind);
void store(Sql& sql, Id account, ActivityKind kind, const StoredProgress& stored);

[[nodiscard]] PerKind<RecordMarks> marks(Sql& sql, Id account);
/// The sum of the account's present marks.
[[nodiscard]] int achievement(Sql& sql, Id account);

void clear(Sql& sql, Id school);

} // namespace progress
} // namespace orv::server

/*
 * Keeps one row per account and kind with the progress document and two digests of it, the sum and
 * the marks. A `StoredProgress` computes all three from one book, and `store` writes them in one
 * statement, so the digests match their document.
 */
#include "server/storage/progress.h"

namespace orv::server {

StoredProgress::StoredProgress(const MarkBook& book)
    : achievement(book.achievement())
    , marks(book.byRecord().bytes())
    , document(book.toStored())
{}

namespace progress {

qint64 revision(Sql& sql, Id account, ActivityKind kind)
{
    return sql
        .one("SELECT revision FROM progress WHERE account = ? AND kind = ?",
             {account, number(kind)}, &Row::id)
        .value_or(0);
}

QByteArray document(Sql& sql, Id account, ActivityKind kind)
{
    return sql
        .one("SELECT document FROM progress WHERE account = ? AND kind = ?",
             {account, number(kind)}, &Row::bytes)
        .value_or(QByteArray());
}

// `random() | 1` sets the lowest bit, so a stored revision is odd and can't be the 0 that
// `revision` gives for a missing row. It may be negative, so compare revisions for equality, not
// for order.
void store(Sql& sql, Id account, ActivityKind kind, const StoredProgress& stored)
{
    // A random revision cannot come round again after the row has been cleared.
    sql.run(
        "INSERT INTO progress (account, kind, revision, achievement, marks, document)"
        " VALUES (?1, ?2, random() | 1, ?3, ?4, ?5) ON CONFLICT (account, kind)"
        " DO UPDATE SET revision = excluded.revision, achievement = ?3, marks = ?4, document = ?5",
        {account, number(kind), stored.achievement, stored.marks, stored.document});
}

PerKind<RecordMarks> marks(Sql& sql, Id account)
{
    PerKind<RecordMarks> all;
    // A kind without a row keeps its default, empty marks.
    sql.each("SELECT kind, marks FROM progress WHERE account = ?", {account}, [&](Row& row) {
        const ActivityKind kind = kindNumbered(row.number()).value();
        all[kind] = RecordMarks(row.bytes());
    });
    return all;
}

int achievement(Sql& sql, Id account)
{
    // Without rows, `sum` still returns one row, holding NULL, which reads as 0.
    return sql
        .one("SELECT sum(achievement) FROM progress WHERE account = ?", {account}, &Row::number)
        .value_or(0);
}

void clear(Sql& sql, Id school)
{
    sql.run("DELETE FROM progress WHERE account IN (SELECT id FROM accounts WHERE school = ?)",
            {school});
}

} // namespace progress
} // namespace orv::server

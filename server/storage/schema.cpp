/*
 * Builds the tables and brings an older database up to date by running, in order, the scripts in
 * `steps` that it lacks. The tables lean on foreign keys to clean up: deleting a school takes its
 * accounts along, and these take their sign-ins, progress and assignments. When the last
 * assignment of a task goes, a trigger deletes the task, and its items follow by cascade; the
 * marks hang on the assignment and go with it. This works while foreign keys are on, which the
 * `Sql` constructor sees to. `migrate` has to run before the code that queries these tables.
 */
#include "server/storage/schema.h"

#include "server/failure.h"
#include "server/storage/sql.h"

#include <array>

namespace orv::server {
namespace {

// Ids that the app or a template file may still hold are AUTOINCREMENT, so that they never come to
// mean something else. Times are seconds since 1970.
constexpr std::array steps{R"sql(
CREATE TABLE notice (
    id   INTEGER PRIMARY KEY CHECK (id = 1),
    text TEXT NOT NULL
) STRICT;

CREATE TABLE schools (
    id             INTEGER PRIMARY KEY AUTOINCREMENT,
    code           TEXT NOT NULL UNIQUE,
    name           TEXT NOT NULL,
    membership     INTEGER NOT NULL,
    authentication BLOB NOT NULL             -- Argon2id
) STRICT;

CREATE TABLE switched_off (
    school INTEGER NOT NULL REFERENCES schools ON DELETE CASCADE,
    kind   INTEGER NOT NULL,
    record INTEGER NOT NULL,
    PRIMARY KEY (school, kind, record)
) STRICT, WITHOUT ROWID;

CREATE TABLE accounts (
    id           INTEGER PRIMARY KEY AUTOINCREMENT,
    school       INTEGER NOT NULL REFERENCES schools ON DELETE CASCADE,
    username     TEXT NOT NULL,
    staff        INTEGER NOT NULL,
    password     BLOB NOT NULL,              -- staff: Argon2id; students: encrypted
    email        TEXT NOT NULL,
    leaving_year INTEGER NOT NULL,
    classname    TEXT NOT NULL,
    admin_number TEXT NOT NULL,
    week         INTEGER NOT NULL DEFAULT 0, -- the week in which week_points were earned
    week_points  INTEGER NOT NULL DEFAULT 0,
    total_points INTEGER NOT NULL DEFAULT 0,
    signin_count INTEGER NOT NULL DEFAULT 0,
    last_signin  INTEGER,
    UNIQUE (school, username)
) STRICT;
CREATE INDEX accounts_by_class ON accounts (school, leaving_year, classname, username);

CREATE TABLE temporary_passwords (
    account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    digest  BLOB NOT NULL,
    issued  INTEGER NOT NULL
) STRICT;

CREATE TABLE signins (
    id            INTEGER PRIMARY KEY AUTOINCREMENT,
    account       INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    token_digest  BLOB NOT NULL UNIQUE,
    cookie_digest BLOB NOT NULL UNIQUE,
    last_used     INTEGER NOT NULL,
    seed          TEXT NOT NULL,
    previous_seed TEXT NOT NULL DEFAULT '',
    last_mark     TEXT NOT NULL DEFAULT '',
    standing      INTEGER NOT NULL DEFAULT 0,
    last_export   TEXT NOT NULL DEFAULT ''
) STRICT;
CREATE INDEX signins_by_account ON signins (account);

CREATE TABLE progress (
    id          INTEGER PRIMARY KEY AUTOINCREMENT,
    account     INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    kind        INTEGER NOT NULL,
    revision    INTEGER NOT NULL,
    achievement INTEGER NOT NULL,            -- this and marks are digests of the document, so
    marks       BLOB NOT NULL,               -- that a report never has to read it
    document    BLOB NOT NULL,
    UNIQUE (account, kind)
) STRICT;

CREATE TABLE tasks (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    set_by TEXT NOT NULL,
    set_at INTEGER NOT NULL
) STRICT;

CREATE TABLE task_items (
    task     INTEGER NOT NULL REFERENCES tasks ON DELETE CASCADE,
    position INTEGER NOT NULL,
    kind     INTEGER NOT NULL,
    record   INTEGER NOT NULL,
    PRIMARY KEY (task, position)
) STRICT, WITHOUT ROWID;

CREATE TABLE assignments (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    task    INTEGER NOT NULL REFERENCES tasks ON DELETE CASCADE,
    PRIMARY KEY (account, task)
) STRICT, WITHOUT ROWID;
CREATE INDEX assignments_by_task ON assignments (task);

CREATE TRIGGER drop_unassigned_task AFTER DELETE ON assignments
WHEN NOT EXISTS (SELECT 1 FROM assignments WHERE task = OLD.task)
BEGIN DELETE FROM tasks WHERE id = OLD.task; END;

CREATE TABLE task_marks (
    account  INTEGER NOT NULL,
    task     INTEGER NOT NULL,
    position INTEGER NOT NULL,
    mark     INTEGER NOT NULL,
    PRIMARY KEY (account, task, position),
    FOREIGN KEY (account, task) REFERENCES assignments ON DELETE CASCADE
) STRICT, WITHOUT ROWID;

CREATE TABLE templates (
    id        INTEGER PRIMARY KEY AUTOINCREMENT,
    school    INTEGER REFERENCES schools ON DELETE CASCADE, -- NULL: shared by every school
    name      TEXT NOT NULL,
    yeargroup INTEGER NOT NULL,
    board     INTEGER NOT NULL
) STRICT;

CREATE TABLE template_questions (
    template   INTEGER NOT NULL REFERENCES templates ON DELETE CASCADE,
    position   INTEGER NOT NULL,
    questionno TEXT NOT NULL,
    skill      TEXT NOT NULL,
    mark       INTEGER NOT NULL,
    ff1        TEXT NOT NULL,
    ff1answer  TEXT NOT NULL,
    ff2        TEXT NOT NULL,
    ff2answer  TEXT NOT NULL,
    link       TEXT NOT NULL,
    PRIMARY KEY (template, position)
) STRICT, WITHOUT ROWID;

CREATE TABLE gap_results (
    account  INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    template INTEGER NOT NULL REFERENCES templates ON DELETE CASCADE,
    marks    TEXT NOT NULL,                  -- in question order, separated by spaces
    saved_at INTEGER NOT NULL,
    PRIMARY KEY (account, template)
) STRICT, WITHOUT ROWID;
)sql",
                           R"sql(
CREATE TABLE listed_students (
    signin         INTEGER NOT NULL REFERENCES signins ON DELETE CASCADE,
    account        INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    password       BLOB NOT NULL,            -- encrypted
    email          TEXT NOT NULL,
    current_points INTEGER NOT NULL,
    total_points   INTEGER NOT NULL,
    PRIMARY KEY (signin, account)
) STRICT, WITHOUT ROWID;
CREATE INDEX listed_students_by_account ON listed_students (account);
)sql",
                           R"sql(
-- Milliseconds since 1970: when the points and export mails counted so far would have been
-- spread out at their most.
ALTER TABLE accounts ADD COLUMN points_due INTEGER NOT NULL DEFAULT 0;
ALTER TABLE accounts ADD COLUMN export_mails_due INTEGER NOT NULL DEFAULT 0;
)sql",
                           R"sql(
-- A task that was cleared is no longer the student's to do, but keeps the marks that it earned.
ALTER TABLE assignments ADD COLUMN withdrawn INTEGER NOT NULL DEFAULT 0 CHECK (withdrawn IN (0, 1));
)sql",
                           R"sql(
-- The setter's account, so that a newcomer given a leaver's user id is not taken for the setter
-- of the leaver's tasks. A task set earlier takes the account that has its user id in the school
-- of its students, where there is one.
ALTER TABLE tasks ADD COLUMN set_by_account INTEGER REFERENCES accounts ON DELETE SET NULL;
CREATE INDEX tasks_by_setter ON tasks (set_by_account);
UPDATE tasks SET set_by_account = (
    SELECT setter.id FROM accounts AS setter
    WHERE setter.staff = 1 AND setter.username = tasks.set_by AND setter.school = (
        SELECT student.school FROM assignments JOIN accounts AS student ON student.id = account
        WHERE task = tasks.id LIMIT 1));
)sql",
                           R"sql(
-- A sign-in is behind once its account has more saves than it has seen, so that a save writes
-- its own sign-in alone, not every other one of the account.
ALTER TABLE accounts ADD COLUMN saves INTEGER NOT NULL DEFAULT 0;
ALTER TABLE signins ADD COLUMN saves_seen INTEGER NOT NULL DEFAULT 0;
CREATE INDEX signins_by_last_use ON signins (last_used);
)sql",
                           R"sql(
-- When a task was withdrawn from a student, and whether they are still to be told of it. Those
-- withdrawn before are taken as told. A withdrawn task stays on the record of everyone it was set
-- for, marks or none.
ALTER TABLE assignments ADD COLUMN withdrawn_at INTEGER;
ALTER TABLE assignments ADD COLUMN untold INTEGER NOT NULL DEFAULT 0 CHECK (untold IN (0, 1));
)sql"};

} // namespace

// A change to the schema is a new string at the end of `steps`. A step that a database has counted
// is not run there again, so an edit to it would reach new databases alone, and a step put in the
// middle would shift the numbers of those behind it. An added column needs a default if it is NOT
// NULL, and one with REFERENCES has to default to NULL while foreign keys are on. After a throw
// the transaction is still open, so the caller has to roll it back, as `Sql::abandon` does, or
// drop the connection.
void migrate(Sql& sql)
{
    // IMMEDIATE takes the write lock before the version is read. With a plain BEGIN, two processes
    // could both read the same version and then both try to apply the same step; here the second
    // waits, then reads the version that the first has committed.
    sql.run("BEGIN IMMEDIATE");
    // A new database has version 0 and so gets all the steps. A negative version turns into a huge
    // number in the cast and is refused below like one that is too high.
    const auto version =
        static_cast<std::size_t>(sql.one("PRAGMA user_version", {}, &Row::id).value_or(0));
    // A version equal to the number of steps is up to date: the loop then does nothing. A higher
    // one means tables that this code does not know, so it stops before it changes anything.
    if (version > steps.size())
        throw Failure("The database was written by a newer version of this server.");
    // The version is the number of steps done, which is also the index of the next one. With seven
    // steps and version 3, the loop runs the indexes 3 to 6 and sets the version to 4, 5, 6 and 7
    // in turn.
    for (std::size_t step = version; step < steps.size(); ++step) {
        sql.script(steps.at(step));
        sql.script(("PRAGMA user_version = " + std::to_string(step + 1)).c_str());
    }
    // The steps and their count become visible together, so other connections see either the old
    // schema or the finished one.
    sql.run("COMMIT");
}

} // namespace orv::server

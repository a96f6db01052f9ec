/*
 * Keeps the four values last noted for a sign-in and a student, to compare a later edit with;
 * `last` finds nothing until `note` has run for that pair.
 */
#include "server/storage/listings.h"

namespace orv::server {

Listing Listing::of(const Account& student, QDate today)
{
    // The week's points are worked out for `today`, so the number kept does not lapse when the
    // week turns.
    return {student.password, student.email, student.currentPoints(today), student.totalPoints};
}

namespace listings {

void note(Sql& sql, Id signIn, Id student, const Listing& listing)
{
    sql.run("REPLACE INTO listed_students VALUES (?, ?, ?, ?, ?, ?)",
            {signIn, student, listing.password, listing.email, listing.currentPoints,
             listing.totalPoints});
}

std::optional<Listing> last(Sql& sql, Id signIn, Id student)
{
    return sql.one("SELECT password, email, current_points, total_points FROM listed_students"
                   " WHERE signin = ? AND account = ?",
                   {signIn, student}, [](Row& row) {
                       return Listing{row.bytes(), row.text(), row.number(), row.number()};
                   });
}

} // namespace listings
} // namespace orv::server

#pragma once

#include "server/storage/accounts.h"

namespace orv::server {

/// What a teacher's device last had of the values that a student can change too. The edit form
/// sends them all back, and only this tells an edit from a copy that has since gone out of date.
struct Listing
{
    [[nodiscard]] static Listing of(const Account& student, QDate today);

    QByteArray password; ///< as `storedPassword` makes it
    QString email;
    int currentPoints = 0;
    int totalPoints = 0;
};

namespace listings {

/// It lasts as long as both the sign-in and the student do.
void note(Sql& sql, Id signIn, Id student, const Listing& listing);
[[nodiscard]] std::optional<Listing> last(Sql& sql, Id signIn, Id student);

} // namespace listings
} // namespace orv::server

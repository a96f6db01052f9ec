#pragma once

#include "server/storage/signins.h"

namespace orv::server {

class Database;
class Fields;

enum class Audience { Anyone, SignedIn, Students, Staff };

/// Who may use a path, and the fields in which its requests name the user and the school.
struct Access
{
    Audience audience;
    const char* tokenField = "userid";
    const char* schoolField = "schoolid";
};

/// The sign-in behind a request, if its token is live, its role is right and the school that it
/// names is its own. On a path that is open to anyone, an empty one.
[[nodiscard]] std::optional<SignIn> admit(Database& database, const Access& access,
                                          const Fields& fields, const QDateTime& now);

} // namespace orv::server

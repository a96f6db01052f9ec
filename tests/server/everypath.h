#pragma once

#include "tests/server/testserver.h"

namespace orv::server {

enum Role { Student = 1, Staff = 2, Both = Student | Staff };

struct Case
{
    QByteArray path;
    Role role;
    FormFields fields;
    QByteArray refusal = {}; ///< the whole reply; empty for a page
    bool namesARow = false;  ///< names a student or a template by id
};

/// A sound request for every path that needs a sign-in.
[[nodiscard]] QList<Case> everyPath(const TestServer& server, const User& caller);

} // namespace orv::server

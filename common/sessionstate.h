#pragma once

#include "common/rollingtoken.h"

#include <QString>

#include <limits>

namespace orv {

/// Who is signed in. Kept in memory only.
struct SessionState
{
    // From the sign-in reply.
    QString userid;   ///< names the user in every later request
    QString schoolid; ///< names the school in every later request
    QString school;   ///< the school's name
    QString yeargroup;
    QString classname;
    QString emailaddress;
    double membershiptype = 0; ///< decides which year groups homework can be set for
    double staffmember = 0;
    RollingToken securitycode;
    double lastaccess = std::numeric_limits<double>::quiet_NaN(); ///< 0 at a first sign-in
    double userscore = 0;

    // As typed on the sign-in screen.
    QString schoolname;
    QString username;
    QString passwordid;

    // A server may send a role that is neither, so these are not each other's opposite.
    [[nodiscard]] bool isStudent() const { return staffmember == 0; }
    [[nodiscard]] bool isStaff() const { return staffmember == 1; }
};

} // namespace orv

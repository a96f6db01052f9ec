#pragma once

#include "common/passwordscrambler.h"
#include "server/access/acquaintances.h"
#include "server/access/checkqueue.h"
#include "server/access/secrets.h"
#include "server/access/throttle.h"
#include "server/mail/allowance.h"
#include "server/mail/mailer.h"
#include "server/reports/reportturns.h"
#include "server/storage/database.h"
#include "server/storage/datafolder.h"

#include <chrono>

namespace orv::server {

/// What one server's requests and commands share. All of it is safe to use from any thread.
struct Services
{
    explicit Services(const QString& dataFolder, const MailSettings& mail = {});

    const DataFolder folder;
    const Vault vault;
    const PasswordScrambler scrambler;
    const Mailer mailer;
    Database database;
    Throttle throttle;
    /// Forgotten-password requests, which need no sign-in, by client address and by school.
    Allowance passwordMailsByAddress{passwordMailsFromAnAddress};
    Allowance passwordMailsBySchool{passwordMailsToASchool};
    /// Passwords that wait to be checked, strangers' after those of accounts that have lately
    /// signed in from the same address. A sign-in waits no more than three quarters of a second
    /// for its check, and is told that the server is busy if its turn could not come by then.
    CheckQueue passwordChecks{
        {.atOnce = hashesAtOnce, .longestWait = std::chrono::milliseconds(750)}, typicalHashTime};
    Acquaintances acquaintances;
    /// Reports made at once, with their files: each PDF takes some megabytes while it is drawn.
    ReportTurns reportTurns{{.atOnce = 4, .waiting = 128, .longestWait = std::chrono::seconds(10)}};
    /// Sign-ins, right or wrong, from each client address.
    Allowance signIns{signInPace};
    /// The least time that a refused sign-in takes, whatever the reason, so that its speed tells
    /// neither which user ids exist nor which are staff. It is well above one password hash.
    std::chrono::milliseconds refusedSignInTime{500};
};

} // namespace orv::server

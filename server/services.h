#pragma once

#include "common/passwordscrambler.h"
#include "server/access/secrets.h"
#include "server/access/throttle.h"
#include "server/mail/mailer.h"
#include "server/storage/database.h"
#include "server/storage/datafolder.h"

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
};

} // namespace orv::server

/*
 * Sets up what requests share, starting with the data folder, since the keys, the outbox and the
 * database path come from it.
 */
#include "server/services.h"

#include "server/log.h"

namespace orv::server {

// Debug messages are off by default.
Q_LOGGING_CATEGORY(serverLog, "orv.server", QtInfoMsg)

Services::Services(const QString& dataFolder, const MailSettings& mail)
    : folder(dataFolder)
    , vault(folder.storageKey())
    , scrambler(PasswordScrambler::withKey(folder.scramblerKey()).value())
    , mailer(mail, folder.file("outbox"))
    , database(folder.databaseFile())
{}

} // namespace orv::server

#pragma once

#include <QLoggingCategory>

namespace orv::server {

/// Takes paths and reasons only: queries and fields hold tokens and passwords.
Q_DECLARE_LOGGING_CATEGORY(serverLog)

} // namespace orv::server

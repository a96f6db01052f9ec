#pragma once

#include <QDateTime>

namespace orv::server {

struct Services;

inline constexpr char demoLoginsFile[] = "demo-logins.json";

/// Makes a school that looks as if it had been in use for a term, and lists its generated passwords
/// in the data folder. False if it is there already.
bool makeDemoSchool(Services& services, const QDateTime& now);

} // namespace orv::server

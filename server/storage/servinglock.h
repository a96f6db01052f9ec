#pragma once

#include <QString>

namespace orv::server {

/// Held by the one server that serves a data folder, for as long as it runs. A second would write
/// the app's settings with its own port and give every address a second allowance, so it is
/// refused. The system lets go of the lock when the process ends, however it ends, so a server
/// that was killed leaves nothing to clear away.
class ServingLock
{
public:
    /// Takes the folder, or throws a `Failure` that names the server that holds it.
    explicit ServingLock(const QString& folder);
    ~ServingLock();
    ServingLock(const ServingLock&) = delete;
    ServingLock& operator=(const ServingLock&) = delete;

    /// Notes where this server listens, for whoever is refused the folder.
    void note(const QString& address) const;

private:
    int m_file = -1;
};

} // namespace orv::server

#pragma once

#include "server/http/exchange.h"

#include <QDateTime>

namespace orv::server {

struct Services;

/// Finds the request's route, has the gate check it, and runs its handler. Whatever goes wrong is
/// answered in the form that the app expects on that path.
[[nodiscard]] HttpResponse respond(Services& services, const HttpRequest& request,
                                   const QDateTime& now);

} // namespace orv::server
